/*
 * Runs the grid on three layers of state: the caller's items, the view of row-to-item indexes
 * built from filters and sort, and the layout results that drawing, hit tests and scrolling read.
 * A change of filter or sort rebuilds the view and raises a view version, which makes cached
 * answers stale and has row elements bind again at the next layout. Layout resolves the columns
 * first, then the viewport height, then clamps the scroll offsets, and last places a reused pool
 * of row elements. Scrolling and thumb drags move just the offsets, using sizes kept from the last
 * layout.
 */
#include "tirsane/data/DataGrid.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/detail/ListChrome.h"
#include "tirsane/data/DataGridBodyPanel.h"
#include "tirsane/data/DataGridColumnChooserPopup.h"
#include "tirsane/data/DataGridFilterPopup.h"
#include "tirsane/data/DataGridGeometry.h"
#include "tirsane/data/DataGridHeaderRow.h"
#include "tirsane/data/DataGridRowElement.h"
#include "tirsane/data/DataGridView.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/layout/ScrollBarMath.h"
#include "tirsane/scene/Key.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

using Geometry = DataGridGeometry;

DataGrid::DataGrid() {
  SetIsFocusable(true);
  SetCornerRadius(8);
  body_ = std::make_shared<BodyPanel>();
  header_ = std::make_shared<HeaderRow>(*this);
  emptyText_ = std::make_shared<TextBlock>();
  emptyText_->SetFontSize(12.5f);
  emptyText_->SetIsHitTestVisible(false);
  AddChild(body_);
  AddChild(header_);
  AddChild(emptyText_);
  // Steady time rather than wall time, so a change of the system clock cannot stretch or shrink an
  // interval measured with it. The values mean nothing as dates.
  clock_ = [] {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  };
}

// The header and the rows are built with a reference to this grid, so they are detached before its
// members go.
DataGrid::~DataGrid() {
  // The scene may hold a row or the header a moment longer (hover, capture).
  header_->Detach();
  for (const auto& row : rows_) row->Detach();
}

// --- Items, view and selection ---

int DataGrid::ShownRowCount() const {
  // While a view exists its size counts, so editing items_ does not change this number until the
  // next rebuild.
  return static_cast<int>(view_ ? view_->size() : items_.size());
}

// Checks the range twice because the caller may have shortened items_ since the view was built.
// With a view of {0, 3} and items cut to two, row 1 leads to index 3 and gives a null item instead
// of reading past the end.
Item DataGrid::ItemAtRow(int row) const {
  if (row < 0 || row >= ShownRowCount()) return {};
  const int index = view_ ? (*view_)[static_cast<std::size_t>(row)] : row;
  if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return {};
  return items_[static_cast<std::size_t>(index)];
}

std::vector<Item> DataGrid::VisibleItems() const {
  std::vector<Item> shown;
  const int rows = ShownRowCount();
  shown.reserve(static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r) shown.push_back(ItemAtRow(r));
  return shown;
}

// The filtered message needs items that exist but do not show; an empty list goes straight to the
// general one. With no message set the result is null as well, so null alone does not prove that
// rows are showing.
std::optional<std::string> DataGrid::ShownEmptyMessage() const {
  if (ShownRowCount() > 0) return std::nullopt;
  if (!items_.empty() && filteredEmptyMessage_) return filteredEmptyMessage_;
  return emptyMessage_;
}

void DataGrid::RebuildView() {
  CheckDrawThread();
  // Layout compares this count with items_ to catch a list that grew or shrank without a Refresh.
  // It is taken on every rebuild, whatever caused it.
  rebuiltCount_ = static_cast<std::int64_t>(items_.size());
  view_ = viewBuilder_.Build(items_, columns_, filters_, canFilter_, sortColumnId_, sortDirection_);
  BumpViewVersion();
}

// Raising the version outdates the bound rows and the kept tick summary. The selected item's row
// has to be searched again too, as it may have moved.
void DataGrid::BumpViewVersion() {
  CheckDrawThread();
  ++viewVersion_;
  selectedIndexValid_ = false;
}

// Call this after editing the list. Ticks are left as they are: an item that has gone stays in
// ticked_ but no longer appears in TickedItems.
void DataGrid::Refresh() {
  CheckDrawThread();
  RebuildView();
  if (!selected_.IsNull()) {
    const bool present = std::find(items_.begin(), items_.end(), selected_) != items_.end();
    if (!present) {
      selected_ = Item();
      SelectionChanged.Invoke(selected_);
    }
  }
  BumpViewVersion();
}

