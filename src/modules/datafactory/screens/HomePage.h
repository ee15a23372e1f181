#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/LoadTicket.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class InfoBar;
class ScrollView;
class TextBlock;
class WindowedStack;
}  // namespace tirsane

namespace modules::datafactory {

class HomeService;
struct Alert;
struct HomeSnapshot;
struct RunSummary;

// The module's first page: four headline cards, the alerts that need attention, the latest runs and the
// triggers that fire next. It renders what the home service gathers and raises two events.
class HomePage : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  // The label, value and note of one headline card.
  struct CardSlot {
    std::shared_ptr<tirsane::TextBlock> Label;
    std::shared_ptr<tirsane::TextBlock> Value;
    std::shared_ptr<tirsane::TextBlock> Note;
  };

  explicit HomePage(std::shared_ptr<HomeService> home);
  ~HomePage() override;

  // Loads a snapshot and shows it. A failed load changes nothing; a refresh overtaken by a later one
  // leaves the page to it.
  base::Task<> RefreshAsync(std::int32_t servicesReachable, std::int32_t servicesTotal,
                            base::CancellationToken cancellation = {});

  // With the run's id.
  base::Event<std::string>& OpenRunRequested() { return openRunRequested_; }
  base::Event<>& AllRunsRequested() { return allRunsRequested_; }

  // The shell's width when it set one, else the page's own.
  float CollapseWidth() const;
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }

  const std::array<CardSlot, 4>& Cards() const { return cards_; }
  const std::shared_ptr<tirsane::Button>& AllRuns() const { return allRuns_; }
  const std::shared_ptr<tirsane::TextBlock>& RecentHeading() const { return recentHeading_; }
  const std::shared_ptr<tirsane::TextBlock>& UpcomingHeading() const { return upcomingHeading_; }
  const std::shared_ptr<tirsane::TextBlock>& AttentionHeading() const { return attentionHeading_; }
  const std::vector<std::shared_ptr<tirsane::Button>>& RunButtons() const { return runButtons_; }
  const std::vector<std::shared_ptr<tirsane::TextBlock>>& UpcomingLines() const { return upcomingLines_; }
  // The alerts that need attention, one bar each, built only around the view: a page with thousands of
  // alerts lays out and draws the few that show. The list scrolls in what room the page leaves it above
  // the runs and the triggers.
  const std::shared_ptr<tirsane::WindowedStack>& Attention() const { return attention_; }
  const std::shared_ptr<tirsane::ScrollView>& AttentionScroll() const { return attentionScroll_; }
  std::size_t AttentionCount() const { return alerts_.size(); }
  // Before any snapshot was shown, a failed load says here why the page is empty; once one was shown,
  // nothing changes.
  void ShowUnreadable(const std::string& why);
  // Open while the page is empty because nothing could be read.
  const std::shared_ptr<tirsane::InfoBar>& Unreadable() const { return unreadable_; }

  // "<pipeline>   <state>   <started>" and, once it ended, "   3m 07s".
  static std::string DescribeRun(const RunSummary& run);

  void Layout() override;

 private:
  void Show(const HomeSnapshot& snapshot);
  void ShowCards(const HomeSnapshot& snapshot);
  void ShowAttention(const std::vector<Alert>& alerts);
  std::shared_ptr<tirsane::InfoBar> BarFor(std::size_t index);
  // The height the attention list takes at `top`: all of it when it fits above the other sections.
  float AttentionHeight(float top, float content) const;
  template <class T>
  void Drop(std::vector<std::shared_ptr<T>>& elements);

  std::shared_ptr<HomeService> home_;
  std::array<CardSlot, 4> cards_;
  std::shared_ptr<tirsane::Button> allRuns_;
  std::shared_ptr<tirsane::TextBlock> recentHeading_;
  std::shared_ptr<tirsane::TextBlock> upcomingHeading_;
  std::shared_ptr<tirsane::TextBlock> attentionHeading_;
  std::vector<std::shared_ptr<tirsane::Button>> runButtons_;
  std::vector<std::shared_ptr<tirsane::TextBlock>> upcomingLines_;
  std::vector<Alert> alerts_;
  // Closed by their ✕ until the next refresh, by alert id: a bar built again keeps it closed.
  std::set<std::string> closed_;
  std::shared_ptr<tirsane::WindowedStack> attention_;
  std::shared_ptr<tirsane::ScrollView> attentionScroll_;
  std::shared_ptr<tirsane::InfoBar> unreadable_;
  bool shown_ = false;
  float collapseWidth_ = 0;
  tirsane::LoadTicket tickets_;
  base::Event<std::string> openRunRequested_;
  base::Event<> allRunsRequested_;
};

}  // namespace modules::datafactory
