/*
 * Draws the closed box and runs its drop-down. A click or an opening key refreshes the items,
 * builds a DropdownPopup and hands it to the scene; rows and keys report back through
 * SetSelectedIndex, and the scene's close callback clears open_ and raises DropDownClosed. Popup
 * and rows hold the box weakly and lock it before use. Pointer and keys move one shared highlight,
 * whose scrolling waits for the popup's next Layout.
 */
#include "tirsane/controls/ComboBox.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "tirsane/controls/Button.h"
#include "tirsane/controls/detail/ControlVisuals.h"
#include "tirsane/controls/detail/InputVisuals.h"
#include "tirsane/controls/detail/ListChrome.h"
#include "tirsane/controls/detail/PickerField.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/layout/WindowedStack.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Elevation.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

// The popup's 26 px buttons plus the ribbon's padding of 4 above and below. Layout and the divider
// in OnDraw both rely on it.
constexpr float kRibbonHeight = 34;
// The closed box's text starts this far in and stops this far short of the right edge, clear of the
// chevron.
constexpr float kTextLeft = 10;
constexpr float kChevronRoom = 26;

// Text colour is left out here because the popup's Layout sets it from the current theme.
std::shared_ptr<Button> RibbonButton(const std::string& text, IconGlyph glyph) {
  auto button = std::make_shared<Button>();
  button->SetText(text);
  button->SetGlyph(glyph);
  button->SetVariant(ButtonVariant::Subtle);
  button->SetFontSize(11.5f);
  button->SetGlyphSize(14);
  button->SetGlyphGap(5);
  button->SetContentAlignment(Alignment::Start);
  button->SetContentPadding(10);
  button->SetCornerRadius(4);
  return button;
}

}  // namespace

void ComboBox::ItemRow::OnDraw(gfx::Canvas& canvas) {
  // The popup brought the items up to date before its rows drew.
  auto box = box_.lock();
  if (!box) return;
  const auto& theme = *Theme::Current();
  const ColorTokens& c = theme.Colors;
  const gfx::Rect& b = Bounds();
  if (IsHovered() || popup_->Highlighted() == index_) {
    gfx::Paint paint = gfx::FillPaint(inputs::HoverOf(c.Surface, c.SurfaceHover, c.Text));
    canvas.DrawRoundRect(b, 5, 5, paint);
  }
  // The items can shrink before the rows are rebuilt, so a row may briefly point past the end; it
  // then draws no text.
  if (index_ < 0 || index_ >= static_cast<int>(box->Items().size())) return;
  inputs::DrawCentredText(canvas, box->Items()[static_cast<size_t>(index_)], b.Left + 10, b.MidY(),
                          theme.Typography.Font(box->FontSize()),
                          index_ == box->SelectedIndex() ? c.Accent : c.Text);
}

void ComboBox::ItemRow::OnPointerEnter() {
  UiElement::OnPointerEnter();
  // Hovering moves the same highlight as the keys, so an arrow key goes on from the row under the
  // pointer.
  popup_->Highlight(index_);
}

void ComboBox::ItemRow::OnClick() {
  // The selection is set before the popup is closed, so SelectionChanged handlers run ahead of the
  // close.
  if (auto box = box_.lock()) box->SetSelectedIndex(index_);
  if (UiScene* scene = Scene()) scene->ClosePopup(popup_);
}

ComboBox::DropdownPopup::DropdownPopup(const std::shared_ptr<ComboBox>& box)
    : box_(box), scrollView_(std::make_shared<ScrollView>()), rows_(std::make_shared<WindowedStack>()) {
  rows_->SetPadding(4);
  rows_->SetSpacing(0);
  rows_->SetStretchCross(true);
  rows_->SetAutoSize(true);
  scrollView_->SetContent(rows_);
  scrollView_->SetScrollSpeed(40);
  scrollView_->SetCornerRadius(8);
  RebuildRows();

  // The flags and texts are read once, here; changing them while the list is open shows at the
  // next opening.
  if (box->ShowAdd() || box->ShowRefresh()) {
    ribbon_ = std::make_shared<StackPanel>();
    ribbon_->SetOrientation(Orientation::Horizontal);
    ribbon_->SetPadding(4);
    ribbon_->SetSpacing(6);
    if (box->ShowAdd()) {
      auto add = RibbonButton(box->AddText(), IconGlyph::Plus);
      add->Clicked.Subscribe([this] {
        // Closing first raises DropDownClosed through the box's callback, then the page adds.
        auto owner = box_.lock();
        // The owner is locked before this call because closing may release the popup, and box_
        // with it.
        if (UiScene* scene = Scene()) scene->ClosePopup(this);
        if (owner) owner->AddRequested.Invoke();
      });
      ribbon_->AddChild(add);
    }
    if (box->ShowRefresh()) {
      auto refresh = RibbonButton(box->RefreshText(), IconGlyph::Replay);
      refresh->Clicked.Subscribe([this] {
        if (auto owner = box_.lock()) owner->RefreshRequested.Invoke();
        // The list stays open and is rebuilt as soon as the handlers return, so items that arrive
        // later need another RebuildRows.
        RebuildRows();
      });
      ribbon_->AddChild(refresh);
    }
    AddChild(ribbon_);
  }
  AddChild(scrollView_);
}