// The cached row is dropped before the event, so a handler that asks for the row of the new item
// gets a fresh search. Scrolling comes after the event and uses selected_, so it follows a
// selection the handler itself has changed.
void DataGrid::SetSelectedItem(Item value) {
  CheckDrawThread();
  if (value == selected_) return;
  selected_ = std::move(value);
  selectedIndexValid_ = false;
  SelectionChanged.Invoke(selected_);
  if (!selected_.IsNull()) ScrollIntoView(selected_);
}

// A linear search over the shown rows, remembered for the selected item alone. A miss is
// remembered too: a selected item hidden by a filter gives -1 without another walk until the view
// or the selection changes.
int DataGrid::ViewIndexOf(const Item& item) {
  CheckDrawThread();
  if (item.IsNull()) return -1;
  const bool isSelected = item == selected_;
  if (isSelected && selectedIndexValid_) return selectedIndexCache_;
  int found = -1;
  const int rows = ShownRowCount();
  for (int r = 0; r < rows; ++r) {
    const int index = view_ ? (*view_)[static_cast<std::size_t>(r)] : r;
    if (items_[static_cast<std::size_t>(index)] == item) {
      found = r;
      break;
    }
  }
  if (isSelected) {
    selectedIndexCache_ = found;
    selectedIndexValid_ = true;
  }
  return found;
}

int DataGrid::ScrollIntoView(const Item& item) {
  CheckDrawThread();
  const int row = ViewIndexOf(item);
  // Before the first layout the viewport height is 0, so the row is still reported but nothing
  // scrolls. The negated test also turns away NaN.
  if (row < 0 || !(viewportHeight_ > 0)) return row < 0 ? -1 : row;
  // A row above the view is put at its top edge, one below at its bottom edge, and one fully in
  // view moves nothing. With rows of 30, a viewport of 300 and offset 0, row 12 spans 360 to 390,
  // so the offset becomes 90.
  const double top = static_cast<double>(row) * rowHeight_;
  if (verticalOffset_ > top) {
    verticalOffset_ = top;
  } else if (top + rowHeight_ > verticalOffset_ + viewportHeight_) {
    verticalOffset_ = top + rowHeight_ - viewportHeight_;
  }
  return row;
}

// --- Filters and sort ---

void DataGrid::SetFilter(std::string_view columnId, DataGridFilterOperator op, std::string_view text) {
  CheckDrawThread();
  // Erasing first keeps at most one filter per column from this path; a replaced filter moves to
  // the end of the list.
  std::erase_if(filters_, [&](const DataGridFilter& f) { return f.ColumnId == columnId; });
  if (!text.empty()) filters_.push_back({std::string(columnId), std::string(text), op});
  RebuildView();
  FiltersChanged.Invoke();
}

std::optional<DataGridFilter> DataGrid::GetFilter(std::string_view columnId) const {
  for (const DataGridFilter& filter : filters_) {
    if (filter.ColumnId == columnId) return filter;
  }
  return std::nullopt;
}

// Unlike SetFilter with an empty text, this neither rebuilds nor raises the event when the column
// had no filter.
void DataGrid::ClearFilter(std::string_view columnId) {
  CheckDrawThread();
  if (std::erase_if(filters_, [&](const DataGridFilter& f) { return f.ColumnId == columnId; }) == 0) return;
  RebuildView();
  FiltersChanged.Invoke();
}

void DataGrid::ApplySort(std::optional<std::string> columnId, tirsane::SortDirection direction, bool notify,
                         bool force) {
  CheckDrawThread();
  if (!force && columnId == sortColumnId_ && direction == sortDirection_) return;
  sortColumnId_ = std::move(columnId);
  sortDirection_ = direction;
  RebuildView();
  // The event comes after the rebuild, so a handler reads the new order. A host putting back a
  // saved sort can pass notify as false to avoid being told of its own change.
  if (notify) StateChanged.Invoke();
}

