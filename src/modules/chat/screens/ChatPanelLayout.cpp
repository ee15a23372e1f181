// The pane's elements and its horizontal bands: header, transcript, composer toolbar and composer,
// footer, and the overlays on top.
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Text.h"
#include "modules/chat/screens/BubbleRow.h"
#include "modules/chat/screens/ChatActivityBlock.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatTextWidth.h"
#include "modules/chat/screens/CommandDrawer.h"
#include "modules/chat/screens/FindBar.h"
#include "modules/chat/screens/FolderBadge.h"
#include "modules/chat/screens/HoldButton.h"
#include "modules/chat/screens/Lightbox.h"
#include "modules/chat/screens/StagedDrawer.h"
#include "modules/chat/screens/StickScrollView.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/detail/ItemsHost.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Shader.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

// The same as FadeHeight, so at either end of the scroll the fade falls on empty room and not on a
// row's text.
constexpr float EdgePadding = 24;
constexpr float FadeHeight = 24;

// Takes and returns the base type, so it can also dress the HoldButton; that caller ignores the
// result and keeps its own typed pointer.
std::shared_ptr<tirsane::Button> ToolbarButton(std::shared_ptr<tirsane::Button> button, std::string text,
                                               tirsane::IconGlyph glyph) {
  button->SetText(std::move(text));
  button->SetGlyph(glyph);
  button->SetVariant(tirsane::ButtonVariant::Subtle);
  button->SetFontSize(11.5f);
  return button;
}

std::shared_ptr<tirsane::HyperlinkButton> FooterLink() {
  auto link = std::make_shared<tirsane::HyperlinkButton>();
  // LayoutFooter measures the links' text at this size; a change here alone would give them the
  // wrong width.
  link->SetFontSize(11);
  return link;
}

}  // namespace

