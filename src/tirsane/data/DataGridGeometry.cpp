/*
 * Computes column layout, the row window and drag offsets from its arguments alone, with no state
 * kept between calls.
 */
#include "tirsane/data/DataGridGeometry.h"

#include <algorithm>
#include <cmath>

#include "tirsane/data/DataGridColumn.h"
#include "tirsane/layout/Grid.h"

namespace tirsane {

DataGridGeometry::ColumnLayout DataGridGeometry::ResolveColumns(
    const std::vector<const DataGridColumn*>& visible, float bodyWidth, float tickWidth) {
  ColumnLayout layout;
  if (!visible.empty()) {
    std::vector<GridLength> tracks;
    tracks.reserve(visible.size());
    for (const DataGridColumn* column : visible) {
      GridLength track = column->Width;
      track.Min = std::max(column->Width.Min, column->MinWidth);
      tracks.push_back(track);
    }
    layout.Widths = Grid::ResolveTracks(tracks, std::max(0.0f, bodyWidth - tickWidth), 0, {});
    for (std::size_t i = 0; i < visible.size(); ++i) {
      // MinWidth is applied again after the tracks are resolved, so it holds whatever width the
      // resolver returned.
      layout.Widths[i] = std::max(layout.Widths[i], visible[i]->MinWidth);
    }
  }
  layout.Offsets = Grid::Offsets(layout.Widths, tickWidth, 0);
  layout.ContentWidth = tickWidth;
  for (float width : layout.Widths) layout.ContentWidth += width;
  // Half a pixel of slack keeps rounding in the summed widths from calling up a scroll bar.
  layout.NeedsHorizontalBar = layout.ContentWidth - bodyWidth > 0.5f;
  return layout;
}

DataGridGeometry::RowWindow DataGridGeometry::Rows(double offset, float viewport, float rowHeight,
                                                   int overscan, int rows) {
  overscan = std::max(0, overscan);
  if (rows <= 0) return {};
  // The negated test also catches NaN; without a usable row height a small window from row 0 is
  // returned and nothing is divided.
  if (!(rowHeight > 0) || !std::isfinite(rowHeight)) return {0, std::min(rows, 2 * overscan + 1)};
  const double top = std::floor(std::max(0.0, offset) / rowHeight);
  // Capping at rows before the cast keeps a huge offset within int range.
  const int first = std::max(0, static_cast<int>(std::min(top, static_cast<double>(rows))) - overscan);
  const double visible = std::ceil(std::max(0.0, static_cast<double>(viewport)) / rowHeight);
  // The extra row covers a partly scrolled one: offset 250, viewport 300, height 30 and overscan 2
  // give First 8 - 2 = 6 and Count 10 + 4 + 1 = 15.
  const double count = std::min(static_cast<double>(rows), visible + 2.0 * overscan + 1);
  return {first, static_cast<int>(count)};
}

double DataGridGeometry::DragOffset(float pointer, float grab, float trackStart, float trackLength,
                                    float thumbLength, double content, float viewport) {
  const float travel = trackLength - thumbLength;
  // A thumb that fills its track cannot travel, so the offset is 0.
  if (!(travel > 0)) return 0;
  // Pointer 110, grab 10, track start 20 and travel 160 give 0.5; content 1000 in a viewport of
  // 200 then scrolls to 400.
  const double fraction = std::clamp((static_cast<double>(pointer) - grab - trackStart) / travel, 0.0, 1.0);
  return fraction * std::max(0.0, content - viewport);
}

}  // namespace tirsane