void DataGrid::HeaderSortClick(const DataGridColumn& column) {
  CheckDrawThread();
  if (!column.CanSort) return;
  // With no sort set, sortColumnId_ is null and equals no id, so the first click gives ascending.
  // Clicking a different column also starts at ascending, whatever the direction was before.
  const bool flip = sortColumnId_ == column.Id && sortDirection_ == tirsane::SortDirection::Ascending;
  ApplySort(column.Id, flip ? tirsane::SortDirection::Descending : tirsane::SortDirection::Ascending, true,
            true);
}

// --- Ticks ---

void DataGrid::SetCanTickItem(ItemPredicate value) {
  CheckDrawThread();
  canTickItem_ = std::move(value);
  ++predicateVersion_;
}

void DataGrid::TicksMoved() {
  ++ticksVersion_;
  TicksChanged.Invoke();
}

bool DataGrid::IsTicked(const Item& item) const {
  return !item.IsNull() && ticked_.contains(item.Identity());
}

// The predicate is asked only when ticking, so an item that may no longer be ticked can still be
// unticked. Ticking a ticked item or unticking an unticked one changes nothing and raises no
// event.
void DataGrid::SetTicked(const Item& item, bool ticked) {
  CheckDrawThread();
  if (item.IsNull()) return;
  if (ticked) {
    if (!MayTick(item)) return;
    if (!ticked_.emplace(item.Identity(), item).second) return;
  } else if (ticked_.erase(item.Identity()) == 0) {
    return;
  }
  TicksMoved();
}

// Adds to the ticks already there, including those on rows hidden by a filter. The event is raised
// once for the whole batch, and not at all when nothing was added.
void DataGrid::TickAllVisible() {
  CheckDrawThread();
  bool added = false;
  const int rows = ShownRowCount();
  for (int r = 0; r < rows; ++r) {
    Item item = ItemAtRow(r);
    if (item.IsNull() || !MayTick(item)) continue;
    added |= ticked_.emplace(item.Identity(), item).second;
  }
  if (added) TicksMoved();
}

void DataGrid::ClearTicks() {
  CheckDrawThread();
  if (ticked_.empty()) return;
  ticked_.clear();
  TicksMoved();
}

// The clearing branch removes ticks on hidden rows as well, not just the shown ones. If ten rows
// show, eight may be ticked and those eight are, the next click clears; with seven ticked it adds
// the eighth.
void DataGrid::ToggleHeaderTick() {
  CheckDrawThread();
  if (ShownRowCount() > 0 && AllVisibleTicked()) {
    ClearTicks();
  } else {
    TickAllVisible();
  }
}

// The answers are good while the three versions and the item count match. The count catches items
// added or removed before a Refresh. The returned reference points into summary_, so a later call
// that recomputes replaces what it shows.
const DataGrid::TickSummary& DataGrid::Summary() const {
  if (summary_ && summary_->TicksVersion == ticksVersion_ && summary_->ViewVersion == viewVersion_ &&
      summary_->PredicateVersion == predicateVersion_ && summary_->ItemCount == items_.size()) {
    return *summary_;
  }
  TickSummary summary{ticksVersion_, viewVersion_, predicateVersion_, items_.size()};
  // With no ticks the defaults are already the answer, so neither the rows nor the items are
  // walked.
  if (!ticked_.empty()) {
    // Without this flag a view in which no row may be ticked would count as fully ticked. Rows
    // that may not be ticked do not hold AllVisible back, yet an existing tick on one still sets
    // AnyVisible.
    bool anyTickable = false;
    bool allTicked = true;
    const int rows = ShownRowCount();
    for (int r = 0; r < rows; ++r) {
      Item item = ItemAtRow(r);
      const bool isTicked = IsTicked(item);
      summary.AnyVisible |= isTicked;
      if (!MayTick(item)) continue;
      anyTickable = true;
      allTicked &= isTicked;
    }
    summary.AllVisible = anyTickable && allTicked;
    // Walking items_ rather than the map gives source order and includes ticked items that a
    // filter hides.
    for (const Item& item : items_) {
      if (IsTicked(item)) summary.Ticked.push_back(item);
    }
  }
  summary_ = std::move(summary);
  return *summary_;
}

bool DataGrid::AllVisibleTicked() const {
  return Summary().AllVisible;
}

bool DataGrid::AnyVisibleTicked() const {
  return Summary().AnyVisible;
}

std::vector<Item> DataGrid::TickedItems() const {
  return Summary().Ticked;
}

// --- Keys ---