// Makes the elements, adds them as children and then connects their events. The handlers use these
// members without null tests, so the rest of the pane relies on this having run. Positions, and
// the texts and colours that depend on state, are set in the layout methods.
void ChatPanel::BuildChrome() {
  modelPicker_ = std::make_shared<tirsane::ComboBox>();
  modelPicker_->SetFontSize(12);
  modelPicker_->SetPlaceholder("model");
  start_ = std::make_shared<tirsane::Button>();
  start_->SetText("Start");
  start_->SetGlyph(tirsane::IconGlyph::Play);
  start_->SetVariant(tirsane::ButtonVariant::Secondary);
  start_->SetFontSize(12);
  SetServerControl(nullptr);
  serverOutput_ = std::make_shared<tirsane::TextBlock>();
  serverOutput_->SetFontSize(11);
  noticeText_ = std::make_shared<tirsane::TextBlock>();
  noticeText_->SetFontSize(12);
  noticeText_->SetIsHitTestVisible(false);
  noticeCard_ = std::make_shared<tirsane::Card>();
  noticeCard_->SetPaddingX(10);
  noticeCard_->SetPaddingY(6);
  // The text is the card's child and so is not in the list of the pane's children below;
  // LayoutNotice places both.
  noticeCard_->AddChild(noticeText_);
  transcript_ = std::make_shared<StickScrollView>();
  // The rows are placed for the scroll offset by LayoutRows, as the toolkit's virtualised lists place
  // theirs: only the rows in view are laid out, drawn and hit.
  host_ = std::make_shared<tirsane::detail::ItemsHost>([this](tirsane::UiElement& host) {
    CheckDrawThread();
    LayoutRows(host);
  });
  transcript_->SetContent(host_);
  // The host holds just the rows in view, so its content can't tell the scroll view how long the
  // conversation is; extent_ from LayoutRows does.
  transcript_->SetVirtualExtent([this] {
    CheckDrawThread();
    return extent_;
  });
  emptyHint_ = std::make_shared<tirsane::TextBlock>();
  emptyHint_->SetText(EmptyHintText(canAttachImages_));
  emptyHint_->SetFontSize(12.5f);
  emptyHint_->SetTextAlignment(tirsane::Alignment::Center);
  emptyHint_->SetIsHitTestVisible(false);
  stage_ = ToolbarButton(std::make_shared<tirsane::Button>(), "Stage", tirsane::IconGlyph::Archive);
  add_ = ToolbarButton(std::make_shared<tirsane::Button>(), "Add", tirsane::IconGlyph::AttachFile);
  link_ =
      ToolbarButton(std::make_shared<tirsane::Button>(), "Link folders", tirsane::IconGlyph::CreateNewFolder);
  dictate_ = std::make_shared<HoldButton>();
  ToolbarButton(dictate_, "Dictate", tirsane::IconGlyph::Mic);
  dictate_->SetTooltip("Hold to talk; let go to transcribe");
  badges_ = std::make_shared<tirsane::StackPanel>();
  badges_->SetOrientation(tirsane::Orientation::Horizontal);
  badges_->SetSpacing(6);
  pendingBadges_ = std::make_shared<tirsane::StackPanel>();
  pendingBadges_->SetOrientation(tirsane::Orientation::Horizontal);
  pendingBadges_->SetSpacing(6);
  composer_ = std::make_shared<tirsane::TextArea>();
  composer_->SetFontSize(13);
  composer_->SetWordWrap(true);
  composer_->SetHighlightCurrentLine(false);
  // Gets its glyph, variant and tooltip in LayoutComposer, as they change while a reply runs.
  send_ = std::make_shared<tirsane::Button>();
  statusLink_ = FooterLink();
  stagedLink_ = FooterLink();
  settingsLink_ = FooterLink();
  modeLink_ = FooterLink();
  modeLink_->SetTooltip("Interaction mode — Shift+Tab cycles");
  findLink_ = FooterLink();
  findLink_->SetText("find");
  findLink_->SetTooltip("Search within this conversation");
  agentLink_ = FooterLink();
  agentLink_->SetTooltip("The agent this chat goes on with — choose another");
  figures_ = std::make_shared<tirsane::Label>();
  figures_->SetFontSize(10.5f);
  stagedDrawer_ = std::make_shared<StagedDrawer>();
  commandDrawer_ = std::make_shared<CommandDrawer>();
  findBar_ = std::make_shared<FindBar>();
  lightbox_ = std::make_shared<Lightbox>();

  // The order is the drawing order, as Draw goes through the children from first to last. The
  // drawers, the find bar and the lightbox come last so that they cover the rest.
  for (auto child : std::initializer_list<std::shared_ptr<tirsane::UiElement>>{
           modelPicker_,  start_,         serverOutput_, transcript_,    emptyHint_, stage_,   add_,
           link_,         dictate_,       badges_,       pendingBadges_, composer_,  send_,    statusLink_,
           agentLink_,    stagedLink_,    settingsLink_, modeLink_,      findLink_,  figures_, noticeCard_,
           stagedDrawer_, commandDrawer_, findBar_,      lightbox_})
    AddChild(child);

  // Once the user scrolls, the transcript stops jumping to the end as a reply grows.
  transcript_->UserScrolled.Subscribe([this] { Assign(followEnd_, false); });
  modelPicker_->SelectionChanged.Subscribe([this](int) {
    auto chosen = modelPicker_->SelectedItem();
    // No selection counts as the current model, so clearing the picker does not change the model.
    // The test below also ends the calls that SyncModelPicker's own selection may cause.
    std::string next = chosen.value_or(model_);
    if (next == model_) return;
    ChangeModel(std::move(next));
    SyncModelPicker();
  });
  start_->Clicked.Subscribe([this] { Working.Invoke(RunServerActionAsync(model_)); });
  stage_->Clicked.Subscribe([this] { StageDraft(); });
  add_->Clicked.Subscribe([this] { AttachFromDialog(); });
  link_->Clicked.Subscribe([this] { RunCommand("folders"); });
  dictate_->Pressed.Subscribe([this](const tirsane::PointerEvent&) {
    CheckDrawThread();
    // A new recording drops the notice left by the last one.
    dictationNotice_.reset();
    DictationPressed.Invoke();
  });
  dictate_->Released.Subscribe([this](const tirsane::PointerEvent&) { DictationReleased.Invoke(); });
  composer_->SetKeyFilter([this](const tirsane::KeyEvent& e) {
    CheckDrawThread();
    return OnComposerKey(e);
  });
  composer_->TextChanged.Subscribe([this](const std::string& text) { OnComposerTextChanged(text); });
  // One button for two actions: while a reply runs it stops it, otherwise it sends. LayoutComposer
  // changes its look by the same test.
  send_->Clicked.Subscribe([this] {
    if (cts_)
      Stop();
    else
      SendFromComposer();
  });
  statusLink_->Clicked.Subscribe([this] { RefreshModels(); });
  stagedLink_->Clicked.Subscribe([this] {
    // The rows act by index, so the drawer is opened on the store's current list.
    SyncStaged();
    if (!staged_.empty()) stagedDrawer_->Open(staged_);
  });
  settingsLink_->Clicked.Subscribe([this] { SettingsRequested.Invoke(); });
  modeLink_->Clicked.Subscribe([this] { CycleMode(); });
  findLink_->Clicked.Subscribe([this] { findBar_->Open(); });
  agentLink_->Clicked.Subscribe([this] { RunCommand("agents"); });
  findBar_->QueryChanged.Subscribe([this](const std::string& query) { RunFind(query); });
  findBar_->Next.Subscribe([this] { StepFind(1); });
  findBar_->Previous.Subscribe([this] { StepFind(-1); });
  // Takes the marks off the rows. The matches themselves stay until the next query.
  findBar_->Closed.Subscribe([this] {
    CheckDrawThread();
    highlightedRow_ = -1;
    for (const auto& row : rows_)
      if (row) row->SetHighlighted(false);
  });
  commandDrawer_->Dismissed.Subscribe([this] { DismissDrawer(); });
  stagedDrawer_->Restore.Subscribe([this](int index) { RestoreStaged(index); });
  stagedDrawer_->Remove.Subscribe([this](int index) { RemoveStaged(index); });
}