void ComboBox::DropdownPopup::RebuildRows() {
  CheckDrawThread();
  auto box = box_.lock();
  if (!box) return;
  box->RefreshItems();
  // Copied into both lambdas, so a new row height reaches the rows at the next rebuild.
  const float height = box->RowHeight();
  rows_->SetItems(
      box->Items().size(), [height](std::size_t) { return height; },
      [this, height](std::size_t i, std::shared_ptr<UiElement>) -> std::shared_ptr<UiElement> {
        CheckDrawThread();
        auto row = std::make_shared<ItemRow>(box_, this, static_cast<int>(i));
        row->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, height));
        return row;
      });
}

// With 5 items, 9 becomes 4 and −1 becomes 0; an empty list gives −1. Scrolling is just requested
// here, since the viewport and rows get their places in Layout.
void ComboBox::DropdownPopup::Highlight(int index) {
  CheckDrawThread();
  auto box = box_.lock();
  const int count = box ? static_cast<int>(box->Items().size()) : 0;
  highlighted_ = count == 0 ? -1 : std::clamp(index, 0, count - 1);
  scrollToHighlight_ = highlighted_ >= 0;
}

bool ComboBox::DropdownPopup::OnPopupKeyDown(const KeyEvent& e) {
  auto box = box_.lock();
  UiScene* scene = Scene();
  if (!box || !scene) return false;
  // Tested before the modifiers, which would otherwise turn Shift+Tab away.
  if (inputs::ClosedByTab(*this, e)) return false;
  if (e.Modifiers != KeyModifiers::None) return false;
  const int count = static_cast<int>(box->Items().size());
  // Without a highlight, movement starts from the box's selection.
  const int from = highlighted_ >= 0 ? highlighted_ : box->SelectedIndex();
  // A page is one row less than fits, so a row carries over: a 240 px view of 30 px rows moves 7.
  // It is at least 1, so the keys still move in a tiny view.
  const int page = std::max(1, static_cast<int>(scrollView_->ViewportHeight() / box->RowHeight()) - 1);
  // The list's own keys move the highlight as they move a list's selection.
  if (const std::optional<int> target = detail::ListKeyTarget(e.Key, count, from, page)) {
    Highlight(*target);
    return true;
  }
  switch (e.Key) {
    case Key::Space:
      // Inside a word being typed, a space is part of the search.
      if (typeAhead_.Typing()) return true;
      [[fallthrough]];
    case Key::Enter: {
      // Closing first, as a click on a row does: the page hears the choice with the list gone.
      const int chosen = highlighted_;
      // Closing may drop the scene's reference to the popup, so this one keeps it alive until the
      // method returns. The highlight was copied for use after the close.
      auto keep = shared_from_this();
      scene->ClosePopup(this);
      // With no highlight the list closes and the selection stays.
      if (chosen >= 0) box->SetSelectedIndex(chosen);
      return true;
    }
    default:
      return false;
  }
}

bool ComboBox::DropdownPopup::OnPopupTextInput(const std::u16string& units) {
  auto box = box_.lock();
  if (!box) return false;
  const std::vector<std::string>& items = box->Items();
  // −1 is passed on as no starting item, because cast to an unsigned index it would become a huge
  // number.
  const int from = highlighted_ >= 0 ? highlighted_ : box->SelectedIndex();
  const std::optional<std::size_t> found =
      typeAhead_.Type(units, items.size(), from >= 0 ? std::optional<std::size_t>(from) : std::nullopt,
                      [&items](std::size_t i) -> const std::string& { return items[i]; });
  if (found) Highlight(static_cast<int>(*found));
  return typeAhead_.Typing();
}

gfx::Color ComboBox::DropdownPopup::ResolveBackground(const ColorTokens& colors) const {
  return Background().value_or(colors.Surface);
}