bool DataGrid::OnKeyDown(const KeyEvent& e) {
  // Escape works in steps: the first press clears the ticks, the next the selection, and one with
  // nothing left to clear is reported as unhandled. It comes before the row count test, so it also
  // works while no row shows.
  if (e.Key == Key::Escape) {
    if (!ticked_.empty()) {
      ClearTicks();
      return true;
    }
    if (!selected_.IsNull()) {
      SetSelectedItem(Item());
      return true;
    }
    return false;
  }
  const int rows = ShownRowCount();
  if (rows == 0) return false;
  // A selected item outside the view also gives -1, so Up then starts from the last row and Down
  // from the first, just as with no selection.
  const int current = selected_.IsNull() ? -1 : ViewIndexOf(selected_);
  const int last = rows - 1;
  int target = 0;
  switch (e.Key) {
    case Key::Up:
      target = current < 0 ? last : std::max(0, current - 1);
      break;
    case Key::Down:
      target = current < 0 ? 0 : std::min(last, current + 1);
      break;
    case Key::Home:
      target = 0;
      break;
    case Key::End:
      target = last;
      break;
    default:
      return false;
  }
  SetSelectedItem(ItemAtRow(target));
  return true;
}

// --- Layout ---

bool DataGrid::HasVerticalBar() const {
  return viewportHeight_ < ContentHeight();
}

gfx::Rect DataGrid::VBarRegion() const {
  const gfx::Rect& b = Bounds();
  const float top = b.Top + headerHeight_;
  return gfx::Rect::FromLTRB(b.Right - Geometry::kBarStrip, top, b.Right, top + viewportHeight_);
}

// Stops one strip short of the right edge, so the corner below the vertical bar belongs to neither
// bar.
gfx::Rect DataGrid::HBarRegion() const {
  const gfx::Rect& b = Bounds();
  return gfx::Rect::FromLTRB(b.Left, b.Bottom - Geometry::kBarStrip, b.Right - Geometry::kBarStrip, b.Bottom);
}

void DataGrid::Layout() {
  const gfx::Rect b = Bounds();
  // A negative rebuiltCount_ means no view was ever built, and the items then show in source order
  // without one. Swapping items while the count stays the same is not noticed here and needs a
  // Refresh.
  if (rebuiltCount_ >= 0 && rebuiltCount_ != static_cast<std::int64_t>(items_.size())) RebuildView();

  // Null columns and those switched off are skipped. Both lists receive the rest in the same
  // order, so an index into one fits the other.
  visibleColumns_.clear();
  std::vector<const DataGridColumn*> visible;
  for (const auto& column : columns_) {
    if (!column || !column->Visible) continue;
    visibleColumns_.push_back(column);
    visible.push_back(column.get());
  }
  // The strip for the vertical bar is taken off whether or not the bar shows. Column widths
  // therefore do not shift when it comes or goes, and can be resolved before the viewport height
  // is known.
  bodyWidth_ = b.Width() - Geometry::kBarStrip;
  tickWidth_ = canTick_ ? Geometry::kTickWidth : 0;
  Geometry::ColumnLayout columns = Geometry::ResolveColumns(visible, bodyWidth_, tickWidth_);
  widths_ = std::move(columns.Widths);
  offsets_ = std::move(columns.Offsets);
  contentWidth_ = columns.ContentWidth;
  needsHorizontalBar_ = columns.NeedsHorizontalBar;
  // The chooser sits over the header's right end: scrolled all the way, the last column stops short of it.
  if (showColumnChooser_ && needsHorizontalBar_)
    contentWidth_ += Geometry::kChooserRoom - Geometry::kBarStrip;
  // Depends on the horizontal bar, so the columns must be resolved first. A height of 400 with a
  // header of 34 and no bar leaves 366; a grid shorter than its header gets 0, not a negative
  // height.
  viewportHeight_ =
      std::max(0.0f, b.Height() - headerHeight_ - (needsHorizontalBar_ ? Geometry::kBarStrip : 0.0f));

  // Fewer rows or a larger viewport can leave an old offset past the end, so both are pulled back
  // before any row is placed.
  verticalOffset_ = std::clamp(verticalOffset_, 0.0, std::max(0.0, ContentHeight() - viewportHeight_));
  horizontalOffset_ = std::clamp(horizontalOffset_, 0.0f, std::max(0.0f, contentWidth_ - bodyWidth_));
  // These tests come after the clamps because std::clamp returns NaN unchanged: both of its
  // comparisons are false.
  if (!std::isfinite(verticalOffset_)) verticalOffset_ = 0;
  if (!std::isfinite(horizontalOffset_)) horizontalOffset_ = 0;

  const float bodyTop = b.Top + headerHeight_;
  Place(*header_, gfx::Rect::FromLTRB(b.Left, b.Top, b.Right, bodyTop));
  Place(*body_, gfx::Rect::FromLTRB(b.Left, bodyTop, b.Right, bodyTop + viewportHeight_));
  body_->SetGutter(HasVerticalBar() ? Geometry::kBarStrip : 0);

  std::optional<std::string> message = ShownEmptyMessage();
  if (message && !message->empty()) {
    if (emptyText_->Text() != *message) emptyText_->SetText(*message);
    Place(*emptyText_, gfx::Rect::FromXYWH(b.Left + 12, bodyTop + 12, std::max(0.0f, b.Width() - 24),
                                           std::max(0.0f, viewportHeight_ - 12)));
  } else {
    if (!emptyText_->Text().empty()) emptyText_->SetText(std::string());
    Place(*emptyText_, gfx::Rect{});
  }

  LayoutRows(bodyTop);
  UiElement::Layout();
}