// Without a reading width the column takes all the room. Otherwise it grows with the font scale,
// so a line holds about as much text: 700 at scale 1.2 gives 840, or 600 if no more is available.
// The floor of 280 applies before the limit, so a narrow pane still wins.
float ChatPanel::EffectiveColumnWidth(float available) const {
  if (!readingWidth_) return available;
  return std::min(available, std::max(280.0f, *readingWidth_ * fontScale_));
}

std::string ChatPanel::EmptyHintText(bool canAttachImages) {
  std::string text = "Ask anything — replies render as markdown.";
  if (canAttachImages) text += " Attach an image to ask about it.";
  return text;
}

void ChatPanel::SetCanAttachImages(bool value) {
  CheckDrawThread();
  canAttachImages_ = value;
  // The test lets the setting be made before BuildChrome, which reads canAttachImages_ for the
  // first text.
  if (emptyHint_) emptyHint_->SetText(EmptyHintText(value));
}

void ChatPanel::ShowImage(std::shared_ptr<const tirsane::gfx::Image> image) {
  CheckDrawThread();
  lightbox_->Show(std::move(image));
}

void ChatPanel::SetDensity(const ChatDensity& value) {
  CheckDrawThread();
  density_ = value;
  // The row heights depend on the density, so the measured ones no longer hold; LayoutRows
  // measures again what comes into view.
  metrics_.ForgetMeasures();
  for (const auto& row : rows_)
    if (row) row->ApplyDensity(value);
}

void ChatPanel::SetFontScale(float value) {
  CheckDrawThread();
  // A value of 2.0 becomes 1.6. The test below compares the clamped value, so repeating a value
  // out of range does not make the rows be measured again.
  const float clamped = std::clamp(value, 0.8f, 1.6f);
  if (std::abs(clamped - fontScale_) < 0.001f) return;
  fontScale_ = clamped;
  // These are the base sizes from BuildChrome times the scale; change them in both places.
  composer_->SetFontSize(13 * clamped);
  emptyHint_->SetFontSize(12.5f * clamped);
  metrics_.ForgetMeasures();
  for (const auto& row : rows_)
    if (row) row->ApplyFontScale(clamped);
}

void ChatPanel::SetReduceMotion(bool value) {
  CheckDrawThread();
  reduceMotion_ = value;
  for (const auto& row : rows_)
    if (row && row->Activity()) row->Activity()->ReduceMotion = value;
}

// Places the bands from the header down, in an order that matters. The header comes first because
// the height of its output text decides where the transcript starts. The notice comes before the
// transcript because it sets footReserve_, which LayoutRows reads. The children lay out their own
// contents last, once their places are known.
void ChatPanel::Layout() {
  const Rect b = Bounds();
  const float available = std::max(0.0f, b.Width() - 2 * Gutter);
  // Half the room left over goes on each side: 1000 available and a column of 700 give an inset of
  // 150.
  const float inset = std::max(0.0f, (available - EffectiveColumnWidth(available)) / 2);
  LayoutHeader(b);
  float top = b.Top;
  if (showHeader_) {
    top = b.Top + 40;
    if (!serverOutput_->Text().empty()) top = serverOutput_->Bounds().Bottom;
  }
  // Files attached to the next message take a line of their own above the composer's toolbar.
  const float pending = pendingBadges_->Children().empty() ? 0.0f : PendingRowHeight;
  // The bottom edge of the transcript. In a pane that ends at 800 with a footer and no pending
  // files it is 800 - 100 - 34 = 666. A row of pending files raises it, while the toolbar,
  // composer and footer keep their places because they get t + pending.
  const float t = b.Bottom - 100 - (showFooter_ ? 34 : 0) - pending;
  LayoutNotice(b, t, inset);
  LayoutTranscript(b, top, t, inset);
  const float left = b.Left + Gutter + inset;
  pendingBadges_->SetIsVisible(pending > 0);
  Place(*pendingBadges_,
        pending > 0 ? Rect::FromLTRB(left, t + 4, std::max(left, b.Right - 10), t + 28) : Rect{});
  FolderBadge::FitRow(*pendingBadges_);
  LayoutComposer(b, t + pending, inset);
  LayoutFooter(b, t + pending, inset);
  LayoutOverlays(b, t);
  // The transcript was laid out above, at its place: a second pass over its rows would only repeat it.
  for (const auto& child : Children())
    if (child != transcript_) child->Layout();
}

