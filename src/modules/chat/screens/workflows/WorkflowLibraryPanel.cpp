/*
 * Lists the saved workflows as rows and turns clicks, keys and menu choices into events that carry
 * the workflow's id; the panel itself opens or changes no workflow. SetRows stores the data and
 * gives the windowed list callbacks that index into rows_, and RowView builds a row's view or
 * reuses the previous one. A view exists only while the list has it built, so lasting state is
 * kept by the panel: the rows in rows_, the notes by id in notes_. Layout then fits the heights of
 * the built rows to their notes.
 */
#include "modules/chat/screens/workflows/WorkflowLibraryPanel.h"

#include <algorithm>
#include <optional>

#include "base/Utf16.h"
#include "modules/chat/screens/ChatTextWidth.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/text/TextWrap.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::Rect;

namespace {

// Used both to wrap and to draw the note; with two different sizes, lines that were wrapped to fit
// could run past the row.
constexpr float NoteFontSize = 10.5f;
// HeightFor and OnDraw both step by this, so the row grows by as much as the lines take up.
constexpr float NoteLineHeight = 14;

// Drops the last code point, then any white space it leaves at the end.
void DropLastCharacter(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  // Takes the lead byte once the loop has removed the continuation bytes. For "é" (C3 A9) the loop
  // drops A9 and this line C3, so no half character is left.
  if (!text.empty()) text.pop_back();
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
}

std::string Counted(std::int32_t count, const char* noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

// The texts and the selected state are fixed for the view's life, so a change to them needs a new
// view; only the note can be replaced. The width is 0 because the list stretches its rows.
LibraryRowView::LibraryRowView(std::string name, std::string meta, std::string error, bool selected)
    : name_(std::move(name)), meta_(std::move(meta)), error_(std::move(error)), selected_(selected) {
  SetBounds(Rect::FromXYWH(0, 0, 0, RowHeight));
  SetIsFocusable(true);
}

bool LibraryRowView::OnKeyDown(const tirsane::KeyEvent& e) {
  // With a modifier held, the key is reported as not handled.
  if ((e.Key != tirsane::Key::Enter && e.Key != tirsane::Key::Space) ||
      e.Modifiers != tirsane::KeyModifiers::None)
    return false;
  Clicked.Invoke();
  return true;
}

// Cuts the name by measured width, keeping room for what OnDraw puts after it: an 8 gap plus the
// pill with its padding of 12, or an 8 gap plus the meta text. These sums must match the drawing.
// In a row 200 wide with an error text 40 wide, the name gets 200 - 16 - 60 = 124.
std::string LibraryRowView::FittedName(float width) const {
  float reserved = 0;
  if (!error_.empty())
    reserved = ChatTextWidth(error_, 10.5f) + 20;
  else if (!meta_.empty())
    reserved = ChatTextWidth("\u00b7  " + meta_, 11) + 8;
  const float room = width - 16 - reserved;
  // With no room at all the name is returned whole, as no cut could make it fit.
  if (room <= 0 || ChatTextWidth(name_, 12.5f) <= room) return name_;
  std::string cut = name_;
  // Stops at the first cut that fits together with its "…", or when at most one UTF-16 unit is
  // left, so the result can still be wider than the room.
  while (base::Utf16Length(cut) > 1) {
    DropLastCharacter(cut);
    if (ChatTextWidth(cut + "\u2026", 12.5f) <= room) break;
  }
  return cut + "\u2026";
}

// Leaves the row's height alone; WorkflowLibraryPanel::Layout sets it from the note. An empty note
// removes the tooltip.
void LibraryRowView::SetNote(std::string note) {
  CheckDrawThread();
  note_ = std::move(note);
  SetTooltip(note_.empty() ? std::nullopt : std::optional<std::string>(note_));
}

std::vector<std::string> LibraryRowView::NoteLines(float width) const {
  if (note_.empty()) return {};
  const auto font = tirsane::Theme::Current()->Typography.Font(NoteFontSize);
  // The 16 is the inset of 8 on both sides; the lower limit keeps the wrap width positive in a
  // very narrow row.
  return tirsane::TextWrap::Wrap(note_, font, std::max(1.0f, width - 16));
}

float LibraryRowView::HeightFor(float width) const {
  // Two lines of note give 30 + 2 * 14 = 58; without a note it is RowHeight.
  return RowHeight + static_cast<float>(NoteLines(width).size()) * NoteLineHeight;
}

void LibraryRowView::OnDraw(tirsane::gfx::Canvas& canvas) {
  const auto& theme = *tirsane::Theme::Current();
  const auto& colors = theme.Colors;
  const Rect b = Bounds();
  // The selected row is a step past hover, in the theme's own surface family (a fixed dark fill was a
  // black bar in Light).
  if (selected_)
    canvas.DrawRoundRect(b, 4, 4, tirsane::gfx::FillPaint(colors.SurfacePressed));
  else if (IsHovered())
    canvas.DrawRoundRect(b, 4, 4, tirsane::gfx::FillPaint(colors.SurfaceHover));

  const auto left = tirsane::gfx::TextAlign::Left;
  const auto font = theme.Typography.Font(12.5f);
  const auto metrics = font.Metrics();
  // Centred on RowHeight, not on the bounds, so the name stays in place when a note makes the row
  // taller.
  const float centreY = b.Top + RowHeight / 2;
  // Puts the middle between ascent and descent on the centre line. With an ascent of -12 and a
  // descent of 4, the baseline lies 4 below the centre and the text reaches 8 to either side.
  const float baseline = centreY - (metrics.Ascent + metrics.Descent) / 2;
  const std::string shown = FittedName(b.Width());
  const float x = b.Left + 8;
  tirsane::GlyphFallback::Draw(canvas, shown, x, baseline, left, font,
                               tirsane::gfx::FillPaint(selected_ ? colors.AccentText : colors.TextMuted));
  const float after = x + ChatTextWidth(shown, 12.5f) + 8;
  // The error pill takes the place of the meta text; the two are not drawn together.
  if (!error_.empty()) {
    const auto small = theme.Typography.Font(10.5f);
    const auto m = small.Metrics();
    const Rect pill = Rect::FromXYWH(after, centreY - 9, ChatTextWidth(error_, 10.5f) + 12, 18);
    canvas.DrawRoundRect(pill, 4, 4, tirsane::gfx::FillPaint(colors.StatusFail.WithAlpha(30)));
    tirsane::GlyphFallback::Draw(canvas, error_, after + 6, centreY - (m.Ascent + m.Descent) / 2, left, small,
                                 tirsane::gfx::FillPaint(colors.StatusFail));
  } else if (!meta_.empty()) {
    const auto small = theme.Typography.Font(11);
    const auto m = small.Metrics();
    tirsane::GlyphFallback::Draw(canvas, "\u00b7  " + meta_, after, centreY - (m.Ascent + m.Descent) / 2,
                                 left, small, tirsane::gfx::FillPaint(colors.TextDisabled));
  }
  const auto noteFont = theme.Typography.Font(NoteFontSize);
  // Starts 6 above the end of the name's part, which draws the note closer to the name. The first
  // baseline is at 24 + 14 - 4 = 34 from the row's top.
  float noteTop = b.Top + RowHeight - 6;
  for (const std::string& line : NoteLines(b.Width())) {
    tirsane::GlyphFallback::Draw(canvas, line, x, noteTop + NoteLineHeight - 4, left, noteFont,
                                 tirsane::gfx::FillPaint(colors.StatusFail));
    noteTop += NoteLineHeight;
  }
}

WorkflowLibraryPanel::WorkflowLibraryPanel()
    : title_(std::make_shared<tirsane::Label>()),
      new_(std::make_shared<tirsane::Button>()),
      list_(std::make_shared<tirsane::WindowedStack>()),
      scroll_(std::make_shared<tirsane::ScrollView>()),
      empty_(std::make_shared<tirsane::Label>()) {
  title_->SetText("WORKFLOWS");
  title_->SetFontSize(10.5f);
  new_->SetText("New");
  new_->SetVariant(tirsane::ButtonVariant::Subtle);
  new_->SetFontSize(13);
  new_->SetTextColor(tirsane::Theme::Current()->Colors.AccentText);
  list_->SetSpacing(2);
  list_->SetStretchCross(true);
  // The list takes its rows' height: the scroll view reaches the last row, and a focused row's ring,
  // drawn where the row's ancestors leave it in view, is not cut away by a list of no height.
  list_->SetAutoSize(true);
  scroll_->SetContent(list_);
  empty_->SetFontSize(11.5f);
  new_->Clicked.Subscribe([this] { NewWorkflowRequested.Invoke(); });
  AddChild(title_);
  AddChild(new_);
  AddChild(scroll_);
  AddChild(empty_);
  // An empty list goes through the same path as a filled one, which sets the "None yet" text. It
  // comes last because SetRows uses the list and the label and runs Layout.
  SetRows({});
}

// Errors displace the step count, so a failing workflow does not show its number of steps.
std::string WorkflowLibraryPanel::CountText(const WorkflowLibraryRow& row) {
  return row.ErrorCount > 0 ? Counted(row.ErrorCount, "error") : Counted(row.NodeCount, "step");
}

// A first cut by length, whatever the pane's width; FittedName may cut again by measure. The count
// "12 steps" has 8 units, so k is 23 - 8 = 15: a name of 15 stays whole, one of 20 becomes its
// first 14 and "…". A long count still leaves the name 6.
std::string WorkflowLibraryPanel::ShortName(const std::string& name, const std::string& countText) {
  const int k = std::max(6, 23 - base::Utf16Length(countText));
  if (base::Utf16Length(name) <= k) return name;
  return base::Utf16Substring(name, 0, k - 1) + "\u2026";
}

void WorkflowLibraryPanel::SetRows(const std::vector<WorkflowLibraryRow>& rows) {
  CheckDrawThread();
  // A row whose workflow reads as before is kept; one made anew takes the focus its workflow's row had,
  // ringed as it was.
  std::optional<std::string> focusedId;
  // The focused workflow's id and its ring are read before rows_ is cleared, since the list's
  // index has a meaning only against the old rows.
  tirsane::UiScene* scene = Scene();
  if (scene)
    if (auto index = list_->IndexOf(scene->Focused()); index && *index < rows_.size())
      focusedId = rows_[*index].first.Id;
  const bool ringed = scene && scene->IsFocusRingShown();
  rows_.clear();
  notes_.clear();
  for (const WorkflowLibraryRow& row : rows) rows_.emplace_back(row, nullptr);
  // rows_ must be filled by now and must stay in step with the list, as the callbacks look rows up
  // by index. The height given is that of a row without a note; Layout enlarges the others.
  list_->SetItems(
      rows_.size(), [](std::size_t) { return LibraryRowView::RowHeight; },
      [this](std::size_t i,
             std::shared_ptr<tirsane::UiElement> previous) -> std::shared_ptr<tirsane::UiElement> {
        CheckDrawThread();
        return RowView(rows_[i].first, std::dynamic_pointer_cast<LibraryRowView>(std::move(previous)));
      },
      [this](std::size_t i) {
        CheckDrawThread();
        return rows_[i].first.Id;
      });
  // This text is also the switch by which Layout chooses between the label and the list.
  empty_->SetText(rows.empty() ? "None yet" : "");
  // Only rows inside the built window can take the focus back; a workflow that was removed or lies
  // outside it does not get it.
  if (scene && focusedId)
    for (std::size_t i = list_->WindowStart(); i < list_->WindowEnd(); ++i) {
      if (rows_[i].first.Id != *focusedId) continue;
      const auto view = list_->RowOf(i);
      if (view->IsFocused()) break;
      if (ringed)
        scene->SetFocusByKeyboard(view.get());
      else
        scene->SetFocus(view.get());
    }
  Layout();
}

// Compares the texts as shown, not the row's data, so a rename hidden by the shortening keeps the
// view. The id is not compared: `previous` has to belong to the same workflow, because its
// handlers keep the id they were made with.
std::shared_ptr<LibraryRowView> WorkflowLibraryPanel::RowView(const WorkflowLibraryRow& row,
                                                              std::shared_ptr<LibraryRowView> previous) {
  const std::string count = CountText(row);
  const bool failing = row.ErrorCount > 0;
  const std::string name = ShortName(row.Name, count);
  const std::string meta = failing ? "" : count;
  const std::string error = failing ? count : "";
  const bool selected = row.Id == selectedId_;
  const auto note = notes_.find(row.Id);
  if (previous && previous->Name() == name && previous->MetaText() == meta &&
      previous->ErrorText() == error && previous->Selected() == selected) {
    // Set even when there is no note, or a reused view would keep one that SetRows has dropped.
    previous->SetNote(note != notes_.end() ? note->second : std::string());
    return previous;
  }
  auto view = std::make_shared<LibraryRowView>(name, meta, error, selected);
  // A copy, because `row` refers into rows_, which the next SetRows clears while the handlers live
  // on.
  const std::string id = row.Id;
  view->Clicked.Subscribe([this, id] { WorkflowSelected.Invoke(id); });
  auto entry = [this, id](const char* text, WorkflowRowAction action) {
    CheckDrawThread();
    auto item = std::make_shared<tirsane::MenuItem>(text);
    item->Clicked.Subscribe([this, id, action] {
      CheckDrawThread();
      RowActionRequested.Invoke(id, action);
    });
    return item;
  };
  auto remove = entry("Delete", WorkflowRowAction::Delete);
  remove->TextColor = tirsane::Theme::Current()->Colors.StatusFail;
  view->SetContextMenu({entry("Rename", WorkflowRowAction::Rename),
                        entry("Duplicate", WorkflowRowAction::Duplicate), tirsane::MenuItem::Separator(),
                        remove});
  if (note != notes_.end()) view->SetNote(note->second);
  return view;
}

const std::vector<std::pair<WorkflowLibraryRow, std::shared_ptr<LibraryRowView>>>&
WorkflowLibraryPanel::Rows() const {
  // Refreshes the view pointers on each call, which is why rows_ is mutable. They are null until
  // then, so other code here asks the list for a view.
  CheckDrawThread();
  for (std::size_t i = 0; i < rows_.size(); ++i)
    rows_[i].second = std::static_pointer_cast<LibraryRowView>(list_->RowOf(i));
  return rows_;
}

void WorkflowLibraryPanel::SetRowNote(const std::string& id, std::string note) {
  CheckDrawThread();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].first.Id != id) continue;
    // A row that is not built now gets the note from notes_ when RowView makes its view.
    if (const auto view = std::static_pointer_cast<LibraryRowView>(list_->RowOf(i))) view->SetNote(note);
    notes_[id] = note;
  }
  Layout();
}