void DataGrid::LayoutRows(float bodyTop) {
  const gfx::Rect& b = Bounds();
  const int rows = ShownRowCount();
  const Geometry::RowWindow window =
      Geometry::Rows(verticalOffset_, viewportHeight_, rowHeight_, overscan_, rows);
  // A row's place relative to the view is worked out in double precision, then is small enough for a
  // float to hold exactly: rows stay one row apart however far down the list.
  while (static_cast<int>(rows_.size()) < window.Count) {
    // The pool grows to the largest window needed so far and never shrinks here; scrolling hands
    // the same elements other rows.
    auto row = std::make_shared<RowElement>(*this);
    rows_.push_back(row);
    body_->AddChild(std::move(row));
  }
  const float rowWidth = std::max(contentWidth_, bodyWidth_);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    RowElement& element = *rows_[i];
    const int r = window.First + static_cast<int>(i);
    // Surplus elements are kept for a later, larger window, so they get an empty area and stop
    // taking hits meanwhile.
    if (static_cast<int>(i) >= window.Count || r >= rows) {
      Place(element, gfx::Rect{});
      element.SetIsHitTestVisible(false);
      continue;
    }
    element.SetIsHitTestVisible(true);
    Place(element, gfx::Rect::FromXYWH(
                       b.Left - horizontalOffset_,
                       bodyTop + static_cast<float>(static_cast<double>(r) * rowHeight_ - verticalOffset_),
                       rowWidth, rowHeight_));
    // Binding is skipped while the element still holds this row at this view version, so a small
    // scroll rebinds just the elements whose row changed. With a window starting at 10, slot 3
    // holds row 13; starting at 11 it must be bound to row 14.
    if (!element.IsBoundTo(r, viewVersion_)) {
      const int index = view_ ? (*view_)[static_cast<std::size_t>(r)] : r;
      element.Bind(r, viewVersion_, items_[static_cast<std::size_t>(index)], index);
    }
  }
}

// --- Scroll bars and pointer ---

void DataGrid::DragVertical(float y) {
  const double content = ContentHeight();
  const float track = viewportHeight_ - 2 * Geometry::kTrackInset;
  const float trackStart = Bounds().Top + headerHeight_ + Geometry::kTrackInset;
  // Only the thumb's length is used here; its new position follows from the pointer and the grab
  // distance.
  auto thumb = ScrollBarMath::Thumb(trackStart, track, viewportHeight_, static_cast<float>(content),
                                    static_cast<float>(verticalOffset_), Geometry::kMinimumThumb);
  verticalOffset_ =
      Geometry::DragOffset(y, verticalDrag_.Grab, trackStart, track, thumb.Length, content, viewportHeight_);
}

void DataGrid::DragHorizontal(float x) {
  const gfx::Rect& b = Bounds();
  // Pressing, dragging and drawing all compute the horizontal track with this same start and
  // length. Change them together, or the thumb drawn will not match the one being grabbed.
  const float track = b.Width() - 18;
  const float trackStart = b.Left + Geometry::kTrackInset;
  auto thumb = ScrollBarMath::Thumb(trackStart, track, bodyWidth_, contentWidth_, horizontalOffset_,
                                    Geometry::kMinimumThumb);
  horizontalOffset_ = static_cast<float>(Geometry::DragOffset(x, horizontalDrag_.Grab, trackStart, track,
                                                              thumb.Length, contentWidth_, bodyWidth_));
}

