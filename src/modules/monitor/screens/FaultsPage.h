#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "modules/monitor/contracts/Fault.h"
#include "modules/monitor/contracts/FaultGroup.h"
#include "modules/monitor/contracts/MonitorRelayJson.h"
#include "tirsane/data/Item.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/ICollapseAware.h"

namespace markup {
class MainViewFrame;
}
namespace tirsane {
struct ColorTokens;
class ComboBox;
class DataGrid;
class FootStrip;
class SearchBox;
class SegmentedControl;
class TextBlock;
}  // namespace tirsane

namespace modules::monitor {

// The fault groups the install returned for the page's query: filters, a sortable grid, the foot strip
// and a blade with the selected group's facts, its most recent occurrence and the acknowledge, resolve
// and copy actions. The page holds no port: the hosted module feeds it and answers its events.
class FaultsPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  // The narrowest the "Problem" column gets: below it a list of messages is a list of cut words.
  static constexpr float ProblemFloor = 280;

  struct LevelOption {
    std::string Text;
    FaultLevel Level;
  };
  static const std::vector<LevelOption>& LevelOptions();
  // The grid's level palette.
  static tirsane::gfx::Color LevelColor(FaultLevel level, const tirsane::ColorTokens& colors);
  // "New", "Acknowledged", "Resolved" or "Acknowledged, resolved".
  static std::string StateText(const FaultGroup& group);

  FaultsPage();
  ~FaultsPage() override;

  // None for "All apps" or no selection.
  std::optional<std::string> App() const;
  FaultLevel MinLevel() const;
  // False only under "Open".
  bool IncludeResolved() const;

  base::Event<FaultGroup> SelectionChanged;
  base::Event<bool> FilterChanged;
  base::Event<FaultGroup, bool> AcknowledgedChanged;
  base::Event<FaultGroup, bool> ResolvedChanged;
  base::Event<FaultGroup> CopyRequested;

  // "All apps" and the names; keeps the chosen app when it is still offered. Raises no FilterChanged.
  void ShowApps(const TextList& apps);
  // Replaces the groups and forgets the loaded occurrences. The empty-state sentence shows only once
  // groups were given: a page whose read failed stays blank.
  void Show(const FaultGroupList& groups);
  // What the list is filtered by: the state segment's index and the search text.
  struct Filter {
    int State = 0;
    std::string Search;
    bool operator==(const Filter&) const = default;
  };
  // The groups as the page holds them, made where the answer is read: an answer of many groups is made
  // into items off the frame, with those a filter shows and their occurrences, and the frame that shows
  // them only swaps them in.
  struct Prepared {
    std::vector<tirsane::Item> Items;
    std::vector<tirsane::Item> Shown;
    Filter ShownBy;
    std::int64_t Occurrences = 0;
  };
  Filter CurrentFilter() const;
  static Prepared Prepare(const FaultGroupList& groups, Filter filter);
  // As Show, with what Prepare made (filtered again when the filter changed meanwhile); the items they
  // replace are let go on the pool.
  void ShowPrepared(Prepared groups);
  void ShowCopied(const std::optional<FaultGroup>& group);
  // The selected group's occurrences, newest first; ShowSelection draws them.
  void SetOccurrences(std::vector<Fault> occurrences) { Assign(occurrences_, std::move(occurrences)); }
  const std::vector<Fault>& Occurrences() const { return occurrences_; }
  // Redraws the blade from the grid's selection and the loaded occurrences.
  void ShowSelection();
  // The selected group, if any.
  std::optional<FaultGroup> SelectedGroup() const;

  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }
  void Layout() override;

  const std::shared_ptr<markup::MainViewFrame>& Frame() const { return frame_; }
  const std::shared_ptr<tirsane::SegmentedControl>& StateFilter() const { return stateFilter_; }
  const std::shared_ptr<tirsane::SearchBox>& Search() const { return search_; }
  const std::shared_ptr<tirsane::ComboBox>& AppFilter() const { return appFilter_; }
  const std::shared_ptr<tirsane::ComboBox>& LevelFilter() const { return levelFilter_; }
  const std::shared_ptr<tirsane::DataGrid>& Groups() const { return grid_; }
  const std::shared_ptr<tirsane::TextBlock>& EmptyText() const { return emptyText_; }
  const std::shared_ptr<tirsane::FootStrip>& Foot() const { return foot_; }

 private:
  static bool Matches(const FaultGroup& group, const Filter& filter);
  // Filters the groups into the grid, then shows them.
  void Refresh();
  // The grid's items shown: selection, header, foot and empty text.
  void Present();
  void BuildColumns();
  void OnAction(const std::string& name);

  std::shared_ptr<tirsane::SegmentedControl> stateFilter_;
  std::shared_ptr<tirsane::SearchBox> search_;
  std::shared_ptr<tirsane::ComboBox> appFilter_;
  std::shared_ptr<tirsane::ComboBox> levelFilter_;
  std::shared_ptr<tirsane::DataGrid> grid_;
  std::shared_ptr<tirsane::TextBlock> emptyText_;
  std::shared_ptr<tirsane::FootStrip> foot_;
  std::shared_ptr<tirsane::Grid> filterRow_;
  std::shared_ptr<tirsane::Grid> listGrid_;
  std::shared_ptr<markup::MainViewFrame> frame_;
  // The groups last shown, each one item for as long as it is shown.
  std::vector<tirsane::Item> pool_;
  std::int64_t occurrenceTotal_ = 0;
  std::vector<Fault> occurrences_;
  std::string searchText_;
  std::optional<std::string> copiedFingerprint_;
  bool replacingApps_ = false;
  // Whether the install's groups were ever shown.
  bool answered_ = false;
  float collapseWidth_ = 0;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::monitor
