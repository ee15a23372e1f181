#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "tirsane/data/DataGrid.h"

namespace tirsane {

// One pooled row of a data grid, bound to one view row at a time. It draws the fast-path cells itself
// and keeps one template cell element per column that has a template.
class DataGrid::RowElement : public UiElement {
 public:
  explicit RowElement(DataGrid& grid) : grid_(&grid) {}
  // The scene may hold on to a row a moment past its grid (hover, capture).
  void Detach() { Assign(grid_, nullptr); }

  const Item& BoundItem() const { return item_; }
  int BoundRow() const { return row_; }
  bool IsBoundTo(int row, std::uint64_t version) const { return row_ == row && version_ == version; }
  // Shows the item and rebinds the template cells with its index in Items.
  void Bind(int row, std::uint64_t version, Item item, int index);

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnClick() override;
  bool OnContextRequested(const PointerEvent& e) override;

 private:
  void DrawCells(gfx::Canvas& canvas, bool enabled);

  DataGrid* grid_;
  Item item_;
  std::map<std::string, std::shared_ptr<UiElement>, std::less<>> cells_;
  int row_ = -1;
  std::optional<std::uint64_t> version_;
  // The row element's own, not the item's: a double click is two clicks on one element.
  std::optional<std::int64_t> lastClick_;
  bool pressInTick_ = false;
};

}  // namespace tirsane