void ChatPanel::LayoutHeader(const Rect& b) {
  const float w = b.Width();
  // Hidden elements also get an empty rectangle, so no old place is left behind.
  if (!showHeader_) {
    Place(*start_, Rect{});
    Place(*modelPicker_, Rect{});
    Place(*serverOutput_, Rect{});
    start_->SetIsVisible(false);
    modelPicker_->SetIsVisible(false);
    serverOutput_->SetIsVisible(false);
    return;
  }
  // The button is 78 wide with a margin of 10 on each side, 98 in all.
  const bool withStart = w >= 98;
  start_->SetIsVisible(withStart);
  Place(*start_, withStart ? Rect::FromXYWH(b.Left + w - 88, b.Top + 7, 78, 26) : Rect{});
  const float right = withStart ? start_->Bounds().Left - 8 : b.Left + w - 10;
  // The smallest of a fixed width, a share of the pane and the room before the Start button. At a
  // width of 400 that is min(220, 160, 294) = 160. At 150 it is at most 60, which is under 64, so
  // the picker is hidden.
  const float pickerWidth = std::min({220.0f, 0.4f * w, right - (b.Left + 10)});
  const bool withPicker = pickerWidth >= 64;
  modelPicker_->SetIsVisible(withPicker);
  Place(*modelPicker_, withPicker ? Rect::FromXYWH(b.Left + 10, b.Top + 7, pickerWidth, 26) : Rect{});
  const bool withOutput = !serverOutput_->Text().empty();
  serverOutput_->SetIsVisible(withOutput);
  if (withOutput) {
    Place(*serverOutput_, Rect::FromXYWH(b.Left + 10, b.Top + 40, w - 20, 14));
    // Laid out once at the final width to learn how tall the wrapped text is, then placed again at
    // that height. Layout takes the bottom of this second place as the top of the transcript.
    serverOutput_->Layout();
    Place(*serverOutput_,
          Rect::FromXYWH(b.Left + 10, b.Top + 40, w - 20, serverOutput_->SizeRequest().Height + 4));
  } else {
    Place(*serverOutput_, Rect{});
  }
}

// Puts the notice just above the line t, in the reading column. It needs the text's height before
// it can place the card, so the text is laid out first and the card's own layout then places it
// inside.
void ChatPanel::LayoutNotice(const Rect& b, float t, float inset) {
  noticeCard_->SetIsVisible(notice_.has_value());
  noticeText_->SetIsVisible(notice_.has_value());
  // footReserve_ is left as it is when the notice goes. LayoutRows drops it at the next change in
  // the conversation's height, so the rows don't jump when the notice times out.
  if (!notice_) {
    Place(*noticeCard_, Rect{});
    return;
  }
  // A card over the room the rows keep below them (footReserve_), so it covers no text; the transcript
  // keeps its bounds, and a click beside the card reaches what is under the pointer.
  const float left = b.Left + Gutter + inset;
  const float width = std::max(0.0f, b.Right - Gutter - inset - left);
  // 20 is the card's side padding of 10 taken twice, as set in BuildChrome; the 12 in the height
  // below is its padding of 6 above and below.
  const float textWidth = std::max(0.0f, width - 20);
  noticeText_->SetText(*notice_);
  noticeText_->SetColor(tirsane::Theme::Current()->Colors.Text);
  Place(*noticeText_, Rect::FromXYWH(left + 10, t, textWidth, 14));
  noticeText_->Layout();
  const float height = noticeText_->SizeRequest().Height + 2 + 12;
  // The card ends 6 above t and stops at the pane's top, where its height is cut. Text 16 tall
  // gives a card of 30; with t at 666 it starts at 630, and the rows keep 36 free.
  const float top = std::max(b.Top, t - height - 6);
  Place(*noticeCard_, Rect::FromXYWH(left, top, width, std::min(height, t - top)));
  noticeCard_->Layout();
  footReserve_ = t - top;
}

