#include "tirsane/data/ListView.h"

#include <algorithm>
#include <string>

#include "tirsane/controls/detail/ListChrome.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/WindowedStack.h"
#include "tirsane/theme/HoverFill.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

// One row: it holds the template's element and remembers which item it was bound to, under which
// template and refresh.
class ListView::RowSlot : public UiElement {
 public:
  RowSlot(std::shared_ptr<ListView*> owner, std::shared_ptr<const tirsane::ItemTemplate> madeBy,
          std::shared_ptr<UiElement> content)
      : owner_(std::move(owner)), madeBy_(std::move(madeBy)), content_(std::move(content)) {
    if (content_) AddChild(content_);
  }

  const std::shared_ptr<UiElement>& Content() const { return content_; }
  const std::shared_ptr<const tirsane::ItemTemplate>& MadeBy() const { return madeBy_; }
  int Index = -1;
  std::int64_t Generation = -1;

  void Layout() override {
    if (content_) Place(*content_, Bounds());
    UiElement::Layout();
  }

  void OnClick() override {
    if (ListView* owner = *owner_) owner->OnSlotClicked(Index);
  }

  void OnDraw(gfx::Canvas& canvas) override {
    const ListView* owner = *owner_;
    if (!owner) return;
    auto theme = Theme::Current();
    const ColorTokens& colors = theme->Colors;
    const bool enabled = IsEffectivelyEnabled();
    const gfx::Rect& b = Bounds();
    gfx::Paint fill = gfx::FillPaint(gfx::Colors::Black);  // coloured at each use
    if (Index >= 0 && Index == owner->selectedIndex_) {
      fill.Color = colors.Selection;
      canvas.DrawRoundRect(b, 5, 5, fill);
      fill.Color = enabled ? colors.Accent : colors.AccentDisabled;
      canvas.DrawRoundRect(gfx::Rect::FromLTRB(b.Left, b.MidY() - 8, b.Left + 3, b.MidY() + 8), 1.5f, 1.5f,
                           fill);
    } else if (IsHovered() && enabled) {
      fill.Color = detail::HoverFill(*theme);
      canvas.DrawRoundRect(b, 5, 5, fill);
    }
  }

 private:
  std::shared_ptr<ListView*> owner_;
  std::shared_ptr<const tirsane::ItemTemplate> madeBy_;
  std::shared_ptr<UiElement> content_;
};

ListView::ListView() : rows_(std::make_shared<WindowedStack>()), self_(std::make_shared<ListView*>(this)) {
  SetIsFocusable(true);
  SetCornerRadius(8);
  // Rows stay with their index and cost a bind to make: build few beyond the view.
  rows_->SetViewportPlacement(true);
  rows_->SetSpareRows(2, 5);
  rows_->SetStretchCross(true);
  scrollView_ = std::make_shared<ScrollView>();
  scrollView_->SetScrollSpeed(40);
  scrollView_->SetCornerRadius(8);
  scrollView_->SetContent(rows_);
  // The rows are placed for the offset by the windowed list, relative to the viewport: a list of
  // millions of rows is taller than a float can place a row in.
  scrollView_->SetVirtualExtent([this] {
    CheckDrawThread();
    return ExtentHeight();
  });
  AddChild(scrollView_);
}

ListView::~ListView() {
  *self_ = nullptr;
}

void ListView::SetMeasureItem(MeasureFunction value) {
  CheckDrawThread();
  measureItem_ = std::move(value);
  ++measureVersion_;
}

void ListView::SetSelectedIndex(std::int32_t value) {
  CheckDrawThread();
  const std::int32_t clamped = std::clamp(value, -1, static_cast<std::int32_t>(items_.size()) - 1);
  if (clamped == selectedIndex_) return;
  selectedIndex_ = clamped;
  SelectionChanged.Invoke(selectedIndex_);
  if (selectedIndex_ >= 0) ScrollTo(selectedIndex_);
}

Item ListView::SelectedItem() const {
  if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<std::int32_t>(items_.size())) return {};
  return items_[static_cast<std::size_t>(selectedIndex_)];
}

