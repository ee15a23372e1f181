#include "tirsane/layout/WindowedStack.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "tirsane/layout/ListKeys.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/UiScene.h"

namespace tirsane {

using gfx::Rect;

WindowedStack::WindowedStack() : before_(std::make_shared<Panel>()), after_(std::make_shared<Panel>()) {
  SetOrientation(Orientation::Vertical);
}

void WindowedStack::SetSpareRows(std::ptrdiff_t spare, std::ptrdiff_t first) {
  CheckDrawThread();
  spareRows_ = std::max<std::ptrdiff_t>(1, spare);
  if (!laidOut_) windowRows_ = std::max<std::ptrdiff_t>(1, first);
}

double WindowedStack::ItemsHeight() const {
  return heights_.empty() ? 0.0 : offsets_.back() - Spacing();
}

double WindowedStack::ExtentHeight() const {
  return heights_.empty() ? 0.0 : ItemsHeight() + 2 * Padding();
}

void WindowedStack::SetItems(std::size_t count, HeightEstimate height, RowFactory build, KeyFunction key) {
  CheckDrawThread();
  // The row at the top of the view, by the key it was built with: the owner's items may be gone already.
  std::optional<std::string> anchorKey;
  std::ptrdiff_t anchor = 0;
  double anchorTop = 0;
  // A list scrolled to its very top stays there: what is added above shows.
  const ScrollView* scroller = Scroller();
  const bool atTop = scroller && scroller->ScrollOffset() <= 0.5;
  if (const std::optional<double> top = key && !atTop ? ViewTop() : std::nullopt) {
    anchor = IndexAt(*top);
    if (anchor >= windowStart_ && anchor < windowEnd_) {
      anchorKey = rowKeys_[static_cast<std::size_t>(anchor - windowStart_)];
      anchorTop = offsets_[static_cast<std::size_t>(anchor)];
    }
  }
  heights_.resize(count);
  for (std::size_t i = 0; i < count; ++i) heights_[i] = height ? std::max(0.0f, height(i)) : 0.0f;
  build_ = std::move(build);
  key_ = std::move(key);
  SumOffsets();
  std::ptrdiff_t start = windowStart_;
  // Over the viewport, the rows in view are known before any is laid out: build those and the spare.
  if (const std::optional<double> top = viewportPlacement_ && !anchorKey ? ViewTop() : std::nullopt) {
    const std::ptrdiff_t first = IndexAt(*top);
    const std::ptrdiff_t last = IndexAt(*top + Scroller()->ViewportHeight());
    windowRows_ = last - first + 1 + 2 * spareRows_;
    start = first - spareRows_;
  }
  if (anchorKey)
    if (const std::optional<std::size_t> moved = Find(*anchorKey, static_cast<std::size_t>(anchor))) {
      start += static_cast<std::ptrdiff_t>(*moved) - anchor;
      if (ScrollView* scroll = Scroller())
        scroll->SetScrollOffset(scroll->ScrollOffset() + offsets_[*moved] - anchorTop);
    }
  Build(start, false);
}

std::optional<std::size_t> WindowedStack::Find(const std::string& key, std::size_t near) const {
  if (!key_) return std::nullopt;
  const std::size_t count = heights_.size();
  // An edit moves the rows by a few places: look there before walking the list.
  const std::size_t reach = static_cast<std::size_t>(windowRows_);
  const std::size_t from = near > reach ? near - reach : 0;
  const std::size_t to = std::min(count, near + reach);
  for (std::size_t i = from; i < to; ++i)
    if (key_(i) == key) return i;
  for (std::size_t i = 0; i < count; ++i)
    if ((i < from || i >= to) && key_(i) == key) return i;
  return std::nullopt;
}

std::shared_ptr<UiElement> WindowedStack::RowOf(std::size_t index) const {
  const auto i = static_cast<std::ptrdiff_t>(index);
  // While the window is being built, its later rows are not there yet.
  if (i < windowStart_ || i >= windowEnd_ || static_cast<std::size_t>(i - windowStart_) >= rows_.size())
    return nullptr;
  return rows_[static_cast<std::size_t>(i - windowStart_)];
}

std::shared_ptr<UiElement> WindowedStack::BuildAround(std::size_t index) {
  CheckDrawThread();
  if (index >= heights_.size()) return nullptr;
  const auto i = static_cast<std::ptrdiff_t>(index);
  if (i < windowStart_ || i >= windowEnd_) Build(i - windowRows_ / 2, true);
  return RowOf(index);
}

std::optional<std::size_t> WindowedStack::IndexOf(const UiElement* element) const {
  while (element && element->Parent() != this) element = element->Parent();
  if (!element) return std::nullopt;
  for (std::size_t k = 0; k < rows_.size(); ++k)
    if (rows_[k].get() == element) return static_cast<std::size_t>(windowStart_) + k;
  return std::nullopt;
}

ScrollView* WindowedStack::Scroller() const {
  return dynamic_cast<ScrollView*>(Parent());
}

void WindowedStack::SumOffsets() {
  offsets_.resize(heights_.size() + 1);
  offsets_[0] = 0;
  for (std::size_t i = 0; i < heights_.size(); ++i) offsets_[i + 1] = offsets_[i] + heights_[i] + Spacing();
}

void WindowedStack::SizeSpacers() {
  const auto count = static_cast<std::size_t>(heights_.size());
  const auto start = static_cast<std::size_t>(windowStart_);
  const auto end = static_cast<std::size_t>(windowEnd_);
  // The stack puts its gap between a space and the row beside it as between two rows.
  const auto span = [&](std::size_t from, std::size_t to) {
    return static_cast<float>(std::max(0.0, offsets_[to] - offsets_[from] - Spacing()));
  };
  before_->SetBounds(Rect::FromXYWH(0, 0, 0, start > 0 ? span(0, start) : 0));
  after_->SetBounds(Rect::FromXYWH(0, 0, 0, end < count ? span(end, count) : 0));
}

void WindowedStack::Build(std::ptrdiff_t start, bool sameItems) {
  const auto count = static_cast<std::ptrdiff_t>(heights_.size());
  std::vector<std::shared_ptr<UiElement>> old = std::move(rows_);
  std::vector<std::string> oldKeys = std::move(rowKeys_);
  const std::ptrdiff_t oldStart = windowStart_;
  rows_.clear();
  rowKeys_.clear();
  laidOut_ = false;
  RemoveChild(before_.get());
  RemoveChild(after_.get());
  for (const auto& row : old) RemoveChild(row.get());

  windowStart_ = std::clamp<std::ptrdiff_t>(start, 0, std::max<std::ptrdiff_t>(0, count - windowRows_));
  windowEnd_ = std::min(count, windowStart_ + windowRows_);
  std::map<std::string, std::shared_ptr<UiElement>> byKey;
  if (!sameItems && key_)
    for (std::size_t k = 0; k < old.size(); ++k) byKey.emplace(oldKeys[k], old[k]);
  // Rows placed over the viewport need no space standing for the others.
  const bool spacers = !viewportPlacement_;
  if (spacers && windowStart_ > 0) AddChild(before_);
  for (std::ptrdiff_t i = windowStart_; i < windowEnd_; ++i) {
    const auto index = static_cast<std::size_t>(i);
    std::string key = key_ ? key_(index) : std::string();
    std::shared_ptr<UiElement> row;
    if (sameItems && i >= oldStart && i < oldStart + static_cast<std::ptrdiff_t>(old.size())) {
      row = old[static_cast<std::size_t>(i - oldStart)];
    } else {
      std::shared_ptr<UiElement> previous;
      if (auto found = byKey.find(key); found != byKey.end()) previous = found->second;
      if (build_) row = build_(index, std::move(previous));
      if (!row) {
        row = std::make_shared<Panel>();
        row->SetBounds(Rect::FromXYWH(0, 0, 0, heights_[index]));
      }
    }
    AddChild(row);
    rows_.push_back(std::move(row));
    rowKeys_.push_back(std::move(key));
  }
  if (spacers && windowEnd_ < count) AddChild(after_);
  SizeSpacers();
}

bool WindowedStack::Remeasure() {
  bool changed = false;
  if (viewportPlacement_) return false;
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    // Only a row laid out knows its height; one just built still has the estimate.
    if (!rows_[k]->PlacedThisFrame()) continue;
    const float height = rows_[k]->SizeRequest().Height;
    float& known = heights_[static_cast<std::size_t>(windowStart_) + k];
    if (std::fabs(height - known) <= 0.5f) continue;
    known = height;
    changed = true;
  }
  return changed;
}