// The scroll view takes the full width between the gutters and the rows alone are inset, so the
// wheel and the scroll work beside the column too.
float ChatPanel::LayoutTranscript(const Rect& b, float top, float bottom, float inset) {
  const Rect view = Rect::FromLTRB(b.Left + Gutter, top, b.Right - Gutter, std::max(top, bottom));
  const float rowWidth = std::max(0.0f, view.Width() - 2 * inset);
  // Another width wraps the text differently, so the measured heights no longer hold.
  if (rowWidth != rowWidth_) metrics_.ForgetMeasures();
  rowWidth_ = rowWidth;
  // Width and inset must be stored before the transcript is laid out: its layout reaches
  // LayoutRows through the host, and the rows are placed with both values.
  rowInset_ = inset;
  Place(*transcript_, view);
  transcript_->Layout();

  const bool empty = messages_.empty() && !streamingRow_ && view.Height() >= 40;
  // Hidden until it is known to fit, so each path that doesn't show the hint leaves it out.
  emptyHint_->SetIsVisible(false);
  Place(*emptyHint_, Rect{});
  if (empty) {
    const float w = b.Width();
    const float hintTop = view.Top + 0.42f * view.Height();
    // A trial place, to learn how the text wraps in the middle 64 % of the pane.
    Rect hint = Rect::FromXYWH(b.Left + 0.18f * w, hintTop, 0.64f * w, 40);
    Place(*emptyHint_, hint);
    emptyHint_->Layout();
    const float textHeight = emptyHint_->SizeRequest().Height;
    // Starts at 42 % of the view's height but moves up if it would pass the bottom. In a view from
    // 40 to 140 that is 82; a text 60 tall moves it up to 80.
    const float y = std::min({hintTop, view.Bottom - 40, view.Bottom - textHeight});
    // More than three lines, or a text taller than the view, counts as no room and the hint stays
    // hidden.
    if (emptyHint_->LineCount() <= 3 && textHeight <= view.Height()) {
      emptyHint_->SetIsVisible(true);
      emptyHint_->SetColor(tirsane::Theme::Current()->Colors.TextDisabled);
      Place(*emptyHint_, Rect::FromXYWH(b.Left + 0.18f * w, y, 0.64f * w, std::max(40.0f, textHeight)));
    }
  }
  return view.Bottom;
}

void ChatPanel::LayoutRows(tirsane::UiElement& host) {
  // A pass measures the rows in view; heights that changed move the rows after them, the end the
  // transcript follows, or the row the viewport keeps in place: lay out again, at most three more times.
  for (int pass = 0; pass < 4; ++pass) {
    // Set before the total is read, as the gaps between the rows are part of it.
    metrics_.SetSpacing(density_.MessageSpacing);
    const double viewHeight = transcript_->Bounds().Height();
    const double total = metrics_.Total();
    // While a notice shows, the total is noted. After it has gone, the room kept for it lasts
    // until the total differs, so it closes when the rows are moving anyway.
    if (notice_)
      reservedTotal_ = total;
    else if (total != reservedTotal_)
      footReserve_ = 0;
    // Anchored to the bottom: a short conversation sits at the end of the viewport.
    paddingTop_ = EdgePadding + std::max(0.0, viewHeight - total - 2 * EdgePadding - footReserve_);
    // A short conversation fills the view exactly. With a view of 600, rows of 200 and no reserve,
    // the top padding is 24 + 352 = 376 and the extent 376 + 200 + 24 = 600, so there is nothing
    // to scroll. A long one gets the plain padding of 24 at the top.
    extent_ = rows_.empty() ? 0 : paddingTop_ + total + EdgePadding + footReserve_;
    const double maxOffset = std::max(0.0, extent_ - viewHeight);
    const double offset = followEnd_ ? maxOffset : transcript_->ScrollOffset();
    // Rounded to a whole number, so that scrolling itself does not put the rows at fractions of a
    // unit.
    transcript_->SetScrollOffset(std::nearbyint(std::clamp(offset, 0.0, maxOffset)));
    // No height changed, so a further pass would give the same places.
    if (!PlaceVisibleRows(host)) break;
  }
}

// Lays out the rows that meet the viewport, records their real heights and corrects the scroll
// offset for what was learnt. Returns true if a height changed, which makes LayoutRows go round
// again. Until a row has been laid out here, its height in metrics_ is provisional.
bool ChatPanel::PlaceVisibleRows(tirsane::UiElement& host) {
  const Rect hb = host.Bounds();
  const double offset = transcript_->ScrollOffset();
  // The 2 here, and the 2 taken off where the first row is looked up, let rows just outside the
  // edges be placed as well.
  const double bottom = offset + hb.Height() + 2;
  std::vector<std::size_t> shown;
  bool changed = false;
  // How far the first row already measured in view moved, as the rows above it were measured: the
  // viewport moves with it so that what the reader looks at stays still.
  double shift = 0;
  bool anchored = false;
  if (!rows_.empty()) {
    std::size_t i = metrics_.IndexAt(offset - paddingTop_ - 2);
    double y = paddingTop_ + metrics_.Top(i);
    for (; i < rows_.size() && y <= bottom; ++i) {
      // Asked before this pass measures the row; afterwards each row would count as measured.
      if (metrics_.IsMeasured(i)) anchored = true;
      // Comes before rows_[i] is used, since a row that was not in view yet may not have been
      // built.
      BubbleRow& row = RowAt(i);
      // In the tree before it is laid out: its Markdown lays out only what the transcript shows.
      if (row.Parent() != &host) host.AddChild(rows_[i]);
      // Subtracted as doubles and then narrowed: far down a long conversation, two floats would
      // lose the fraction.
      const Rect slot = Rect::FromXYWH(hb.Left + rowInset_, hb.Top + static_cast<float>(y - offset),
                                       rowWidth_, metrics_.Height(i));
      Place(row, AlignInSlot(row, slot));
      row.SetPlacedThisFrame(true);
      row.Layout();
      const float before = metrics_.Height(i);
      const float height = row.Bounds().Height();
      // Example: scrolling up brings in a row counted as 60 that measures 100, above a row
      // measured earlier. The shift is 40, and moving the offset by 40 keeps the lower row where
      // it was on screen. Rows from the first measured one on add nothing, as they grow below the
      // reader's place.
      if (metrics_.SetMeasured(i, height)) {
        changed = true;
        if (!anchored) shift += metrics_.Height(i) - before;
      }
      shown.push_back(i);
      // Uses the new height, so the rows after this one are already right in this pass.
      y += metrics_.Height(i) + density_.MessageSpacing;
    }
  }
  // Not while following the end, as LayoutRows sets the offset from the new extent then.
  if (anchored && shift != 0 && !followEnd_) transcript_->SetScrollOffset(std::max(0.0, offset + shift));

  // The host holds the rows in view, in order; it changes only when they do, so hover and presses stay.
  const auto& children = host.Children();
  bool same = children.size() == shown.size();
  for (std::size_t k = 0; same && k < shown.size(); ++k) same = children[k] == rows_[shown[k]];
  if (!same) {
    // Rows added in the loop above went to the end of the children, so one that came in at the top
    // is out of order until the list is built again.
    host.ClearChildren();
    for (std::size_t index : shown) host.AddChild(rows_[index]);
  }
  return changed;
}