void ListView::EnsureMetrics() {
  CheckDrawThread();
  rows_->SetPadding(padding_);
  std::shared_ptr<const tirsane::ItemTemplate> chosen = itemTemplate_ ? itemTemplate_ : templateInUse_;
  if (!chosen) chosen = ItemTemplate::Text();
  const MetricsKey key{static_cast<std::int64_t>(items_.size()), itemHeight_, itemSpacing_, measureVersion_,
                       generation_};
  if (key == metricsKey_ && chosen == templateInUse_) return;
  // A row is handed back by its index and kept bound; a new template makes every row anew.
  templateInUse_ = std::move(chosen);
  metricsKey_ = key;
  rows_->SetSpacing(itemSpacing_);
  rows_->SetItems(
      items_.size(),
      [this](std::size_t i) {
        CheckDrawThread();
        const float h = measureItem_ ? measureItem_(items_[i], static_cast<int>(i)) : itemHeight_;
        return h >= 0 ? h : 0.0f;  // negative (and NaN) heights count as 0
      },
      [this](std::size_t i, std::shared_ptr<UiElement> previous) {
        CheckDrawThread();
        return BuildRow(i, std::move(previous));
      },
      [](std::size_t i) { return std::to_string(i); });
}

std::shared_ptr<UiElement> ListView::BuildRow(std::size_t index, std::shared_ptr<UiElement> previous) {
  auto slot = std::static_pointer_cast<RowSlot>(std::move(previous));
  if (!slot || slot->MadeBy() != templateInUse_)
    slot = std::make_shared<RowSlot>(self_, templateInUse_, templateInUse_->Create()());
  // The window may move before the metrics learn that items went: such a row waits for
  // them, unbound.
  if (index >= items_.size()) return slot;
  const int i = static_cast<int>(index);
  if (slot->Index == i && slot->Generation == generation_) return slot;
  slot->Index = i;
  slot->Generation = generation_;
  if (slot->Content()) templateInUse_->Bind()(*slot->Content(), items_[index], i);
  return slot;
}

double ListView::ContentHeight() {
  CheckDrawThread();
  EnsureMetrics();
  return rows_->ItemsHeight();
}

double ListView::ExtentHeight() {
  CheckDrawThread();
  return items_.empty() ? 0 : ContentHeight() + 2 * padding_;
}

float ListView::RowHeight(int index) {
  CheckDrawThread();
  EnsureMetrics();
  if (index < 0 || static_cast<std::size_t>(index) >= rows_->ItemCount()) return itemHeight_;
  return rows_->ItemHeight(static_cast<std::size_t>(index));
}

int ListView::IndexAt(double y) {
  CheckDrawThread();
  EnsureMetrics();
  return static_cast<int>(rows_->ItemAt(y));
}

void ListView::ScrollTo(int index) {
  CheckDrawThread();
  EnsureMetrics();
  const int row = std::clamp(index, 0, std::max(static_cast<int>(items_.size()) - 1, 0));
  const double y = padding_ + rows_->ItemTop(static_cast<std::size_t>(row));
  const double viewHeight = scrollView_->Bounds().Height();
  if (viewHeight <= 0) return;
  if (scrollView_->ScrollOffset() > y) {
    scrollView_->SetScrollOffset(std::max(y, 0.0));
  } else if (y + RowHeight(index) > viewHeight + scrollView_->ScrollOffset()) {
    scrollView_->SetScrollOffset(std::max(y + RowHeight(index) - viewHeight, 0.0));
  }
}

void ListView::Layout() {
  const gfx::Rect& b = Bounds();
  if (autoSize_ && !IsStowed())
    SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), static_cast<float>(ExtentHeight())));
  scrollView_->SetContentInsetRight(scrollbarGutter_);
  Place(*scrollView_, Bounds());
  scrollView_->SetPlacedThisFrame(true);
  // With the view placed, new items build the rows in view.
  EnsureMetrics();
  UiElement::Layout();
}

void ListView::OnSlotClicked(int index) {
  SetSelectedIndex(index);
  if (activateOnClick_ && index >= 0) ItemInvoked.Invoke(index);
}

std::vector<int> ListView::VisibleIndexes() const {
  std::vector<int> indexes;
  for (std::size_t i = rows_->WindowStart(); i < rows_->WindowEnd(); ++i)
    indexes.push_back(static_cast<const RowSlot&>(*rows_->RowOf(i)).Index);
  return indexes;
}

gfx::Color ListView::ResolveBackground(const ColorTokens& colors) const {
  return detail::ListBackground(*this, Background(), colors);
}

void ListView::OnDraw(gfx::Canvas& canvas) {
  Panel::OnDraw(canvas);
  if (showBorder_) detail::DrawListBorder(canvas, *this, CornerRadius());
}

bool ListView::OnKeyDown(const KeyEvent& e) {
  if (items_.empty()) return false;
  if (e.Key == Key::Enter) {
    if (selectedIndex_ < 0) return false;
    ItemInvoked.Invoke(selectedIndex_);
    return true;
  }
  std::optional<int> target = detail::ListKeyTarget(e.Key, static_cast<int>(items_.size()), selectedIndex_);
  if (!target) return false;
  SetSelectedIndex(*target);
  return true;
}

}  // namespace tirsane