void DataGrid::OnPointerDown(const PointerEvent& e) {
  const gfx::Point p = e.Position;
  const gfx::Rect& b = Bounds();
  // Pressing the thumb keeps the distance to its start, so it does not jump; pressing the bare
  // track uses half the length, which centres the thumb on the pointer. For a thumb from 100 to
  // 140, a press at 110 gives 10 and one at 300 gives 20.
  auto grabFor = [](float at, const ScrollBarMath::ThumbSpan& thumb) {
    const bool onThumb = at >= thumb.Start && at <= thumb.Start + thumb.Length;
    return onThumb ? at - thumb.Start : thumb.Length / 2;
  };
  if (HasVerticalBar() && VBarRegion().Contains(p.X, p.Y)) {
    auto thumb = ScrollBarMath::Thumb(b.Top + headerHeight_ + Geometry::kTrackInset,
                                      viewportHeight_ - 2 * Geometry::kTrackInset, viewportHeight_,
                                      static_cast<float>(ContentHeight()),
                                      static_cast<float>(verticalOffset_), Geometry::kMinimumThumb);
    verticalDrag_ = {true, grabFor(p.Y, thumb)};
    DragVertical(p.Y);
  } else if (needsHorizontalBar_ && HBarRegion().Contains(p.X, p.Y)) {
    auto thumb = ScrollBarMath::Thumb(b.Left + Geometry::kTrackInset, b.Width() - 18, bodyWidth_,
                                      contentWidth_, horizontalOffset_, Geometry::kMinimumThumb);
    horizontalDrag_ = {true, grabFor(p.X, thumb)};
    DragHorizontal(p.X);
  }
}

void DataGrid::OnPointerMove(const PointerEvent& e) {
  if (verticalDrag_.Active) {
    DragVertical(e.Position.Y);
  } else if (horizontalDrag_.Active) {
    DragHorizontal(e.Position.X);
  }
}

void DataGrid::OnPointerUp(const PointerEvent&) {
  verticalDrag_ = {};
  horizontalDrag_ = {};
}

bool DataGrid::OnScroll(float deltaY, float) {
  const double content = ContentHeight();
  // Also guarantees that the upper bound of the clamp below is above zero. Once past this test the
  // scroll counts as handled, even if the offset already sits at its limit.
  if (viewportHeight_ >= content) return false;
  verticalOffset_ = std::clamp(verticalOffset_ - static_cast<double>(deltaY) * scrollSpeed_, 0.0,
                               content - viewportHeight_);
  return true;
}

bool DataGrid::OnScroll(float deltaY, float deltaX, KeyModifiers modifiers) {
  float across = std::isfinite(deltaX) ? deltaX : 0.0f;
  // Shift turns the wheel sideways only if there is no sideways delta already. The swap leaves
  // deltaY at 0, so the rows do not move as well.
  if (across == 0 && HasFlag(modifiers, KeyModifiers::Shift)) std::swap(across, deltaY);
  bool moved = false;
  const float max = contentWidth_ - bodyWidth_;
  if (across != 0 && max > 0) {
    horizontalOffset_ = std::clamp(horizontalOffset_ - across * static_cast<float>(scrollSpeed_), 0.0f, max);
    moved = true;
  }
  // The call stands before moved so that short-circuiting cannot skip the vertical scroll after a
  // sideways one.
  if (deltaY != 0 && std::isfinite(deltaY)) moved = OnScroll(deltaY, 0) || moved;
  return moved;
}

UiElement* DataGrid::FindElementAt(gfx::Point point) {
  if (!IsVisible() || !Bounds().Contains(point.X, point.Y)) return nullptr;
  // The grid claims points on a bar before its children are asked, as the body and rows extend
  // under the vertical strip. Presses there then reach OnPointerDown instead of selecting a row.
  const bool onBar = (HasVerticalBar() && VBarRegion().Contains(point.X, point.Y)) ||
                     (needsHorizontalBar_ && HBarRegion().Contains(point.X, point.Y));
  if (onBar) return IsHitTestVisible() ? this : nullptr;
  return UiElement::FindElementAt(point);
}