// Moves the offset no further than needed; a row already in view stays where it is. Before the
// first layout the viewport has no height and nothing happens.
void ChatPanel::ScrollRowIntoView(std::size_t index) {
  const double viewHeight = transcript_->Bounds().Height();
  if (index >= rows_.size() || viewHeight <= 0) return;
  const double top = paddingTop_ + metrics_.Top(index);
  const double rowBottom = top + metrics_.Height(index);
  double offset = transcript_->ScrollOffset();
  // Bottom first, then top, so a row taller than the view shows its beginning. With a view of 500
  // at offset 0 and a row from 600 to 1400, the first step gives 900 and the second brings it back
  // to 600.
  if (rowBottom > offset + viewHeight) offset = rowBottom - viewHeight;
  if (top < offset) offset = top;
  transcript_->SetScrollOffset(std::clamp(offset, 0.0, transcript_->MaxOffset()));
}

// Sets what the toolbar and composer show from the current state and then places them. Because
// this is done at each layout, code elsewhere just changes the state, such as dictation_ or
// canAttachImages_. Here t is the toolbar's top, below any pending files.
void ChatPanel::LayoutComposer(const Rect& b, float t, float inset) {
  const auto& colors = tirsane::Theme::Current()->Colors;
  const float left = b.Left + Gutter + inset;
  const float right = b.Right - Gutter - inset;
  const float limit = b.Right - 10;

  stage_->SetIsEnabled(!base::IsBlank(composer_->Text()));
  stage_->SetTooltip(stage_->IsEnabled() ? "Park this draft; restore it from the footer"
                                         : "Nothing to stage — type a draft first");
  add_->SetIsEnabled(canAttachImages_);
  add_->SetTooltip(canAttachImages_ ? std::string("Attach an image") : attachUnavailableReason_);
  link_->SetIsEnabled(hasSavedSession_);
  link_->SetTooltip(hasSavedSession_ ? "Link folders to this chat"
                                     : "Send a message first — folders attach to the saved chat");
  // Stays enabled while listening, since letting go of this same button ends the recording.
  dictate_->SetIsEnabled(dictation_ != DictationState::Transcribing);
  dictate_->SetText(dictation_ == DictationState::Listening      ? "Listening…"
                    : dictation_ == DictationState::Transcribing ? "Transcribing…"
                                                                 : "Dictate");
  for (auto* button : {stage_.get(), add_.get(), link_.get(), static_cast<tirsane::Button*>(dictate_.get())})
    button->SetTextColor(button->IsEnabled() ? colors.TextMuted : colors.TextDisabled);
  // After the loop, which would otherwise put the muted colour over the accent.
  if (dictation_ == DictationState::Listening) dictate_->SetTextColor(colors.Accent);

  float x = left;
  float toolbarEnd = left;
  bool overflow = false;
  for (auto* button :
       {stage_.get(), add_.get(), link_.get(), static_cast<tirsane::Button*>(dictate_.get())}) {
    const bool wanted = button != dictate_.get() || showDictate_;
    const float width = button->MeasuredWidth();
    // Once one button doesn't fit, the ones after it are hidden too, even a narrower one, so
    // buttons drop off from the right and the rest keep their places.
    if (!overflow && wanted && x + width > limit) overflow = true;
    const bool shown = wanted && !overflow;
    button->SetIsVisible(shown);
    if (!shown) {
      Place(*button, Rect{});
      continue;
    }
    Place(*button, Rect::FromXYWH(x, t + 4, width, 26));
    toolbarEnd = x + width;
    x += width + 6;
  }
  // toolbarEnd leaves out the gap after the last button and stays at left when none is shown, so
  // the badges start 10 after whatever is there.
  const float badgesLeft = std::max(left, toolbarEnd) + 10;
  Place(*badges_, Rect::FromLTRB(badgesLeft, t + 5, std::max(badgesLeft, limit), t + 29));
  FolderBadge::FitRow(*badges_);

  // The first that applies wins: the reply, then dictation, then its notice, and the usual text
  // last.
  std::string placeholder = cts_                                      ? "Waiting for the reply…"
                            : dictation_ == DictationState::Listening ? "Listening — let go to transcribe"
                            : dictation_ == DictationState::Transcribing ? "Transcribing…"
                            : dictationNotice_                           ? *dictationNotice_
                                                                         : placeholder_;
  composer_->SetPlaceholder(std::move(placeholder));
  composer_->SetDimmed(cts_ != nullptr);

  // The 40 is the send button's 32 and a gap of 8. Under 48 for the text both are hidden, as
  // neither is of use alone.
  const float composerWidth = right - 40 - left;
  const bool withComposer = composerWidth >= 48;
  composer_->SetIsVisible(withComposer);
  send_->SetIsVisible(withComposer);
  Place(*composer_, withComposer ? Rect::FromXYWH(left, t + 38, composerWidth, 50) : Rect{});
  // Centred on the composer's height: the field runs from t + 38 to t + 88 and the button from t +
  // 47 to t + 79, so both have their middle at t + 63.
  Place(*send_, withComposer ? Rect::FromXYWH(right - 32, t + 47, 32, 32) : Rect{});
  if (cts_) {
    // No glyph, because Draw paints the stop square over the button itself.
    send_->SetGlyph(tirsane::IconGlyph::None);
    send_->SetVariant(tirsane::ButtonVariant::Secondary);
    send_->SetTooltip("Stop (Esc)");
  } else {
    send_->SetGlyph(tirsane::IconGlyph::Send);
    send_->SetVariant(tirsane::ButtonVariant::Primary);
    send_->SetTooltip(sendKey_ == "cmdEnter" ? "Send (Ctrl+Enter)" : "Send (Enter)");
  }
}

