#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tirsane/controls/StatusTone.h"
#include "tirsane/data/Item.h"
#include "tirsane/data/ItemTemplate.h"
#include "tirsane/gfx/TextAlign.h"
#include "tirsane/layout/GridLength.h"

namespace tirsane {

// One column of a data grid. A plain description the grid reads at every layout; the grid writes only
// Width (a drag-resize makes it a pixel length) and Visible (the column menu and the chooser).
class DataGridColumn {
 public:
  using TextSelector = std::function<std::optional<std::string>(const Item& item)>;
  // Negative, zero or positive as the first item sorts before, with or after the second.
  using ItemComparer = std::function<int(const Item& a, const Item& b)>;
  using ToneFunction = std::function<std::optional<StatusTone>(const Item& item)>;

  DataGridColumn() = default;
  explicit DataGridColumn(std::string id, std::string header = {}, TextSelector valueSelector = {})
      : Id(std::move(id)), Header(std::move(header)), ValueSelector(std::move(valueSelector)) {}

  // What sorting, filters and saved grid state name the column by; never shown.
  std::string Id;
  // Empty: the Id stands in for it in the column menu, the chooser and the filter popup.
  std::string Header;
  GridLength Width = GridLength::Star(1);
  // Every resolved width and every drag-resize stops here.
  float MinWidth = 60;
  bool Visible = true;
  // The cell's text; without one the column shows no fast-path text and sorts by the item's text form.
  TextSelector ValueSelector;
  // Null sorts by the cell texts, ordinal and case-insensitive.
  ItemComparer Comparer;
  bool CanSort = true;
  bool CanFilter = true;
  bool CanHide = true;
  // A cell element per row, recycled with the row; null draws the ValueSelector's text.
  std::shared_ptr<const ItemTemplate> CellTemplate;
  gfx::TextAlign TextAlign = gfx::TextAlign::Left;
  // Identifiers, codes and amounts read better in the fixed-width face.
  bool Mono = false;
  // Colours the dot when Dot is on, else the text.
  ToneFunction ToneSelector;
  bool Dot = false;

  // The Header, or the Id when the header is empty.
  const std::string& Title() const { return Header.empty() ? Id : Header; }
};

}  // namespace tirsane
