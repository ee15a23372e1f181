/*
 * Arranges three controls in one row and gives up width when room runs out. Layout derives the
 * wanted widths from what the controls hold, Fit reduces them to the space available, and a width
 * of 0 collapses a control.
 */
#include "tirsane/data/FilterStrip.h"

#include <algorithm>

#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"

namespace tirsane {

namespace {

// A shown control takes its width and the gap after it.
float Occupied(float width) {
  return width > 0 ? width + FilterStrip::kGap : 0;
}

}  // namespace

FilterStrip::FilterStrip()
    : segments_(std::make_shared<SegmentedControl>()),
      list_(std::make_shared<ComboBox>()),
      search_(std::make_shared<SearchBox>()) {
  AddChild(segments_);
  AddChild(list_);
  AddChild(search_);
}

FilterStrip::Widths FilterStrip::Fit(float available, float segmentsWanted, float segmentsOwnWidth,
                                     bool hasList, bool search) {
  Widths w{segmentsWanted, hasList ? kListWidth : 0, search ? kSearchWidth : 0};
  auto total = [&] { return w.Segments + Occupied(w.List) + Occupied(w.Search); };
  if (total() > available && w.Search > 0) {
    // The search box takes what is left. With segments of 236 and a list, 600 px leave it 172; 540
    // px would leave 112, below the minimum, so it goes and the list stays.
    w.Search = std::max(0.0f, available - w.Segments - (w.List > 0 ? w.List + kGap : 0) - kGap);
    if (w.Search < kSearchMinimum) w.Search = 0;
  }
  if (total() > available) w.List = 0;
  // Segments that want 300 with an own width of 236 are squeezed to 260 in a 260 px row, but
  // dropped at 230.
  if (available < w.Segments) w.Segments = available >= segmentsOwnWidth ? available : 0;
  return w;
}

void FilterStrip::Layout() {
  const gfx::Rect& b = Bounds();
  const float top = b.Top + (b.Height() - kControlHeight) / 2;
  const float limit = b.Right - kInset;
  const float available = limit - (b.Left + kInset);
  const bool hasSegments = !segments_->Items().empty();
  const float segmentsWanted = hasSegments ? std::max(segments_->PreferredWidth(), segmentsOwnWidth_) : 0;
  const Widths widths =
      Fit(available, segmentsWanted, segmentsOwnWidth_, !list_->Items().empty(), showSearch_);
  float x = b.Left + kInset;
  const std::pair<UiElement*, float> row[] = {
      {segments_.get(), widths.Segments}, {list_.get(), widths.List}, {search_.get(), widths.Search}};
  for (const auto& [control, width] : row) {
    // A collapsed control does not advance x, so the next one closes up to the left.
    if (width > 0 && x + width <= limit) {
      Place(*control, AlignInSlot(*control, gfx::Rect::FromXYWH(x, top, width, kControlHeight)));
      x += width + kGap;
    } else {
      Place(*control, gfx::Rect{});
    }
  }
  UiElement::Layout();
}

}  // namespace tirsane