// Places the links from the left and gives the figures what is left on the right. It also adds and
// removes children as links gain or lose their text, so it must not run while Children() is being
// gone through; Layout starts its loop over them afterwards.
void ChatPanel::LayoutFooter(const Rect& b, float t, float inset) {
  std::vector<tirsane::HyperlinkButton*> links{statusLink_.get(),   agentLink_.get(), stagedLink_.get(),
                                               settingsLink_.get(), modeLink_.get(),  findLink_.get()};
  const bool shown = showFooter_ && b.Width() > 0;
  const float left = b.Left + Gutter + inset;
  const float right = b.Right - Gutter - inset;
  const float limit = b.Right - 10;
  const float y = t + 96;
  float x = left;
  bool overflow = false;
  for (auto* link : links) {
    const bool hasText = !link->Text().empty();
    // A link without text leaves the pane's children, so it is neither drawn nor hit.
    const bool child = link->Parent() == this;
    if (hasText && !child) {
      // Put in before the figures rather than at the end, where the link would be drawn over the
      // drawers and the lightbox.
      auto before = std::find(Children().begin(), Children().end(), figures_);
      InsertChild(static_cast<std::size_t>(before - Children().begin()), link->shared_from_this());
    }
    // The pane's own member still holds the link, so it lives on and can come back with its text.
    if (!hasText && child) RemoveChild(link);
    const float width =
        std::max(24.0f, ChatTextWidth(link->Text(), 11)) + (link == statusLink_.get() ? 11 : 0);
    // Works as in the toolbar: the first link that doesn't fit hides those after it. A link
    // without text takes no room and can't set this.
    if (!overflow && hasText && shown && x + width > limit) overflow = true;
    const bool visible = shown && hasText && !overflow;
    link->SetIsVisible(visible);
    if (!visible) {
      Place(*link, Rect{});
      continue;
    }
    // The status link leaves 11 free before its text for the dot that Draw paints there.
    const float textLeft = link == statusLink_.get() ? x + 11 : x;
    Place(*link, Rect::FromXYWH(textLeft, y, width - (textLeft - x), 24));
    x += width + 14;
  }
  const float room = right - x;
  const float textWidth = ChatTextWidth(figures_->Text(), 10.5f);
  // The room may be negative if the links passed the right edge of the column; the figures are
  // then hidden by the test below. With 80 left for a text of 130 the label is 80 wide and the
  // tooltip holds the whole text.
  const float figuresWidth = std::min(textWidth, room);
  const bool withFigures = shown && figuresWidth > 1;
  figures_->SetIsVisible(withFigures);
  // Figures cut to the room left after the links are read whole under the pointer.
  figures_->SetTooltip(textWidth > figuresWidth + 0.5f ? std::optional<std::string>(figures_->Text())
                                                       : std::nullopt);
  figures_->SetColor(tirsane::Theme::Current()->Colors.TextMuted);
  Place(*figures_, withFigures ? Rect::FromXYWH(right - figuresWidth, y, figuresWidth, 24) : Rect{});
}

