#pragma once

#include <optional>
#include <vector>

#include "tirsane/layout/GridLength.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

// Places each child in the cell (or span of cells) its GridRow and GridColumn name, tracks sized in
// pixels, by weight or to their content. Invisible children keep their cells.
class Grid : public Panel {
 public:
  // Empty means one track over the whole content area.
  std::vector<GridLength>& Columns() {
    CheckDrawThread();
    return columns_;
  }
  const std::vector<GridLength>& Columns() const { return columns_; }
  void SetColumns(std::vector<GridLength> columns) { Assign(columns_, std::move(columns)); }
  std::vector<GridLength>& Rows() {
    CheckDrawThread();
    return rows_;
  }
  const std::vector<GridLength>& Rows() const { return rows_; }
  void SetRows(std::vector<GridLength> rows) { Assign(rows_, std::move(rows)); }

  float Padding() const { return padding_; }
  void SetPadding(float value) { Assign(padding_, value); }
  // Each falls back to Padding when unset.
  const std::optional<float>& PaddingTop() const { return paddingTop_; }
  void SetPaddingTop(std::optional<float> value) { Assign(paddingTop_, value); }
  const std::optional<float>& PaddingHorizontal() const { return paddingHorizontal_; }
  void SetPaddingHorizontal(std::optional<float> value) { Assign(paddingHorizontal_, value); }
  const std::optional<float>& PaddingBottom() const { return paddingBottom_; }
  void SetPaddingBottom(std::optional<float> value) { Assign(paddingBottom_, value); }
  float ColumnSpacing() const { return columnSpacing_; }
  void SetColumnSpacing(float value) { Assign(columnSpacing_, value); }
  float RowSpacing() const { return rowSpacing_; }
  void SetRowSpacing(float value) { Assign(rowSpacing_, value); }
  // Sizes the grid to its tracks after layout; only axes without star tracks change.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { Assign(autoSize_, value); }

  // Sets the child's cell (spans below 1 become 1) and appends it unless it is already a child.
  void Add(std::shared_ptr<UiElement> child, int row = 0, int column = 0, int rowSpan = 1,
           int columnSpan = 1);

  // The column widths for the current width, Auto columns measured from their children's requests.
  std::vector<float> ResolvedColumnSizes() const;
  // The narrowest the grid lays out with no column under its floor: pixel columns at their width, star
  // columns at their Min, Auto columns at their content, with the spacing and padding between them.
  float MinimumWidth() const;

  ChildLayoutStyle ChildLayout() const override { return ChildLayoutStyle::Cells; }
  void Layout() override;

  // Track sizes over `available` with `gap` between tracks; `autoSizes` holds the content size of each
  // Auto track (indexed like `tracks`). No tracks give one track of the whole size.
  static std::vector<float> ResolveTracks(const std::vector<GridLength>& tracks, float available, float gap,
                                          const std::vector<float>& autoSizes);
  // The start of each track: `start`, then each previous start plus its size and `gap`.
  static std::vector<float> Offsets(const std::vector<float>& sizes, float start, float gap);

 private:
  std::vector<GridLength> columns_;
  std::vector<GridLength> rows_;
  float padding_ = 0;
  std::optional<float> paddingTop_;
  std::optional<float> paddingHorizontal_;
  std::optional<float> paddingBottom_;
  float columnSpacing_ = 8;
  float rowSpacing_ = 8;
  bool autoSize_ = false;
};

}  // namespace tirsane
