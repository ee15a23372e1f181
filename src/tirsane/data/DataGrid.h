#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Event.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/DataGridFilter.h"
#include "tirsane/data/DataGridView.h"
#include "tirsane/data/Item.h"
#include "tirsane/data/SortDirection.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

class TextBlock;

// The toolkit's table of records. It shows a caller-owned list of items through columns, keeps a view
// (the items shown after the column filters and the sort), one selected item (what the page reads) and
// a separate ticked set (what a bulk action applies to). Selection and ticks follow items by identity,
// and hold the items so that an identity cannot be reused while it is remembered. Only the rows in
// view have elements; the body draws the cell texts straight from the columns' selectors.
class DataGrid : public Panel {
 public:
  using ItemPredicate = std::function<bool(const Item& item)>;
  using ColumnList = std::vector<std::shared_ptr<DataGridColumn>>;
  using MillisecondClock = std::function<std::int64_t()>;

  class BodyPanel;
  class RowElement;
  class HeaderRow;
  class FilterPopup;
  class ColumnChooserPopup;

  DataGrid();
  ~DataGrid() override;

  // The grid never changes or observes the list: fill it, then call Refresh.
  std::vector<Item>& Items() {
    CheckDrawThread();
    return items_;
  }
  const std::vector<Item>& Items() const { return items_; }
  // Structural changes show at the next layout.
  ColumnList& Columns() {
    CheckDrawThread();
    return columns_;
  }
  const ColumnList& Columns() const { return columns_; }
  const std::optional<std::string>& EmptyMessage() const { return emptyMessage_; }
  void SetEmptyMessage(std::optional<std::string> value) { Assign(emptyMessage_, std::move(value)); }
  // Shown when the grid's own filters hide every item; falls back to EmptyMessage.
  const std::optional<std::string>& FilteredEmptyMessage() const { return filteredEmptyMessage_; }
  void SetFilteredEmptyMessage(std::optional<std::string> value) {
    Assign(filteredEmptyMessage_, std::move(value));
  }
  // The empty-state sentence due now; null while some row shows.
  std::optional<std::string> ShownEmptyMessage() const;
  float RowHeight() const { return rowHeight_; }
  void SetRowHeight(float value) { Assign(rowHeight_, value); }
  float HeaderHeight() const { return headerHeight_; }
  void SetHeaderHeight(float value) { Assign(headerHeight_, value); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  // Rows realised beyond the viewport at each end.
  int Overscan() const { return overscan_; }
  void SetOverscan(int value) { Assign(overscan_, value); }
  float ScrollSpeed() const { return scrollSpeed_; }
  void SetScrollSpeed(float value) { Assign(scrollSpeed_, value); }
  const Item& SelectedItem() const { return selected_; }
  // A new item raises SelectionChanged and scrolls its row into view.
  void SetSelectedItem(Item value);
  const std::optional<std::string>& SortColumnId() const { return sortColumnId_; }
  tirsane::SortDirection SortDirection() const { return sortDirection_; }
  // Off: no funnels, no filter popups, and no filter applies.
  bool CanFilter() const { return canFilter_; }
  void SetCanFilter(bool value) { Assign(canFilter_, value); }
  bool ShowColumnChooser() const { return showColumnChooser_; }
  void SetShowColumnChooser(bool value) { Assign(showColumnChooser_, value); }
  // A 32-pixel tick column before the columns.
  bool CanTick() const { return canTick_; }
  void SetCanTick(bool value) { Assign(canTick_, value); }
  // Which rows may be ticked; null: every row.
  const ItemPredicate& CanTickItem() const { return canTickItem_; }
  void SetCanTickItem(ItemPredicate value);
  // Transient: no saved grid state holds them.
  const std::vector<DataGridFilter>& Filters() const { return filters_; }

  // Raised with the new selected item (null for none).
  base::Event<Item> SelectionChanged;
  // A double click on a row.
  base::Event<Item> RowActivated;
  base::Event<> TicksChanged;
  // The user changed what a host may save: the sort, a column's width or visibility.
  base::Event<> StateChanged;
  base::Event<> FiltersChanged;

  // Rebuilds the view after Items changed and drops a selection that left Items.
  void Refresh();
  // Filters and sorts; leaves the selection alone.
  void RebuildView();
  // Scrolls the least distance that shows the item's row; its view row, or -1.
  int ScrollIntoView(const Item& item);
  int ViewIndexOf(const Item& item);
  std::vector<Item> VisibleItems() const;
  int ShownRowCount() const;
  // The item of a view row; null outside the view.
  Item ItemAtRow(int row) const;

  // Replaces the column's filter; an empty text removes it. Always raises FiltersChanged.
  void SetFilter(std::string_view columnId, DataGridFilterOperator op, std::string_view text);
  std::optional<DataGridFilter> GetFilter(std::string_view columnId) const;
  void ClearFilter(std::string_view columnId);
  // Without `force`, the sort in place already is left alone.
  void ApplySort(std::optional<std::string> columnId, tirsane::SortDirection direction, bool notify,
                 bool force);
  // Ascending, then descending, then ascending again; inert for a column that cannot sort.
  void HeaderSortClick(const DataGridColumn& column);

  bool IsTicked(const Item& item) const;
  bool MayTick(const Item& item) const { return !canTickItem_ || canTickItem_(item); }
  void SetTicked(const Item& item, bool ticked);
  void TickAllVisible();
  void ClearTicks();
  // Clears every tick when every tickable shown row is ticked, else ticks them all.
  void ToggleHeaderTick();
  bool AllVisibleTicked() const;
  bool AnyVisibleTicked() const;
  // The ticked items still in Items, in Items order.
  std::vector<Item> TickedItems() const;

  // Nothing while a popup of this grid is open or before the grid's first frame.
  void OpenFilterPopup(const std::shared_ptr<DataGridColumn>& column);
  void OpenColumnChooser();
  bool IsPopupOpen() const { return popupOpen_; }

  // Layout results the header and rows share, kept from the last layout pass.
  const std::vector<std::shared_ptr<DataGridColumn>>& VisibleColumns() const { return visibleColumns_; }
  const std::vector<float>& ColumnWidths() const { return widths_; }
  const std::vector<float>& ColumnOffsets() const { return offsets_; }
  float TickWidth() const { return tickWidth_; }
  float ContentWidth() const { return contentWidth_; }
  float BodyWidth() const { return bodyWidth_; }
  float ViewportHeight() const { return viewportHeight_; }
  // In double precision: at millions of rows a float offset would land rows tens of pixels apart.
  double VerticalOffset() const { return verticalOffset_; }
  // The shown rows' whole height, exact at any count.
  double ContentHeight() const { return static_cast<double>(ShownRowCount()) * rowHeight_; }
  float HorizontalOffset() const { return horizontalOffset_; }
  bool NeedsHorizontalBar() const { return needsHorizontalBar_; }
  bool HasVerticalBar() const;
  gfx::Rect VBarRegion() const;
  gfx::Rect HBarRegion() const;
  // Bumped by every rebuild, Refresh and column visibility toggle; rows rebind when it moves.
  std::uint64_t ViewVersion() const { return viewVersion_; }
  void BumpViewVersion();

  void Layout() override;
  void Draw(gfx::Canvas& canvas) override;
  void OnDraw(gfx::Canvas& canvas) override;
  UiElement* FindElementAt(gfx::Point point) override;
  UiElement* FindFocusableAt(gfx::Point point) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerMove(const PointerEvent& e) override;
  using UiElement::OnScroll;
  bool OnScroll(float deltaY, float deltaX) override;
  // A sideways delta, or Shift with the wheel, scrolls the columns; the rest scrolls the rows.
  bool OnScroll(float deltaY, float deltaX, KeyModifiers modifiers) override;
  bool OnKeyDown(const KeyEvent& e) override;
  bool DrawsOwnFocus() const override { return true; }
  gfx::Color ResolveBackground(const ColorTokens& colors) const override;

 private:
  friend class DataGridTestAccess;

  struct TickSummary {
    std::uint64_t TicksVersion = 0;
    std::uint64_t ViewVersion = 0;
    std::uint64_t PredicateVersion = 0;
    std::size_t ItemCount = 0;
    bool AllVisible = false;
    bool AnyVisible = false;
    std::vector<Item> Ticked;
  };
  struct ThumbDrag {
    bool Active = false;
    float Grab = 0;
  };

  void TicksMoved();
  const TickSummary& Summary() const;
  void LayoutRows(float bodyTop);
  void DragVertical(float y);
  void DragHorizontal(float x);
  void DrawThumbs(gfx::Canvas& canvas);
  std::int64_t NowMilliseconds() const;
  void OpenPopup(const std::shared_ptr<UiElement>& popup);

  std::vector<Item> items_;
  ColumnList columns_;
  std::optional<std::string> emptyMessage_;
  std::optional<std::string> filteredEmptyMessage_;
  float rowHeight_ = 30;
  float headerHeight_ = 34;
  float fontSize_ = 13;
  int overscan_ = 2;
  float scrollSpeed_ = 40;
  Item selected_;
  std::optional<std::string> sortColumnId_;
  tirsane::SortDirection sortDirection_ = tirsane::SortDirection::Ascending;
  bool canFilter_ = true;
  bool showColumnChooser_ = true;
  bool canTick_ = false;
  ItemPredicate canTickItem_;
  std::vector<DataGridFilter> filters_;

  DataGridView viewBuilder_;
  // Null: every item in source order.
  std::optional<std::vector<int>> view_;
  std::uint64_t viewVersion_ = 0;
  std::int64_t rebuiltCount_ = -1;
  int selectedIndexCache_ = -1;
  bool selectedIndexValid_ = false;
  // Keyed by identity; the value keeps the item alive until ClearTicks.
  std::unordered_map<const void*, Item> ticked_;
  std::uint64_t ticksVersion_ = 0;
  std::uint64_t predicateVersion_ = 0;
  // The header and the foot strip read the tick answers every frame; a walk of every row is too slow
  // for that at tens of thousands of rows, so the answers are kept until the ticks or the view move.
  mutable std::optional<TickSummary> summary_;

  std::vector<std::shared_ptr<DataGridColumn>> visibleColumns_;
  std::vector<float> widths_;
  std::vector<float> offsets_;
  float tickWidth_ = 0;
  float bodyWidth_ = 0;
  float contentWidth_ = 0;
  bool needsHorizontalBar_ = false;
  float viewportHeight_ = 0;
  double verticalOffset_ = 0;
  float horizontalOffset_ = 0;
  bool popupOpen_ = false;
  ThumbDrag verticalDrag_;
  ThumbDrag horizontalDrag_;

  std::shared_ptr<BodyPanel> body_;
  std::shared_ptr<HeaderRow> header_;
  std::shared_ptr<TextBlock> emptyText_;
  std::vector<std::shared_ptr<RowElement>> rows_;
  MillisecondClock clock_;
  // Fonts of the frame being drawn, made once for every row.
  gfx::Font rowFont_;
  gfx::Font monoFont_;
};

}  // namespace tirsane