void ChatPanel::LayoutOverlays(const Rect& b, float t) {
  const float bottom = t - 4;
  auto place = [&](tirsane::UiElement& drawer, bool open, float width, float height) {
    drawer.SetIsVisible(open);
    if (!open) {
      Place(drawer, Rect{});
      return;
    }
    const float top = std::max(b.Top, bottom - height);
    Place(drawer, Rect::FromLTRB(b.Left + 10, top, b.Left + 10 + width, bottom));
  };
  place(*stagedDrawer_, stagedDrawer_->IsOpen(), std::min(460.0f, b.Width() - 20),
        stagedDrawer_->PreferredHeight());
  place(*commandDrawer_, commandDrawer_->IsOpen(), std::min(520.0f, b.Width() - 20),
        commandDrawer_->PreferredHeight());
  findBar_->SetIsVisible(findBar_->IsOpen());
  // 340 wide with 10 left at the right edge, and 4 below the header's band of 40 when the header
  // is shown.
  Place(*findBar_, findBar_->IsOpen() ? Rect::FromXYWH(b.Left + b.Width() - 350,
                                                       showHeader_ ? b.Top + 44 : b.Top + 6, 340, 38)
                                      : Rect{});
  const bool showing = lightbox_->Shown() != nullptr;
  lightbox_->SetIsVisible(showing);
  // Covers the whole pane while it holds an image.
  Place(*lightbox_, showing ? b : Rect{});
}

// Draws the children in order and paints some extras right after the child they belong to. This
// puts the fades, the stop square and the status dot above that child but under the overlays,
// which come later.
void ChatPanel::Draw(tirsane::gfx::Canvas& canvas) {
  const Rect& b = Bounds();
  if (!IsVisible() || (b.Width() <= 0 && b.Height() <= 0)) return;
  OnDraw(canvas);
  const auto& colors = tirsane::Theme::Current()->Colors;
  for (const auto& child : Children()) {
    child->Draw(canvas);
    if (child == transcript_) {
      const Rect& view = transcript_->Bounds();
      // In a view too short for both fades they would meet and wash out the text, so neither is
      // drawn.
      if (view.Height() > 2 * FadeHeight) {
        const auto background = colors.AppBackground;
        auto fade = [&](float from, float to) {
          tirsane::gfx::Paint paint = tirsane::gfx::FillPaint(background);
          paint.Shader = tirsane::gfx::Shader::CreateLinearGradient({view.Left, from}, {view.Left, to},
                                                                    {background, background.WithAlpha(0)});
          // The lower fade runs upwards, from a larger to a smaller value, so the edges are put in
          // order for the rectangle while the gradient keeps its direction.
          canvas.DrawRect(Rect::FromLTRB(view.Left, std::min(from, to), view.Right, std::max(from, to)),
                          paint);
        };
        fade(view.Top, view.Top + FadeHeight);
        fade(view.Bottom, view.Bottom - FadeHeight);
      }
    } else if (child == send_ && cts_ && send_->IsVisible()) {
      const Rect& s = send_->Bounds();
      const float cx = (s.Left + s.Right) / 2;
      const float cy = (s.Top + s.Bottom) / 2;
      // An 11 by 11 square in the middle of the button, the stop sign while a reply runs.
      canvas.DrawRect(Rect::FromLTRB(cx - 5.5f, cy - 5.5f, cx + 5.5f, cy + 5.5f),
                      tirsane::gfx::FillPaint(colors.TextMuted));
    } else if (child == statusLink_ && statusLink_->IsVisible()) {
      const Rect& s = statusLink_->Bounds();
      const auto probe = ProbeState();
      // The same precedence as the status text in RefreshFooter: a running reply first, then a
      // missing server, then the probe.
      const auto dot = cts_                                  ? colors.Accent
                       : !hasModelServer_                    ? colors.TextDisabled
                       : probe == ServerProbeState::Unknown  ? colors.AccentText
                       : probe == ServerProbeState::Offline  ? colors.TextDisabled
                       : probe == ServerProbeState::Starting ? colors.StatusWarnText
                                                             : colors.StatusPassText;
      // The link starts 11 right of its slot, so the dot of radius 3 fills the slot's first 6 and
      // leaves 5 before the text. 12 is the middle of the link's height of 24.
      canvas.DrawCircle(s.Left - 11 + 3, s.Top + 12, 3, tirsane::gfx::FillPaint(dot));
    }
  }
}

}  // namespace modules::chat
