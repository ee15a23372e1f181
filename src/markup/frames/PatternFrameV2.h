#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "markup/documents/ComponentContract.h"
#include "markup/frames/IHostValues.h"
#include "markup/frames/IMountProvider.h"
#include "markup/patterns/PatternDocument.h"
#include "tirsane/layout/GridLength.h"

namespace tirsane {
class Grid;
class PageHost;
class Separator;
class SplitPane;
class UiElement;
}  // namespace tirsane

namespace markup {

class ComponentInstance;
class ControlRegistry;

// A page pattern built into a live grid: a page host per slot region, a component instance per
// component region, a mounted element per code region. Regions that do not build become sentences in
// Problems and stay out of the grid. At run time it applies breakpoints and collapses optional regions
// nothing filled. Main thread only.
class PatternFrameV2 {
 public:
  using RegionInputs = std::map<std::string, std::map<std::string, std::string>>;

  // A null registry means the platform registry, a null host the sample values, null mounts NoMounts.
  // Region inputs override the region's own inputs of the same name.
  static std::shared_ptr<PatternFrameV2> Build(std::shared_ptr<const PatternDocument> pattern,
                                               std::shared_ptr<ControlRegistry> registry = nullptr,
                                               std::shared_ptr<const IHostValues> host = nullptr,
                                               std::shared_ptr<IMountProvider> mounts = nullptr,
                                               const RegionInputs* regionInputs = nullptr);

  // "desktop" from 1100, "tablet" from 700, else (NaN too) "phone".
  static std::string BreakpointFor(float width);

  // Idempotent: the per-frame calls from layout passes change nothing until the breakpoint changes.
  void ApplyBreakpoint(std::string_view breakpoint);
  void CollapseUnfilled();
  // A one-pixel rule as a track of its own under the region's last row; null when there is no such row.
  std::shared_ptr<tirsane::Separator> RuleBelow(std::string_view regionName);
  // Two side-by-side regions of one row into one split pane, once per frame; null otherwise.
  std::shared_ptr<tirsane::SplitPane> Split(std::string_view leftName, std::string_view rightName);

  const PatternDocument& Pattern() const { return *pattern_; }
  const std::shared_ptr<tirsane::Grid>& Root() const { return root_; }
  const std::map<std::string, std::shared_ptr<tirsane::PageHost>>& Slots() const { return slots_; }
  const std::map<std::string, std::shared_ptr<ComponentInstance>>& Components() const { return components_; }
  const std::map<std::string, std::shared_ptr<tirsane::UiElement>>& Mounts() const { return mounts_; }
  const std::map<std::string, std::shared_ptr<tirsane::UiElement>>& Placed() const { return placed_; }
  const std::vector<std::string>& Problems() const { return problems_; }
  const std::vector<std::string>& NotDrawn() const { return notDrawn_; }
  const std::vector<std::string>& Folded() const { return folded_; }
  const std::set<std::string>& Collapsed() const { return collapsed_; }
  // (region name, event name): a forwarded component event or a code mount's gesture.
  base::Event<std::string, std::string> RegionEvent;

 private:
  PatternFrameV2(std::shared_ptr<const PatternDocument> pattern, std::shared_ptr<tirsane::Grid> root);

  std::shared_ptr<tirsane::UiElement> BuildSlot(const PatternRegion& region);
  std::shared_ptr<tirsane::UiElement> BuildComponent(const PatternRegion& region,
                                                     const ControlRegistry& registry,
                                                     const std::map<std::string, std::string>& inputs,
                                                     const std::map<std::string, std::string>& resolved,
                                                     const IHostValues* host);
  void SetTypedInput(const PatternRegion& region, ComponentInstance& instance, const ComponentInput& declared,
                     const std::map<std::string, std::string>& inputs, const IHostValues* host);
  std::shared_ptr<tirsane::UiElement> Scrolled(std::shared_ptr<tirsane::UiElement> element,
                                               const PatternRegion& region);
  void Forward(ComponentInstance& instance, const ComponentEvent& event, const std::string& regionName);
  bool IsFolded(const PatternRegion& region, std::int32_t keptFixed) const;
  void ApplyCollapse();
  std::int32_t FixedColumnsBefore(std::int32_t column) const;
  bool IsStarColumn(std::int32_t column) const;

  struct SplitState {
    std::string Left;
    std::string Right;
    std::shared_ptr<tirsane::SplitPane> Pane;
  };

  std::shared_ptr<const PatternDocument> pattern_;
  std::shared_ptr<tirsane::Grid> root_;
  std::vector<tirsane::GridLength> patternColumns_;
  std::map<std::string, std::shared_ptr<tirsane::PageHost>> slots_;
  std::map<std::string, std::shared_ptr<ComponentInstance>> components_;
  std::map<std::string, std::shared_ptr<tirsane::UiElement>> mounts_;
  std::map<std::string, std::shared_ptr<tirsane::UiElement>> placed_;
  std::vector<std::string> problems_;
  std::vector<std::string> notDrawn_;
  std::vector<std::string> folded_;
  std::set<std::string> foldedSet_;
  std::set<std::string> collapsed_;
  std::map<std::string, std::int32_t> writesAtBuild_;
  std::vector<std::int32_t> visibleColumns_;
  std::vector<std::int32_t> rowMap_;
  std::vector<std::shared_ptr<tirsane::Separator>> rules_;
  std::optional<SplitState> split_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace markup
