#include "tirsane/data/ListView.h"
#include "tirsane/data/detail/ItemsHost.h"

#include <algorithm>

#include "tirsane/controls/detail/ListChrome.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/theme/HoverFill.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

// The scrolled content: sized to the list's extent, it places the slots over the visible rows.
// One reusable row: it holds the template's element and remembers which item it was bound to.
class ListView::RowSlot : public UiElement {
 public:
  RowSlot(ListView& owner, std::shared_ptr<UiElement> content)
      : owner_(&owner), content_(std::move(content)) {
    if (content_) AddChild(content_);
  }

  const std::shared_ptr<UiElement>& Content() const { return content_; }
  int Index = -1;
  std::int64_t Generation = -1;

  void Layout() override {
    if (content_) Place(*content_, Bounds());
    UiElement::Layout();
  }

  void Detach() { Assign(owner_, nullptr); }

  void OnClick() override {
    if (owner_) owner_->OnSlotClicked(Index);
  }

  void OnDraw(gfx::Canvas& canvas) override {
    if (!owner_) return;
    auto theme = Theme::Current();
    const ColorTokens& colors = theme->Colors;
    const bool enabled = IsEffectivelyEnabled();
    const gfx::Rect& b = Bounds();
    gfx::Paint fill = gfx::FillPaint(gfx::Colors::Black);  // coloured at each use
    if (Index >= 0 && Index == owner_->selectedIndex_) {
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
  ListView* owner_;
  std::shared_ptr<UiElement> content_;
};

ListView::ListView() {
  SetIsFocusable(true);
  SetCornerRadius(8);
  host_ = std::make_shared<detail::ItemsHost>([this](UiElement& host) {
    CheckDrawThread();
    LayoutRows(host);
  });
  scrollView_ = std::make_shared<ScrollView>();
  scrollView_->SetScrollSpeed(40);
  scrollView_->SetCornerRadius(8);
  scrollView_->SetContent(host_);
  // The rows are placed for the offset by LayoutRows, relative to the viewport: a list of millions of
  // rows is taller than a float can place a row in.
  scrollView_->SetVirtualExtent([this] {
    CheckDrawThread();
    return ExtentHeight();
  });
  AddChild(scrollView_);
}

ListView::~ListView() {
  host_->Detach();
  for (const auto& slot : slots_) slot->Detach();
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
  const MetricsKey key{static_cast<std::int64_t>(items_.size()), itemHeight_, itemSpacing_, measureVersion_,
                       generation_};
  if (key == metricsKey_) return;
  const std::size_t count = items_.size();
  offsets_.resize(count + 1);
  heights_.resize(count);
  double sum = 0;
  for (std::size_t i = 0; i < count; ++i) {
    offsets_[i] = sum;
    float h = measureItem_ ? measureItem_(items_[i], static_cast<int>(i)) : itemHeight_;
    if (!(h >= 0)) h = 0;  // negative (and NaN) heights count as 0
    heights_[i] = h;
    sum += h + itemSpacing_;
  }
  sum = count > 0 ? sum - itemSpacing_ : 0;
  offsets_[count] = sum;
  metricsKey_ = key;
}

double ListView::ContentHeight() {
  CheckDrawThread();
  EnsureMetrics();
  return offsets_.back();
}

double ListView::ExtentHeight() {
  CheckDrawThread();
  return items_.empty() ? 0 : ContentHeight() + 2 * padding_;
}

float ListView::RowHeight(int index) {
  CheckDrawThread();
  EnsureMetrics();
  if (index < 0 || static_cast<std::size_t>(index) >= heights_.size()) return itemHeight_;
  return heights_[static_cast<std::size_t>(index)];
}

int ListView::IndexAt(double y) {
  CheckDrawThread();
  EnsureMetrics();
  if (items_.empty()) return 0;
  int lo = 0;
  int hi = static_cast<int>(items_.size()) - 1;
  while (lo < hi) {
    const int mid = lo + (hi - lo + 1) / 2;
    if (y >= offsets_[static_cast<std::size_t>(mid)]) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

void ListView::ScrollTo(int index) {
  CheckDrawThread();
  EnsureMetrics();
  const int row = std::clamp(index, 0, std::max(static_cast<int>(items_.size()) - 1, 0));
  const double y = padding_ + offsets_[static_cast<std::size_t>(row)];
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
  UiElement::Layout();
}

void ListView::LayoutRows(UiElement& host) {
  const int n = static_cast<int>(items_.size());
  EnsureMetrics();
  // The host lies over the viewport; rows are placed relative to it for the scroll offset, worked out in
  // double precision so they stay exactly one row apart however far down the list.
  const gfx::Rect& hb = host.Bounds();
  const double scroll = scrollView_->ScrollOffset();

  std::shared_ptr<const tirsane::ItemTemplate> chosen = itemTemplate_ ? itemTemplate_ : templateInUse_;
  if (!chosen) chosen = templateInUse_ = ItemTemplate::Text();
  if (chosen != templateInUse_) {
    templateInUse_ = chosen;
    slots_.clear();
    host.ClearChildren();
  }

  const gfx::Rect& view = scrollView_->Bounds();
  const double top = scroll - padding_;
  const int firstVisible = IndexAt(top);
  const int lastVisible = IndexAt(top + view.Height());
  const int first = std::max(firstVisible - 2, 0);
  const int needed = std::max(0, std::min(lastVisible - firstVisible + 5, n - first));

  while (static_cast<int>(slots_.size()) < needed) {
    auto slot = std::make_shared<RowSlot>(*this, templateInUse_->Create()());
    slots_.push_back(slot);
    host.AddChild(std::move(slot));
  }

  for (std::size_t i = 0; i < slots_.size(); ++i) {
    RowSlot& slot = *slots_[i];
    const int index = first + static_cast<int>(i);
    if (static_cast<int>(i) >= needed || index >= n) {
      Place(slot, gfx::Rect{});
      slot.SetIsHitTestVisible(false);
      continue;
    }
    slot.SetIsHitTestVisible(true);
    const auto row = static_cast<std::size_t>(index);
    const auto rowTop = static_cast<float>(padding_ + offsets_[row] - scroll);
    Place(slot,
          gfx::Rect::FromXYWH(hb.Left + padding_, hb.Top + rowTop, hb.Width() - 2 * padding_, heights_[row]));
    if (slot.Index == index && slot.Generation == generation_) continue;
    slot.Index = index;
    slot.Generation = generation_;
    if (slot.Content()) templateInUse_->Bind()(*slot.Content(), items_[row], index);
  }
  host.UiElement::Layout();
}

void ListView::OnSlotClicked(int index) {
  SetSelectedIndex(index);
  if (activateOnClick_ && index >= 0) ItemInvoked.Invoke(index);
}

std::vector<int> ListView::VisibleIndexes() const {
  std::vector<int> indexes;
  for (const auto& slot : slots_) indexes.push_back(slot->IsHitTestVisible() ? slot->Index : -1);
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