UiElement* DataGrid::FindFocusableAt(gfx::Point point) {
  // Rows can be wider than the grid and start left of it when scrolled sideways, so points outside
  // the bounds are refused before the search.
  if (!Bounds().Contains(point.X, point.Y)) return nullptr;
  return UiElement::FindFocusableAt(point);
}

// --- Popups ---

void DataGrid::OpenPopup(const std::shared_ptr<UiElement>& popup) {
  // The flag stays set until the close callback runs, which keeps a second popup from opening.
  // Scene() must not be null here; both callers test it first.
  popupOpen_ = true;
  std::weak_ptr<UiElement> alive = weak_from_this();
  Scene()->OpenPopup(
      popup,
      [this, alive] {
        CheckDrawThread();
        if (!alive.expired()) popupOpen_ = false;
      },
      true);
}

void DataGrid::OpenFilterPopup(const std::shared_ptr<DataGridColumn>& column) {
  CheckDrawThread();
  if (popupOpen_ || !Scene() || !column) return;
  OpenPopup(std::make_shared<FilterPopup>(*this, column));
}

void DataGrid::OpenColumnChooser() {
  CheckDrawThread();
  if (popupOpen_ || !Scene()) return;
  OpenPopup(std::make_shared<ColumnChooserPopup>(*this));
}

std::int64_t DataGrid::NowMilliseconds() const {
  return clock_();
}

// --- Drawing ---

gfx::Color DataGrid::ResolveBackground(const ColorTokens& colors) const {
  return detail::ListBackground(*this, Background(), colors);
}

void DataGrid::OnDraw(gfx::Canvas& canvas) {
  Panel::OnDraw(canvas);
}

void DataGrid::Draw(gfx::Canvas& canvas) {
  if (!IsVisible() || Bounds().IsEmpty()) return;
  const TypographyTokens& typography = Theme::Current()->Typography;
  // Set before any child draws, so the rows can share one font per frame. The fixed-pitch font is
  // renewed only while a visible column uses it and otherwise keeps its earlier value.
  rowFont_ = typography.Font(fontSize_);
  const bool anyMono = std::any_of(visibleColumns_.begin(), visibleColumns_.end(),
                                   [](const auto& column) { return column->Mono; });
  if (anyMono) monoFont_ = typography.FixedPitchFont(fontSize_);
  OnDraw(canvas);
  for (const auto& child : Children()) child->Draw(canvas);
  // Thumbs and border come after the children so that row backgrounds cannot cover them.
  DrawThumbs(canvas);
  detail::DrawListBorder(canvas, *this, CornerRadius());
}

// Recomputes each thumb from the current offsets, so nothing about its position is stored. The
// bars are 5 pixels thick, and the radius of 2.5 gives them fully round ends.
void DataGrid::DrawThumbs(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  const ColorTokens& colors = Theme::Current()->Colors;
  gfx::Paint paint;
  paint.IsAntialias = true;
  if (HasVerticalBar()) {
    const float top = b.Top + headerHeight_;
    auto thumb = ScrollBarMath::Thumb(
        top + Geometry::kTrackInset, viewportHeight_ - 2 * Geometry::kTrackInset, viewportHeight_,
        static_cast<float>(ContentHeight()), static_cast<float>(verticalOffset_), Geometry::kMinimumThumb);
    paint.Color = verticalDrag_.Active ? colors.TextMuted : colors.Border;
    canvas.DrawRoundRect(
        gfx::Rect::FromLTRB(b.Right - 8, thumb.Start, b.Right - 3, thumb.Start + thumb.Length), 2.5f, 2.5f,
        paint);
  }
  if (needsHorizontalBar_) {
    auto thumb = ScrollBarMath::Thumb(b.Left + Geometry::kTrackInset, b.Width() - 18, bodyWidth_,
                                      contentWidth_, horizontalOffset_, Geometry::kMinimumThumb);
    paint.Color = horizontalDrag_.Active ? colors.TextMuted : colors.Border;
    canvas.DrawRoundRect(
        gfx::Rect::FromLTRB(thumb.Start, b.Bottom - 8, thumb.Start + thumb.Length, b.Bottom - 3), 2.5f, 2.5f,
        paint);
  }
}

}  // namespace tirsane
