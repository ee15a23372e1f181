/*
 * Checks how FilterStrip shares its width between segments, a list and a search box. The first
 * test gives plain numbers to the static Fit; the second reads the bounds that a frame gives the
 * controls of a placed strip. Both meet at the same widths: a strip of 500 pixels less 16 at each
 * side is the 468 of the first table.
 */
#include "tirsane/data/FilterStrip.h"

#include <gtest/gtest.h>

#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/ControlHarness.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"

namespace tirsane {
namespace {

using Widths = FilterStrip::Widths;

TEST(FilterStrip, FitDropsSearchThenListThenSegments) {
  struct Case {
    const char* name;
    float available, segments;
    bool list, search;
    Widths expected;
  };
  // With 8 pixels between neighbours, 600 leaves 600 - 236 - 176 - 16 = 172 for the search box,
  // while 868 leaves more than its cap of 240. At 200 nothing is shown, although the list's 176
  // would fit.
  const Case cases[] = {
      {"everything fits", 868, 236, true, true, {236, 176, 240}},
      {"search shrinks", 600, 236, true, true, {236, 176, 172}},
      {"search below 120 goes, list stays", 468, 236, true, true, {236, 176, 0}},
      {"list goes too", 300, 236, true, true, {236, 0, 0}},
      {"segments squeezed to the band", 250, 300, false, false, {250, 0, 0}},
      {"band narrower than the segments' own width", 200, 236, true, true, {0, 0, 0}},
      {"only a search box", 468, 0, false, true, {0, 0, 240}},
      {"no search, list after segments", 468, 236, true, false, {236, 176, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FilterStrip::Fit(c.available, c.segments, 236, c.list, c.search), c.expected) << c.name;
  }
}

TEST(FilterStrip, PlacesShownControlsLeftToRight) {
  struct Case {
    const char* name;
    float width;
    std::vector<std::string> segments;
    bool options;
    gfx::Rect segmentsRect, listRect, searchRect;
  };
  // One segment or three take 236 pixels here, so the list starts at 16 + 236 + 8 = 260. A control
  // left out has empty bounds.
  const Case cases[] = {
      {"500 pixels", 500, {"All", "Open", "Closed"}, true, {16, 8, 252, 36}, {260, 8, 436, 36}, {}},
      {"900 pixels", 900, {"All"}, true, {16, 8, 252, 36}, {260, 8, 436, 36}, {444, 8, 684, 36}},
      {"nothing but search", 900, {}, false, {}, {}, {16, 8, 256, 36}},
  };
  for (const Case& c : cases) {
    testing::ControlHarness harness(1000, 200);
    auto strip = harness.Add<FilterStrip>(gfx::Rect::FromXYWH(0, 0, c.width, 44));
    strip->Segments()->Items() = c.segments;
    if (c.options) strip->List()->Items() = {"Every port", "Rotterdam"};
    harness.Frame();
    EXPECT_EQ(strip->Segments()->Bounds(), c.segmentsRect) << c.name;
    EXPECT_EQ(strip->List()->Bounds(), c.listRect) << c.name;
    EXPECT_EQ(strip->Search()->Bounds(), c.searchRect) << c.name;
  }
}

}  // namespace
}  // namespace tirsane
