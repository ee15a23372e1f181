/*
 * Turns a pattern document into a live tirsane grid and later reshapes that grid for the window
 * width and for regions left empty. Build creates one element per region, positions it, and
 * records failures as text instead of stopping. Two coordinate systems run through the rest:
 * regions keep the pattern's row and column numbers, while rowMap_ and visibleColumns_ translate
 * them to the tracks in the grid now. RuleBelow changes the rows, ApplyBreakpoint replaces the
 * columns, and both keep their translation in step. ApplyCollapse zeroes tracks in the live grid,
 * so it runs after every replacement of the columns.
 */
#include "markup/frames/PatternFrameV2.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "base/Exceptions.h"
#include "markup/components/ComponentInstance.h"
#include "markup/components/ComponentNames.h"
#include "markup/documents/MarkupException.h"
#include "markup/frames/ElementEvents.h"
#include "markup/frames/HostValues.h"
#include "markup/frames/NoMounts.h"
#include "markup/frames/ToolkitValue.h"
#include "markup/loader/ControlRegistry.h"
#include "markup/patterns/PatternRules.h"
#include "tirsane/controls/Separator.h"
#include "tirsane/controls/StatusBadge.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/SplitPane.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/theme/ColorTokens.h"

namespace markup {

namespace {

using tirsane::GridLength;
using tirsane::GridUnitType;
using tirsane::UiElement;

// A kind without a member name reads as "Slot", so the problem sentences always have a word to
// print.
constexpr std::string_view KindName(PatternRegionKind kind) {
  return base::EnumMemberName(kind).value_or("Slot");
}

// A span of zero or less counts as one track; the fold, collapse, rule and split arithmetic all go
// through here so that they agree on the last track a region covers.
std::int32_t Span(std::int32_t span) {
  return std::max(1, span);
}

// A component region's scroll view wears the background of the panel it scrolls, read at every draw:
// the component retints its own theme tokens when the theme changes, and a colour copied at build
// time would keep the theme the page was built in (Dark, before the profile's Light is applied).
class ComponentScrollView final : public tirsane::ScrollView {
 public:
  // An empty pointer is fine: slot regions and components whose content is not a panel pass one
  // and get the ordinary scroll view background.
  explicit ComponentScrollView(std::weak_ptr<const tirsane::Panel> panel) : panel_(std::move(panel)) {}

  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override {
    // The base colour is used when there was no panel, when the panel is gone, or when it has no
    // background of its own.
    if (auto panel = panel_.lock(); panel && panel->Background()) return *panel->Background();
    return ScrollView::ResolveBackground(colors);
  }