void ComboBox::DropdownPopup::Layout() {
  const auto& theme = *Theme::Current();
  SetCornerRadius(theme.CornerRadius.Control);
  if (auto box = box_.lock()) {
    const float ribbon = ribbon_ ? kRibbonHeight : 0;
    // The 8 added to the rows is the column's padding of 4 at top and bottom. Five 30 px rows need
    // 158; twenty need 608 and are cut to the default maximum of 240. An empty list takes no
    // height, leaving just the ribbon.
    const float count = static_cast<float>(box->Items().size());
    const float list =
        std::min(box->Items().empty() ? 0.0f : count * box->RowHeight() + 8, box->MaxDropdownHeight());
    const float height = ribbon + list;
    const gfx::Rect& anchor = box->Bounds();
    float top = anchor.Bottom + 4;
    UiScene* scene = Scene();
    // Flips above the box when the bottom margin of 4 would be crossed. For a box from 552 to 580,
    // a root ending at 600 and a height of 158, the popup would end at 742, so its top becomes 552
    // − 4 − 158 = 390.
    if (scene && scene->Root() && top + height > scene->Root()->Bounds().Bottom - 4) {
      top = anchor.Top - 4 - height;
    }
    Place(*this, gfx::Rect::FromLTRB(anchor.Left, top, anchor.Right, top + height));
  }
  const gfx::Rect& b = Bounds();
  float listTop = b.Top;
  if (ribbon_) {
    for (const auto& child : ribbon_->Children()) {
      // This cast holds as long as the constructor adds nothing but buttons to the ribbon.
      auto* button = static_cast<Button*>(child.get());
      button->SetTextColor(theme.Colors.TextMuted);
      button->SetBounds(gfx::Rect::FromXYWH(0, 0, button->MeasuredWidth(), 26));
    }
    Place(*ribbon_, gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, b.Top + kRibbonHeight));
    ribbon_->SetPlacedThisFrame(true);
    listTop += kRibbonHeight;
  }
  Place(*scrollView_, gfx::Rect::FromLTRB(b.Left, listTop, b.Right, std::max(listTop, b.Bottom)));
  scrollView_->SetPlacedThisFrame(true);
  Panel::Layout();
  // This runs after the first pass because scrolling needs the viewport's size. The rows around
  // the target are then built, and a second pass places them. Clearing the flag makes a request
  // scroll once, so the user can scroll away from the highlight afterwards.
  if (scrollToHighlight_ && highlighted_ >= 0 &&
      static_cast<std::size_t>(highlighted_) < rows_->ItemCount()) {
    scrollToHighlight_ = false;
    rows_->ScrollToItem(static_cast<std::size_t>(highlighted_));
    rows_->BuildAround(static_cast<std::size_t>(highlighted_));
    Panel::Layout();
  }
}

void ComboBox::DropdownPopup::OnDraw(gfx::Canvas& canvas) {
  const auto& theme = *Theme::Current();
  const gfx::Rect& b = Bounds();
  const float radius = CornerRadius();
  // Once for the rows drawn after it, not once per row: a lookup box compares its records here.
  auto box = box_.lock();
  if (box) box->RefreshItems();
  Elevation::DrawShadow(canvas, b, radius, theme.Shadows.Elevation3);
  Panel::OnDraw(canvas);
  gfx::Paint border = gfx::StrokePaint(theme.Colors.Border, 1);
  canvas.DrawRoundRect(b, radius, radius, border);
  // The divider is drawn when there are rows below the ribbon to set apart.
  if (ribbon_ && box && !box->Items().empty()) {
    canvas.DrawLine(b.Left + 1, b.Top + kRibbonHeight, b.Right - 1, b.Top + kRibbonHeight, border);
  }
}

ComboBox::ComboBox() {
  SetIsFocusable(true);
}

int ComboBox::SelectedIndex() {
  CheckDrawThread();
  return selectedIndex_;
}

void ComboBox::SetSelectedIndex(int value) {
  CheckDrawThread();
  // Clamped to the items present now, so fill the list before selecting: with 3 items 7 becomes 2,
  // and with none any value becomes −1.
  value = std::clamp(value, -1, static_cast<int>(items_.size()) - 1);
  if (value == selectedIndex_) return;
  // Stored before the event, so a handler reading SelectedIndex gets the new value.
  selectedIndex_ = value;
  SelectionChanged.Invoke(value);
}

std::optional<std::string> ComboBox::SelectedItem() {
  CheckDrawThread();
  const int index = SelectedIndex();
  // Items are edited in place without touching the stored index, which may therefore lie past the
  // end of a shortened list.
  if (index < 0 || index >= static_cast<int>(items_.size())) return std::nullopt;
  return items_[static_cast<size_t>(index)];
}

std::string ComboBox::DisplayedText() {
  CheckDrawThread();
  if (auto item = SelectedItem()) return *item;
  if (auto fallback = FallbackText()) return *fallback;
  return placeholder_;
}