const UiElement& WindowedStack::First() const {
  return windowStart_ > 0 ? static_cast<const UiElement&>(*before_) : *rows_.front();
}

std::ptrdiff_t WindowedStack::IndexAt(double y) const {
  const auto count = static_cast<std::ptrdiff_t>(heights_.size());
  const auto end = offsets_.begin() + count;
  const auto at = std::upper_bound(offsets_.begin(), end, y) - offsets_.begin() - 1;
  return std::clamp<std::ptrdiff_t>(at, 0, std::max<std::ptrdiff_t>(0, count - 1));
}

std::optional<double> WindowedStack::ViewTop() const {
  ScrollView* scroll = Scroller();
  if (viewportPlacement_)
    return scroll && scroll->ViewportHeight() > 0 ? std::optional(scroll->ScrollOffset() - Padding())
                                                  : std::nullopt;
  if (!scroll || !laidOut_ || scroll->ViewportHeight() <= 0) return std::nullopt;
  return scroll->ScrollOffset() - firstTop_;
}

void WindowedStack::Layout() {
  if (viewportPlacement_) {
    PlaceInViewport();
    return;
  }
  StackPanel::Layout();
  laidOut_ = !rows_.empty();
  if (laidOut_) firstTop_ = First().Bounds().Top - Bounds().Top;
}

