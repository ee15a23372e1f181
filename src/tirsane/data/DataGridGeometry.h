#pragma once

#include <vector>

namespace tirsane {

class DataGridColumn;

// The data grid's pure geometry: column widths, the window of realised rows and scroll-bar drags.
class DataGridGeometry {
 public:
  // Scroll-bar strip, thumb inset from the track's ends, shortest thumb.
  static constexpr float kBarStrip = 12;
  // From where captions stop short of the chooser button to the grid's right edge.
  static constexpr float kChooserRoom = 42;
  static constexpr float kTrackInset = 3;
  static constexpr float kMinimumThumb = 24;
  static constexpr float kTickWidth = 32;

  struct ColumnLayout {
    std::vector<float> Widths;
    // Left edge of each column from the grid's left edge, the tick column included.
    std::vector<float> Offsets;
    float ContentWidth = 0;
    bool NeedsHorizontalBar = false;
  };
  // Resolves the visible columns' tracks over what the body leaves after the tick column; no column
  // ends narrower than its MinWidth, so a crowded grid grows wider than its body and scrolls.
  static ColumnLayout ResolveColumns(const std::vector<const DataGridColumn*>& visible, float bodyWidth,
                                     float tickWidth);

  struct RowWindow {
    int First = 0;
    int Count = 0;
    bool operator==(const RowWindow&) const = default;
  };
  // The view rows worth an element: those in the viewport plus `overscan` either side.
  static RowWindow Rows(double offset, float viewport, float rowHeight, int overscan, int rows);

  // The offset a thumb dragged to `pointer` gives: the pointer less the grab offset, as a share of the
  // thumb's travel along the track, times the scrollable range.
  static double DragOffset(float pointer, float grab, float trackStart, float trackLength, float thumbLength,
                           double content, float viewport);
};

}  // namespace tirsane
