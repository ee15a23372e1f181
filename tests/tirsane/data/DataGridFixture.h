/*
 * Shared test data and scene for the data grid tests: a small shipment record wrapped in Item,
 * three columns that read it, and a grid placed in a control harness. Fill puts rows into the
 * grid, rebuilds its view and draws a frame. Cell and Header then turn that layout into points to
 * click, so they are meaningful only after a Fill or another frame.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tirsane/controls/ControlHarness.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/Item.h"

namespace tirsane::testing {

// A record of the kind module pages list.
struct Shipment {
  std::string Name;
  std::string Port;
  int Weight = 0;
  std::optional<std::string> ToString() const { return Name; }
};

// Each call makes a new item. The grid compares items by identity, so two calls with equal
// arguments give two different rows.
inline Item Ship(std::string name, std::string port = "", int weight = 0) {
  return Item(Shipment{std::move(name), std::move(port), weight});
}

// The result is dereferenced without a check, so the item must hold a Shipment. Names tests for
// null before it calls this.
inline const Shipment& Of(const Item& item) {
  return *item.As<Shipment>();
}

inline std::vector<std::string> Names(const std::vector<Item>& items) {
  std::vector<std::string> names;
  for (const Item& item : items) names.push_back(item.IsNull() ? "<null>" : Of(item).Name);
  return names;
}

inline std::shared_ptr<DataGridColumn> NameColumn() {
  return std::make_shared<DataGridColumn>("name", "Name", [](const Item& i) { return Of(i).Name; });
}
inline std::shared_ptr<DataGridColumn> PortColumn() {
  return std::make_shared<DataGridColumn>("port", "Port", [](const Item& i) { return Of(i).Port; });
}
inline std::shared_ptr<DataGridColumn> WeightColumn() {
  auto column = std::make_shared<DataGridColumn>("weight", "Weight",
                                                 [](const Item& i) { return std::to_string(Of(i).Weight); });
  // Compares numbers, so 5 sorts before 12, where the cell texts would sort the other way. The
  // difference must fit an int.
  column->Comparer = [](const Item& a, const Item& b) { return Of(a).Weight - Of(b).Weight; };
  column->TextAlign = gfx::TextAlign::Right;
  return column;
}

// A grid with name, port and weight columns in a window-sized scene.
struct GridScene {
  // The default height of 334 leaves a 300-pixel body under the 34-pixel header, which is ten rows
  // of 30.
  explicit GridScene(gfx::Rect bounds = gfx::Rect::FromXYWH(20, 20, 600, 334)) {
    grid = harness.Add<DataGrid>(bounds);
    grid->Columns() = {NameColumn(), PortColumn(), WeightColumn()};
  }
  void Fill(std::vector<Item> items) {
    grid->Items() = std::move(items);
    grid->Refresh();
    harness.Frame();
  }
  // The middle of a view row's cell in a visible column (-1: the tick column).
  gfx::Point Cell(int row, int column) const {
    const gfx::Rect& b = grid->Bounds();
    const float y = b.Top + grid->HeaderHeight() + (static_cast<float>(row) + 0.5f) * grid->RowHeight() -
                    grid->VerticalOffset();
    if (column < 0) return {b.Left + 16 - grid->HorizontalOffset(), y};
    const auto i = static_cast<std::size_t>(column);
    return {b.Left + grid->ColumnOffsets()[i] + grid->ColumnWidths()[i] / 2 - grid->HorizontalOffset(), y};
  }
  // A point in the header at x measured from the grid's left edge.
  gfx::Point Header(float x) const {
    return {grid->Bounds().Left + x, grid->Bounds().Top + grid->HeaderHeight() / 2};
  }

  // Declared before the grid, so it exists when the constructor body adds the grid to it.
  ControlHarness harness{800, 600};
  std::shared_ptr<DataGrid> grid;
};

}  // namespace tirsane::testing
