#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"

namespace markup {
class MainViewFrame;
}
namespace tirsane {
class DataGrid;
class FilterStrip;
class FootStrip;
class Grid;
class UiElement;
}  // namespace tirsane

namespace modules::accounting {

// The parts every accounting list page stands on, put together one way: a filter strip of segments
// and a search box, a grid filling its slot, a 34-pixel foot bound to it, and the list-and-blade frame
// filling the page.
class ListPageParts {
 public:
  // Fills the strip (first segment selected) and sizes the grid and foot; any segment or search change
  // runs `filterChanged`.
  static void Prepare(tirsane::FilterStrip& filter, const std::shared_ptr<tirsane::DataGrid>& grid,
                      tirsane::FootStrip& foot, std::vector<std::string> segments,
                      std::string searchPlaceholder, const base::Event<>& filterChanged,
                      std::vector<base::EventSubscription>& into);
  // Builds the frame over the list (a grid, a tree or a body around one) with a wrapping blade bar and
  // makes it the page's one cell.
  static std::shared_ptr<markup::MainViewFrame> Frame(tirsane::Grid& page,
                                                      const std::shared_ptr<tirsane::UiElement>& list,
                                                      const std::shared_ptr<tirsane::FootStrip>& foot,
                                                      const std::shared_ptr<tirsane::FilterStrip>& filter);
  // The frame's breakpoint for the collapse width (else the page's own width), before the page's grid
  // lays out; once more when the header or blade rows refit.
  static void ApplyBreakpoint(markup::MainViewFrame& frame, float collapseWidth, float ownWidth);
};

}  // namespace modules::accounting