 private:
  // Weak, so the scroll view does not keep a panel alive after its component has dropped it.
  std::weak_ptr<const tirsane::Panel> panel_;
};

// Every track that is not a star track counts as fixed. Only fixed tracks can be dropped at a
// breakpoint; star tracks are taken to stay.
bool IsFixed(const GridLength& track) {
  return track.Type != GridUnitType::Star;
}

// Compares by identity, not by region name or content.
bool HasChild(const UiElement& parent, const UiElement* child) {
  for (const auto& existing : parent.Children())
    if (existing.get() == child) return true;
  return false;
}

std::string Quoted(std::string_view region) {
  return "region '" + std::string(region) + "'";
}

}  // namespace

PatternFrameV2::PatternFrameV2(std::shared_ptr<const PatternDocument> pattern,
                               std::shared_ptr<tirsane::Grid> root)
    : pattern_(std::move(pattern)), root_(std::move(root)) {}

// Works region by region: merge the inputs, resolve them against the host, build by kind, wrap for
// scrolling if asked, then place in the grid. A region that yields no element is skipped and the
// remaining ones still build; only a null pattern throws here.
std::shared_ptr<PatternFrameV2> PatternFrameV2::Build(std::shared_ptr<const PatternDocument> pattern,
                                                      std::shared_ptr<ControlRegistry> registry,
                                                      std::shared_ptr<const IHostValues> host,
                                                      std::shared_ptr<IMountProvider> mounts,
                                                      const RegionInputs* regionInputs) {
  if (!pattern) throw base::ArgumentNullException("pattern");
  if (!registry) registry = ControlRegistry::Platform();
  if (!mounts) mounts = NoMounts::Shared();

  auto root = std::make_shared<tirsane::Grid>();
  root->SetRowSpacing(pattern->Grid.Gap);
  root->SetColumnSpacing(pattern->Grid.Gap);
  root->SetRows(PatternRules::Rows(*pattern));
  root->SetColumns(PatternRules::Columns(*pattern));

  // The constructor is private, so std::make_shared could not call it; hence the plain new.
  std::shared_ptr<PatternFrameV2> frame(new PatternFrameV2(pattern, root));
  // The full set of columns is kept because the root's own columns are replaced at each
  // breakpoint, and folding is decided against the pattern's columns.
  frame->patternColumns_ = root->Columns();
  for (std::int32_t c = 0; c < static_cast<std::int32_t>(frame->patternColumns_.size()); ++c)
    frame->visibleColumns_.push_back(c);
  // Starts as the identity, row 0 at track 0 and so on, and drifts apart as RuleBelow inserts
  // tracks.
  for (std::int32_t r = 0; r < static_cast<std::int32_t>(root->Rows().size()); ++r)
    frame->rowMap_.push_back(r);

  for (const PatternRegion& region : pattern->Regions) {
    // A copy, since the pattern is shared and const. The caller's texts are laid over it by name,
    // so an input the caller leaves out keeps the pattern's text.
    std::map<std::string, std::string> inputs = region.Inputs;
    if (regionInputs != nullptr)
      if (auto given = regionInputs->find(region.Name); given != regionInputs->end())
        for (const auto& [name, text] : given->second) inputs[name] = text;
    // Both forms are passed on: resolved text for plain inputs and mounts, and the unresolved text
    // for typed inputs, which need the host's value rather than its string form.
    std::map<std::string, std::string> resolved;
    for (const auto& [name, text] : inputs) resolved[name] = HostValues::Resolve(text, host.get());

    std::shared_ptr<UiElement> element;
    switch (region.Kind) {
      case PatternRegionKind::Slot:
        element = frame->BuildSlot(region);
        break;
      case PatternRegionKind::Component:
        element = frame->BuildComponent(region, *registry, inputs, resolved, host.get());
        break;
      case PatternRegionKind::Code: {
        // The callback holds the frame weakly. The frame owns the mounted element, so a strong
        // pointer kept by that element would form a cycle and neither would be freed.
        std::weak_ptr<PatternFrameV2> weak = frame;
        const std::string name = region.Name;
        element = mounts->Mount(region.Mount.value_or(std::string()), resolved,
                                [weak, name](const std::string& eventName) {
                                  if (auto alive = weak.lock()) alive->RegionEvent.Invoke(name, eventName);
                                });
        break;
      }
    }
    if (!element) {
      // Added after any more specific sentence BuildComponent wrote, so a failed component region
      // leaves two entries.
      frame->problems_.push_back(Quoted(region.Name) + " (" + std::string(KindName(region.Kind)) +
                                 ") built nothing");
      continue;
    }
    // Recorded before scrolling is applied: mounts_ holds the element the provider returned, while
    // placed_ holds whatever stands in the grid, which may be a scroll view around it.
    if (region.Kind == PatternRegionKind::Code) frame->mounts_[region.Name] = element;
    if (region.Scroll) element = frame->Scrolled(std::move(element), region);
    frame->placed_[region.Name] = element;
    // Taken after the pattern's and caller's inputs have been written, so those writes do not
    // count as filling the region when CollapseUnfilled compares the number later.
    if (auto found = frame->components_.find(region.Name); found != frame->components_.end())
      frame->writesAtBuild_[region.Name] = found->second->Writes();
    element->SetGridRow(region.Row);
    element->SetGridColumn(region.Column);
    element->SetGridRowSpan(Span(region.RowSpan));
    element->SetGridColumnSpan(Span(region.ColumnSpan));
    // A mount provider may return the same element for two regions. It is then added once and sits
    // where the later region put it.
    if (!HasChild(*root, element.get())) root->AddChild(element);
  }
  return frame;
}

// The page host itself goes into slots_, even when a padded grid surrounds it, so content set
// through Slots() lands inside the padding.
std::shared_ptr<UiElement> PatternFrameV2::BuildSlot(const PatternRegion& region) {
  auto host = std::make_shared<tirsane::PageHost>();
  slots_[region.Name] = host;
  if (!region.HasPadding()) return host;
  auto wrapper = std::make_shared<tirsane::Grid>();
  wrapper->SetRowSpacing(0);
  wrapper->SetColumnSpacing(0);
  // One star cell in each direction with no spacing lets the host take all the room the padding
  // leaves.
  wrapper->SetRows({GridLength::Star(1)});
  wrapper->SetColumns({GridLength::Star(1)});
  wrapper->SetPadding(region.Padding.value_or(0));
  wrapper->SetPaddingTop(region.PaddingTop);
  wrapper->SetPaddingHorizontal(region.PaddingHorizontal);
  wrapper->SetPaddingBottom(region.PaddingBottom);
  wrapper->AddChild(host);
  return wrapper;
}

// Makes the content size itself, then wraps it in a scroll view. It recognises a page host, a
// component instance, and the one-child grid that BuildSlot makes for padding; a change to that
// wrapper's shape must be matched here.
std::shared_ptr<UiElement> PatternFrameV2::Scrolled(std::shared_ptr<UiElement> element,
                                                    const PatternRegion& region) {
  auto* instance = dynamic_cast<ComponentInstance*>(element.get());
  if (auto* host = dynamic_cast<tirsane::PageHost*>(element.get())) {
    host->SetAutoSize(true);
  } else if (instance != nullptr) {
    instance->SetAutoSize(true);
  } else if (auto* grid = dynamic_cast<tirsane::Grid*>(element.get());
             grid != nullptr && grid->Children().size() == 1 &&
             dynamic_cast<tirsane::PageHost*>(grid->Children().front().get()) != nullptr) {
    grid->SetAutoSize(true);
    // Both the padding grid and the host inside it are switched, because either one still sized by
    // its parent would cut the content's own height off from the scroll view.
    static_cast<tirsane::PageHost*>(grid->Children().front().get())->SetAutoSize(true);
  } else {
    const std::string kind(KindName(region.Kind));
    problems_.push_back(Quoted(region.Name) + " says scroll, but a " + kind + " region's content " +
                        "sizes itself and the frame cannot make it \u2014 the mount has to");
    // The element is still placed, just without scrolling, and the reason is left in the problems.
    return element;
  }
  std::weak_ptr<const tirsane::Panel> panel;
  if (instance != nullptr) panel = std::dynamic_pointer_cast<const tirsane::Panel>(instance->Content());
  auto scroll = std::make_shared<ComponentScrollView>(std::move(panel));
  scroll->SetContent(element);
  // Only slot content is stretched to the viewport when it is shorter than that; components keep
  // their own height.
  scroll->SetFillViewport(region.Kind == PatternRegionKind::Slot);
  return scroll;
}

// Returns null when the component has no name or cannot be created, having first noted why. Bad
// inputs do not fail the region: each is noted and the next one is tried.
std::shared_ptr<UiElement> PatternFrameV2::BuildComponent(const PatternRegion& region,
                                                          const ControlRegistry& registry,
                                                          const std::map<std::string, std::string>& inputs,
                                                          const std::map<std::string, std::string>& resolved,
                                                          const IHostValues* host) {
  auto builtNothing = [&] { return nullptr; };
  if (!region.Component || region.Component->empty()) {
    problems_.push_back(Quoted(region.Name) + " is a component region and names no component");
    return builtNothing();
  }
  std::shared_ptr<UiElement> control;
  // Only these two exception types become problems; any other one leaves Build and no frame is
  // returned.
  try {
    control = registry.CreateInstance(ComponentNames::For(*region.Component));
  } catch (const MarkupException& e) {
    problems_.push_back(Quoted(region.Name) + " places '" + *region.Component +
                        "', which did not build: " + e.what());
    return builtNothing();
  } catch (const base::InvalidOperationException& e) {
    problems_.push_back(Quoted(region.Name) + " places '" + *region.Component +
                        "', which did not build: " + e.what());
    return builtNothing();
  }
  auto instance = std::dynamic_pointer_cast<ComponentInstance>(control);
  // A control that is not a component instance is placed as it is. Its inputs are not applied, its
  // events are not forwarded, and, being absent from components_, it never collapses.
  if (!instance) return control;
  components_[region.Name] = instance;

  for (const auto& [name, text] : resolved) {
    const ComponentInput* declared = nullptr;
    // Names match without regard to case, and the first declared match wins. The declared spelling
    // is used for the write.
    for (const ComponentInput& input : instance->Inputs())
      if (base::EqualsOrdinalIgnoreCase(input.Name, name)) {
        declared = &input;
        break;
      }
    if (declared == nullptr) {
      problems_.push_back(Quoted(region.Name) + " sets '" + name + "', which " + instance->ComponentName() +
                          " does not declare");
      continue;
    }
    // The resolved text is ignored for typed inputs; SetTypedInput goes back to the unresolved
    // text of the same name.
    if (declared->Type && ToolkitValue::IsTyped(*declared->Type)) {
      SetTypedInput(region, *instance, *declared, inputs, host);
      continue;
    }
    auto result = instance->TrySetInputFromText(declared->Name, text);
    if (!result.Written) problems_.push_back("region '" + region.Name + "'." + name + ": " + result.Error);
  }
  for (const ComponentEvent& event : instance->Events()) Forward(*instance, event, region.Name);
  return instance;
}

// Asks the host for a value instead of a string, converts it to the declared toolkit type and
// writes it. A status value may also carry transitions, which are copied to the status badge the
// input binds to.
void PatternFrameV2::SetTypedInput(const PatternRegion& region, ComponentInstance& instance,
                                   const ComponentInput& declared,
                                   const std::map<std::string, std::string>& inputs,
                                   const IHostValues* host) {
  // A view into the inputs map, valid for this call without copying. The loop does not stop at a
  // match, so of two names differing only in case, the later in map order wins.
  std::optional<std::string_view> unresolved;
  for (const auto& [name, text] : inputs)
    if (base::EqualsOrdinalIgnoreCase(name, declared.Name)) unresolved = text;
  const HostValue value = HostValues::ResolveValue(unresolved, host);
  auto converted = ToolkitValue::For(*declared.Type, value);
  if (!converted) {
    // A value with no toolkit form goes to notDrawn_, apart from the problems, and the component
    // keeps what it had.
    notDrawn_.push_back(region.Name + "." + declared.Name + " (" + *declared.Type + ")");
    return;
  }
  auto result = instance.TrySetInputValue(declared.Name, *converted);
  if (!result.Written)
    problems_.push_back("region '" + region.Name + "'." + declared.Name + ": " + result.Error);
  const auto* status = std::get_if<HostStatus>(&value);
  // With no transitions to offer, the badge's existing list is left untouched.
  if (status == nullptr || status->Transitions.empty()) return;
  auto badge = ToolkitValue::Target<tirsane::StatusBadge>(instance, declared.BindsTo);
  if (!badge) return;
  // Cleared first so the host's transitions replace the badge's list instead of adding to it.
  badge->Transitions().clear();
  for (const HostTransition& transition : status->Transitions) {
    auto option = std::make_shared<tirsane::StatusOption>();
    option->Value = transition.To;
    option->Text = transition.Label;
    badge->Transitions().push_back(std::move(option));
  }
}

// Reads RaisedBy as element name, dot, event name, and re-raises that event under the name the
// component declares. With "save.Clicked", "save" is looked up among the named elements and
// "Clicked" among its events. Anything that cannot be matched is dropped silently.
void PatternFrameV2::Forward(ComponentInstance& instance, const ComponentEvent& event,
                             const std::string& regionName) {
  if (!instance.Content()) return;
  const std::string& raisedBy = event.RaisedBy;
  const auto dot = raisedBy.find('.');
  // Both sides of the dot must be non-empty: "Clicked", ".Clicked" and "save." are all turned
  // away. Only the first dot splits.
  if (dot == std::string::npos || dot == 0 || dot == raisedBy.size() - 1) return;
  const auto& named = instance.Component().Named();
  const auto* element = named.Find(std::string_view(raisedBy).substr(0, dot));
  if (element == nullptr || !*element) return;
  auto lookup = ElementEvents::Find(**element, std::string_view(raisedBy).substr(dot + 1));
  // Events of two or more arguments are not forwarded.
  if (!lookup || lookup->Arity > 1) return;
  // The lambda captures a plain this, so the subscription is held by the frame and must not
  // outlive it. The region and event names are copied because the arguments are references.
  subscriptions_.push_back(
      lookup->Subscribe([this, regionName, name = event.Name] { RegionEvent.Invoke(regionName, name); }));
}

// The lower bounds are inclusive: 1100 is "desktop", 1099 is "tablet" and 699 is "phone".
std::string PatternFrameV2::BreakpointFor(float width) {
  if (std::isnan(width)) return "phone";
  if (width >= 1100) return "desktop";
  if (width >= 700) return "tablet";
  return "phone";
}

// Takes a pattern column, not a live track; a column outside the pattern is not a star column.
bool PatternFrameV2::IsStarColumn(std::int32_t column) const {
  return column >= 0 && column < static_cast<std::int32_t>(patternColumns_.size()) &&
         !IsFixed(patternColumns_[static_cast<std::size_t>(column)]);
}

// For columns pixel, star, pixel, the result is 0 for column 0 and 1 for columns 1 and 2. This
// rank tells whether a fixed column is among those kept.
std::int32_t PatternFrameV2::FixedColumnsBefore(std::int32_t column) const {
  std::int32_t count = 0;
  for (std::int32_t c = 0; c < column && c < static_cast<std::int32_t>(patternColumns_.size()); ++c)
    if (IsFixed(patternColumns_[static_cast<std::size_t>(c)])) ++count;
  return count;
}

// A region folds when every column it covers is a dropped fixed one; a single star or kept column
// keeps it shown. With pixel, star, pixel and keptFixed 1, column 2 has one fixed column before
// it, which is not below 1, so a region there folds, while column 0 has none before it and stays.
bool PatternFrameV2::IsFolded(const PatternRegion& region, std::int32_t keptFixed) const {
  const auto columnCount = static_cast<std::int32_t>(patternColumns_.size());
  const std::int32_t last = std::min(region.Column + Span(region.ColumnSpan) - 1, columnCount - 1);
  for (std::int32_t c = region.Column; c <= last; ++c) {
    if (c < 0) continue;
    if (IsStarColumn(c)) return false;
    if (FixedColumnsBefore(c) < keptFixed) return false;
  }
  // A region starting outside the pattern's columns covers nothing that could be dropped, so it
  // does not fold.
  return region.Column >= 0 && region.Column < columnCount;
}

// Installs the breakpoint's columns, then derives again everything that depends on them: visible
// columns, folded regions, spans, rules and the split pane. An empty name throws before anything
// changes.
void PatternFrameV2::ApplyBreakpoint(std::string_view breakpoint) {
  if (breakpoint.empty()) throw base::ArgumentException("The breakpoint is empty.", "breakpoint");
  std::vector<GridLength> columns = PatternRules::ColumnsAt(*pattern_, breakpoint);
  // Both counts are taken before the columns are moved into the grid, which leaves the vector
  // unusable.
  const auto inForce = static_cast<std::int32_t>(columns.size());
  const auto keptFixed = static_cast<std::int32_t>(std::count_if(columns.begin(), columns.end(), IsFixed));
  root_->SetColumns(std::move(columns));

  // Position in this list is the live track and the value is the pattern column. Fixed columns are
  // taken to be kept from the left: pixel, star, pixel with one kept gives 0, 1.
  visibleColumns_.clear();
  std::int32_t fixedPassed = 0;
  for (std::int32_t c = 0; c < static_cast<std::int32_t>(patternColumns_.size()); ++c) {
    if (!IsFixed(patternColumns_[static_cast<std::size_t>(c)])) {
      visibleColumns_.push_back(c);
    } else {
      if (fixedPassed < keptFixed) visibleColumns_.push_back(c);
      ++fixedPassed;
    }
  }

  folded_.clear();
  for (const PatternRegion& region : pattern_->Regions) {
    auto placed = placed_.find(region.Name);
    if (placed == placed_.end()) continue;
    const bool folds = IsFolded(region, keptFixed);
    placed->second->SetIsVisible(!folds);
    if (folds) {
      folded_.push_back(region.Name);
      continue;
    }
    // Starts from the pattern's span each time, so a span cut at a narrow width grows back at a
    // wide one. At column 1 of two tracks, a span of 2 becomes min(2, 1) = 1.
    placed->second->SetGridColumnSpan(
        std::min(Span(region.ColumnSpan), std::max(1, inForce - placed->second->GridColumn())));
  }
  foldedSet_ = std::set<std::string>(folded_.begin(), folded_.end());
  // Rules run the full width, so they follow the new number of tracks.
  for (const auto& rule : rules_) rule->SetGridColumnSpan(std::max(1, inForce));

  if (split_) {
    // Neither lookup can be null: Split stored names it had already found in this same pattern.
    const PatternRegion* left = pattern_->Region(split_->Left);
    const PatternRegion* right = pattern_->Region(split_->Right);
    const std::int32_t start = left->Column;
    const std::int32_t end = right->Column + Span(right->ColumnSpan);
    std::int32_t position = -1;
    std::int32_t count = 0;
    // Finds the first live track in the pair's column range and how many remain. For a pair over
    // columns 1 to 2 with 0 and 1 visible, the pane gets track 1 and span 1.
    for (std::size_t i = 0; i < visibleColumns_.size(); ++i) {
      const std::int32_t c = visibleColumns_[i];
      if (c < start || c >= end) continue;
      if (position < 0) position = static_cast<std::int32_t>(i);
      ++count;
    }
    split_->Pane->SetGridColumn(std::max(0, position));
    split_->Pane->SetGridColumnSpan(std::max(1, count));
  }
  // Has to come last: SetColumns above brought back full-width tracks, and this zeroes those of
  // collapsed regions again.
  ApplyCollapse();
}

// Only regions whose Min is exactly 0 are candidates; an absent Min means the region stays. A slot
// is unfilled while its page host has no content, a component while its write count equals the one
// stored at build. Code regions are never collapsed.
void PatternFrameV2::CollapseUnfilled() {
  collapsed_.clear();
  for (const PatternRegion& region : pattern_->Regions) {
    if (!region.Min || *region.Min != 0) continue;
    bool unfilled = false;
    if (region.Kind == PatternRegionKind::Slot) {
      auto slot = slots_.find(region.Name);
      unfilled = slot == slots_.end() || !slot->second->Content();
    } else if (region.Kind == PatternRegionKind::Component) {
      auto instance = components_.find(region.Name);
      auto atBuild = writesAtBuild_.find(region.Name);
      unfilled = instance != components_.end() && atBuild != writesAtBuild_.end() &&
                 instance->second->Writes() == atBuild->second;
    }
    if (unfilled) collapsed_.insert(region.Name);
  }
  ApplyCollapse();
}

// Gives a collapsed region's space back by zeroing a track: its column if it covers only fixed
// columns, otherwise its row, since zeroing a star column would take the page's main width.
void PatternFrameV2::ApplyCollapse() {
  const GridLength zero{0, GridUnitType::Pixel};
  for (const PatternRegion& region : pattern_->Regions) {
    // Two split sides share one pane, so each is also shown or hidden by itself. Folding is
    // checked first, because being filled must not bring back a side the breakpoint dropped.
    if (split_ && (region.Name == split_->Left || region.Name == split_->Right))
      if (auto placed = placed_.find(region.Name); placed != placed_.end())
        placed->second->SetIsVisible(foldedSet_.contains(region.Name) ? false
                                                                      : !collapsed_.contains(region.Name));
    if (!collapsed_.contains(region.Name)) continue;

    bool coversStar = false;
    const auto columnCount = static_cast<std::int32_t>(patternColumns_.size());
    for (std::int32_t c = region.Column; c < region.Column + Span(region.ColumnSpan) && c < columnCount; ++c)
      if (IsStarColumn(c)) coversStar = true;
    if (!coversStar) {
      auto found = std::find(visibleColumns_.begin(), visibleColumns_.end(), region.Column);
      // The column is already gone at this breakpoint, so there is no track to zero.
      if (found == visibleColumns_.end()) continue;
      const auto p = static_cast<std::size_t>(found - visibleColumns_.begin());
      if (p < root_->Columns().size()) root_->Columns()[p] = zero;
    } else if (region.Row >= 0 && region.Row < static_cast<std::int32_t>(rowMap_.size())) {
      // Goes through rowMap_ because rules shift the tracks: after one rule below row 0, pattern
      // row 1 is live track 2.
      const auto r = static_cast<std::size_t>(rowMap_[static_cast<std::size_t>(region.Row)]);
      if (r < root_->Rows().size()) root_->Rows()[r] = zero;
    }
  }
}

// Inserts the track and moves everything below it down by one. With three rows and a rule below
// row 0, insertAt is 1, an element in row 1 moves to row 2, one in row 0 spanning 3 now spans 4,
// and rowMap_ goes from 0, 1, 2 to 0, 2, 3.
std::shared_ptr<tirsane::Separator> PatternFrameV2::RuleBelow(std::string_view regionName) {
  const PatternRegion* region = pattern_->Region(regionName);
  if (region == nullptr) return nullptr;
  const std::int32_t lastRow = region->Row + Span(region->RowSpan) - 1;
  if (lastRow < 0 || lastRow >= static_cast<std::int32_t>(rowMap_.size())) return nullptr;
  const std::int32_t insertAt = rowMap_[static_cast<std::size_t>(lastRow)] + 1;
  auto& rows = root_->Rows();
  rows.insert(rows.begin() + std::min<std::ptrdiff_t>(insertAt, static_cast<std::ptrdiff_t>(rows.size())),
              GridLength{1, GridUnitType::Pixel});
  for (const auto& child : root_->Children()) {
    if (child->GridRow() >= insertAt)
      child->SetGridRow(child->GridRow() + 1);
    else if (child->GridRow() + Span(child->GridRowSpan()) > insertAt)
      child->SetGridRowSpan(child->GridRowSpan() + 1);
  }
  // Must follow the insertion, or later rules and row collapses would hit the wrong tracks.
  for (auto& entry : rowMap_)
    if (entry >= insertAt) ++entry;
  auto rule = std::make_shared<tirsane::Separator>();
  rule->SetOrientation(tirsane::Orientation::Horizontal);
  rule->SetThickness(1);
  // The line is decoration, so pointer input passes it by.
  rule->SetIsHitTestVisible(false);
  rule->SetGridRow(insertAt);
  rule->SetGridColumn(0);
  rule->SetGridRowSpan(1);
  rule->SetGridColumnSpan(std::max(1, static_cast<std::int32_t>(root_->Columns().size())));
  // Added only after the children were shifted, so the new rule is not itself moved off its track.
  root_->AddChild(rule);
  rules_.push_back(rule);
  return rule;
}

// Both regions must have been built, share the same rows, and touch, with the left ending where
// the right begins. These checks come before any change, so a null result leaves the grid as it
// was.
std::shared_ptr<tirsane::SplitPane> PatternFrameV2::Split(std::string_view leftName,
                                                          std::string_view rightName) {
  if (split_) return nullptr;
  const PatternRegion* left = pattern_->Region(leftName);
  const PatternRegion* right = pattern_->Region(rightName);
  if (left == nullptr || right == nullptr) return nullptr;
  auto leftPlaced = placed_.find(left->Name);
  auto rightPlaced = placed_.find(right->Name);
  if (leftPlaced == placed_.end() || rightPlaced == placed_.end()) return nullptr;
  if (left->Row != right->Row || Span(left->RowSpan) != Span(right->RowSpan)) return nullptr;
  if (left->Column + Span(left->ColumnSpan) != right->Column) return nullptr;

  auto leftElement = leftPlaced->second;
  auto rightElement = rightPlaced->second;
  // Read from the element and not from the pattern, because RuleBelow may already have moved it or
  // lengthened its span.
  const std::int32_t row = leftElement->GridRow();
  const std::int32_t rowSpan = leftElement->GridRowSpan();
  // Both leave the root before the pane takes them, so that neither has two parents. placed_ still
  // points at the two sides, which is how folding and collapsing reach them inside the pane.
  root_->RemoveChild(leftElement.get());
  root_->RemoveChild(rightElement.get());
  auto pane = std::make_shared<tirsane::SplitPane>();
  pane->SetOrientation(tirsane::Orientation::Horizontal);
  pane->SetFirst(leftElement);
  pane->SetSecond(rightElement);
  pane->SetGridRow(row);
  // Column and span are in pattern columns here; ApplyBreakpoint converts them to live tracks. A
  // left side at column 1 spanning 2 and a right side at column 3 spanning 1 give a span of 3 + 1
  // - 1 = 3.
  pane->SetGridColumn(left->Column);
  pane->SetGridRowSpan(rowSpan);
  pane->SetGridColumnSpan(right->Column + Span(right->ColumnSpan) - left->Column);
  root_->AddChild(pane);
  split_ = SplitState{left->Name, right->Name, pane};
  return pane;
}

}  // namespace markup