void WindowedStack::PlaceInViewport() {
  // The view may have moved since the update, by a key or the owner: the rows follow it before they
  // are placed, so that every row in view is built.
  Follow();
  const Rect& b = Bounds();
  const double scroll = Scroller() ? Scroller()->ScrollOffset() : 0.0;
  const float pad = Padding();
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    const std::size_t index = static_cast<std::size_t>(windowStart_) + k;
    // Worked out in double precision, then made relative to the viewport, where a float is exact enough.
    const auto top = static_cast<float>(pad + offsets_[index] - scroll);
    Place(*rows_[k], Rect::FromXYWH(b.Left + pad, b.Top + top, b.Width() - 2 * pad, heights_[index]));
  }
  laidOut_ = !rows_.empty();
  firstTop_ = pad;
  UiElement::Layout();
}

void WindowedStack::ScrollToItem(std::size_t index) {
  CheckDrawThread();
  ScrollView* scroll = Scroller();
  const std::optional<double> viewTop = ViewTop();
  if (!scroll || !viewTop || index >= heights_.size()) return;
  const double top = (viewportPlacement_ ? Padding() : firstTop_) + offsets_[index];
  const double bottom = top + heights_[index];
  const double viewport = scroll->ViewportHeight();
  if (top < scroll->ScrollOffset())
    scroll->SetScrollOffset(top);
  else if (bottom > scroll->ScrollOffset() + viewport)
    scroll->SetScrollOffset(bottom - viewport);
}

bool WindowedStack::OnDescendantKeyDown(const KeyEvent& e) {
  UiScene* scene = Scene();
  if (!scene || e.Modifiers != KeyModifiers::None || heights_.empty())
    return StackPanel::OnDescendantKeyDown(e);
  // Only a row that is itself the focus stop moves it: a control inside a row keeps its own keys.
  const std::optional<std::size_t> at = IndexOf(scene->Focused());
  if (!at || RowOf(*at).get() != scene->Focused()) return StackPanel::OnDescendantKeyDown(e);
  const std::optional<int> target =
      detail::ListKeyTarget(e.Key, static_cast<int>(heights_.size()), static_cast<int>(*at));
  if (!target || *target < 0 || static_cast<std::size_t>(*target) >= heights_.size())
    return StackPanel::OnDescendantKeyDown(e);
  const auto index = static_cast<std::size_t>(*target);
  // Scrolled while the rows laid out last still tell where the items stand.
  ScrollToItem(index);
  const std::shared_ptr<UiElement> row = BuildAround(index);
  if (!row || !row->IsFocusable()) return false;
  // Laid out where the scroll put it, so that the focus ring's own scroll has nothing left to do.
  if (ScrollView* scroll = Scroller()) scroll->Layout();
  scene->SetFocusByKeyboard(row.get());
  return true;
}

void WindowedStack::Follow() {
  ScrollView* scroll = Scroller();
  const auto count = static_cast<std::ptrdiff_t>(heights_.size());
  const std::optional<double> viewTop = ViewTop();
  if (!viewTop) return;
  const float viewport = scroll->ViewportHeight();
  const double top = *viewTop;
  const std::ptrdiff_t first = IndexAt(top);
  const std::ptrdiff_t last = IndexAt(top + viewport);
  const std::ptrdiff_t wanted = last - first + 1 + 2 * spareRows_;
  const bool resized = wanted > windowRows_ || wanted + spareRows_ < windowRows_;
  if (resized) windowRows_ = wanted;
  if (windowStart_ == 0 && windowEnd_ == count) return;
  // The row the keyboard is on stays among the rows built, so that Tab always has the next one.
  std::optional<std::size_t> focused;
  if (UiScene* scene = Scene()) focused = IndexOf(scene->Focused());
  const std::ptrdiff_t margin = std::max<std::ptrdiff_t>(1, spareRows_ / 2);
  auto nearTheEdge = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
    return (windowStart_ > 0 && from < windowStart_ + margin) ||
           (windowEnd_ < count && to > windowEnd_ - margin);
  };
  std::ptrdiff_t start;
  if (resized || nearTheEdge(first, last))
    start = first - (windowRows_ - (last - first + 1)) / 2;
  else if (focused &&
           nearTheEdge(static_cast<std::ptrdiff_t>(*focused), static_cast<std::ptrdiff_t>(*focused)))
    start = static_cast<std::ptrdiff_t>(*focused) - windowRows_ / 2;
  else
    return;
  Build(start, true);
}

void WindowedStack::Update(float elapsedSeconds) {
  if (Remeasure()) {
    SumOffsets();
    SizeSpacers();
  }
  Follow();
  StackPanel::Update(elapsedSeconds);
}

}  // namespace tirsane