float ComboBox::PreferredWidth() {
  CheckDrawThread();
  RefreshItems();
  const gfx::Font font = Theme::Current()->Typography.Font(fontSize_);
  float widest = detail::TextWidth(placeholder_, font);
  if (auto fallback = FallbackText()) widest = std::max(widest, detail::TextWidth(*fallback, font));
  const std::size_t sample = std::min(items_.size(), MeasuredItems);
  for (std::size_t i = 0; i < sample; ++i) widest = std::max(widest, detail::TextWidth(items_[i], font));
  // The selection may lie beyond the sample, say at index 250, and must still fit.
  if (std::optional<std::string> selected = SelectedItem())
    widest = std::max(widest, detail::TextWidth(*selected, font));
  return std::ceil(kTextLeft + widest + kChevronRoom);
}

void ComboBox::Layout() {
  // Automatic sizing fixes the height at 28 and leaves the width to the container.
  if (autoSize_ && !IsStowed()) {
    const gfx::Rect& b = Bounds();
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), 28));
  }
  UiElement::Layout();
}

void ComboBox::OnDraw(gfx::Canvas& canvas) {
  RefreshItems();
  const auto& theme = *Theme::Current();
  const ColorTokens& c = theme.Colors;
  const bool enabled = IsEffectivelyEnabled();
  const gfx::Rect& b = Bounds();
  const float radius = cornerRadius_.value_or(theme.CornerRadius.Control);

  gfx::Paint paint =
      gfx::FillPaint(!enabled                ? c.ControlDisabled
                     : IsHovered() && !open_ ? inputs::HoverOf(c.Surface, c.SurfaceHover, c.Text)
                                             : c.Surface);
  canvas.DrawRoundRect(b, radius, radius, paint);
  paint.Style = gfx::PaintStyle::Stroke;
  paint.StrokeWidth = 1.5f;
  // The first match wins: an open box shows the accent even in error, and an error outranks
  // hovering.
  paint.Color = !enabled      ? c.BorderDisabled
                : open_       ? c.Accent
                : isError_    ? c.StatusFail
                : IsHovered() ? c.AccentHover
                              : c.Border;
  canvas.DrawRoundRect(b, radius, radius, paint);

  std::optional<std::string> shown = SelectedItem();
  if (!shown) shown = FallbackText();
  // Fallback text is coloured like a real selection; the placeholder alone is muted.
  const gfx::Color color = !enabled ? c.TextDisabled : shown ? c.Text : c.TextMuted;
  canvas.Save();
  // Long text is cut before the chevron, and the Restore below lets the chevron itself draw
  // outside the clip. The max keeps the clip from inverting in a box narrower than 36 px.
  canvas.ClipRect(gfx::Rect::FromLTRB(b.Left + kTextLeft, b.Top,
                                      std::max(b.Left + kTextLeft, b.Right - kChevronRoom), b.Bottom));
  inputs::DrawCentredText(canvas, shown ? *shown : placeholder_, b.Left + kTextLeft, b.MidY(),
                          theme.Typography.Font(fontSize_), color);
  canvas.Restore();
  inputs::DrawChevron(canvas, b.Right - 16, b.MidY(), open_, enabled ? c.TextMuted : c.TextDisabled);
}

void ComboBox::OnClick() {
  UiScene* scene = Scene();
  if (open_ || !scene) return;
  RefreshItems();
  // With a ribbon the list opens even when empty, so Add and Refresh stay reachable.
  if (items_.empty() && !showAdd_ && !showRefresh_) return;
  // Set before the popup is built and opened, so a second click meanwhile stops at the guard
  // above.
  open_ = true;
  auto popup = std::make_shared<DropdownPopup>(std::static_pointer_cast<ComboBox>(shared_from_this()));
  dropdown_ = popup;
  // The callback must not keep the box alive, and does nothing if the box has gone by the time the
  // list closes.
  std::weak_ptr<UiElement> weak = weak_from_this();
  scene->OpenPopup(popup, [weak] {
    if (auto self = weak.lock()) {
      auto* box = static_cast<ComboBox*>(self.get());
      // Cleared before the event, so a handler sees the box closed and can open it again.
      box->open_ = false;
      box->DropDownClosed.Invoke();
    }
  });
}

bool ComboBox::OnKeyDown(const KeyEvent& e) {
  if (!e.IsPickerOpenKey() || open_) return false;
  OnClick();
  // Opened by the keys, the list starts on the selection, where Up and Down go on from.
  if (auto popup = dropdown_.lock(); popup && open_) popup->Highlight(std::max(0, SelectedIndex()));
  // The key counts as handled even when there was nothing to open.
  return true;
}

}  // namespace tirsane