void WorkflowLibraryPanel::Layout() {
  const auto& colors = tirsane::Theme::Current()->Colors;
  title_->SetColor(colors.TextMuted);
  empty_->SetColor(colors.TextMuted);
  const Rect b = Bounds();
  const float x = b.Left + 10, y = b.Top + 14;
  const float w = std::max(0.0f, b.Width() - 20);
  // The button takes 44, or less in a narrower pane, and the title what is left less a gap of 6: a
  // pane 240 wide gives w = 220 and a title of 170.
  const float n = std::min(44.0f, w);
  Place(*title_, Rect::FromXYWH(x, y, std::max(0.0f, w - n - 6), 16));
  Place(*new_, Rect{x + w - n, y - 4, x + w, y + 20});
  if (!empty_->Text().empty()) {
    Place(*empty_, Rect::FromXYWH(x, y + 26, w, 48));
    Place(*scroll_, Rect{});
  } else {
    Place(*empty_, Rect{});
    Place(*scroll_, Rect{x, y + 26, x + w, std::max(y + 26, b.Bottom - 10)});
  }
  // A row with a note grows by its lines.
  for (std::size_t i = list_->WindowStart(); i < list_->WindowEnd(); ++i) {
    const auto view = std::static_pointer_cast<LibraryRowView>(list_->RowOf(i));
    // Measured with w, the width given to the scroll view, so the height suits the lines OnDraw
    // wraps at the row's own width. A row whose note was emptied goes back to RowHeight.
    const float height = view->Note().empty() ? LibraryRowView::RowHeight : view->HeightFor(w);
    if (view->SizeRequest().Height != height) view->SetBounds(Rect::FromXYWH(0, 0, 0, height));
  }
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
