#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/shell/NavigationDisplayMode.h"

namespace tirsane {

class BreadcrumbStrip;
class NavigationView;
struct ShellDescription;

// The frame of a module's screens: a grid whose first column is the module's navigation rail and
// whose second shows one page at a time, under a breadcrumb strip when the page has a trail. The
// subclass adds the rail at (0, 0) and its page area at (0, 1), mounts hosted elements into that
// area, and decides which page each rail destination shows.
class ModuleShell : public Grid {
 public:
  ~ModuleShell() override;

  const std::shared_ptr<NavigationView>& Nav() const { return nav_; }
  // The page most recently passed to ShowPage.
  const std::shared_ptr<UiElement>& CurrentPage() const { return currentPage_; }
  // What is mounted: the page itself, or the grid holding the breadcrumb strip above it.
  const std::shared_ptr<UiElement>& HostedElement() const { return hosted_; }
  // The strip of the current page's trail, or null without one.
  const std::shared_ptr<BreadcrumbStrip>& Breadcrumbs() const { return breadcrumbs_; }

  bool RailExpanded() const { return railExpanded_; }
  // Expands or collapses the rail and remembers the wish for when a forced compact mode ends.
  void SetRailExpanded(bool value);
  // Shell width below which the rail is forced compact; none disables forcing.
  virtual std::optional<float> RailForcedCompactBelow() const;
  bool RailForcedCompact() const;
  // The caption of the selected rail item; none when nothing or the action row is selected.
  std::optional<std::string> SelectedDestination() const;

  base::Event<>& ActionRowInvoked() { return actionRowInvoked_; }
  // A leading action row was clicked; carries the action's name.
  base::Event<std::string>& RailAction() { return railAction_; }

  // Unmounts the hosted element, mounts the page (wrapped under its breadcrumbs when it has a trail),
  // lays the shell out and tells the subclass the page is shown. The page already shown: nothing.
  void ShowPage(std::shared_ptr<UiElement> page);
  // Selects the first rail item with exactly that caption; false when there is none.
  bool SelectDestination(const std::string& text);

  void Layout() override;

  // A rail for the description: one row per lead action, then the sections, then the bottom entries,
  // pinned. Refuses a null description.
  static std::shared_ptr<NavigationView> RailFromDocument(
      const std::shared_ptr<const ShellDescription>& description, NavigationDisplayMode displayMode,
      bool showModeToggle);

 protected:
  // Column 0 follows the rail's preferred width; column 1 takes the rest.
  explicit ModuleShell(std::shared_ptr<NavigationView> rail);

  virtual void MountPage(const std::shared_ptr<UiElement>& element) = 0;
  virtual void UnmountPage(const std::shared_ptr<UiElement>& element) = 0;
  virtual void OnPageShown(const std::shared_ptr<UiElement>& page);

  // Leading rail rows that raise RailAction instead of selecting, one name each.
  void SetLeadActions(std::vector<std::string> names);
  std::int32_t LeadCount() const { return static_cast<std::int32_t>(leadNames_.size()); }
  // One rail row that raises ActionRowInvoked instead of selecting; −1 for none.
  void SetActionRowIndex(std::int32_t index) { actionRowIndex_ = index; }
  std::int32_t ActionRowIndex() const { return actionRowIndex_; }
  // The rail index last selected as a destination, restored when an action row is clicked.
  std::int32_t LastDestination() const { return lastDestination_; }

 private:
  void OnRailSelection(std::int32_t index);
  void Unhost();
  std::shared_ptr<UiElement> WrapForBreadcrumbs(const std::shared_ptr<UiElement>& page);

  std::shared_ptr<NavigationView> nav_;
  std::shared_ptr<UiElement> currentPage_;
  std::shared_ptr<UiElement> hosted_;
  std::shared_ptr<Grid> wrapper_;
  std::shared_ptr<BreadcrumbStrip> breadcrumbs_;
  bool railExpanded_ = true;
  bool reexpandWhenRoomy_ = false;
  bool inLayout_ = false;
  std::int32_t lastDestination_ = 1;
  std::vector<std::string> leadNames_;
  std::int32_t actionRowIndex_ = -1;
  base::Event<> actionRowInvoked_;
  base::Event<std::string> railAction_;
  base::EventSubscription displayModeSubscription_;
  base::EventSubscription selectionSubscription_;
  base::EventSubscription stripSubscription_;
};

}  // namespace tirsane
