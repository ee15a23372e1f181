#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "modules/chat/screens/ChatRunFilter.h"
#include "modules/chat/screens/ChatRunRow.h"
#include "modules/chat/screens/ChatRunnerHealthRow.h"
#include "tirsane/scene/Panel.h"

namespace base {
class TimeProvider;
}
namespace markup {
class MainViewFrame;
}
namespace tirsane {
class Button;
class ScrollView;
class StackPanel;
class WindowedStack;
}  // namespace tirsane

namespace modules::chat {

class RunRowView;
// The chat module's "Runs" page: the runs still going under ACTIVE and the finished ones under HISTORY,
// three filter buttons above them, the runners' health beside the title and "Schedule a run" in the
// header. It reads nothing itself: the composition hands it rows, runners and the count line, then asks
// it to rebuild.
class ChatRunsPage : public tirsane::Panel {
 public:
  // The dashed card in place of the active runs when none is going.
  class EmptyActiveCard;
  // One runner's dot, name and status word.
  class RunnerChip;

  ChatRunsPage();
  ~ChatRunsPage() override;

  const std::vector<ChatRunRow>& Runs() const { return runs_; }
  void SetRuns(std::vector<ChatRunRow> runs) { Assign(runs_, std::move(runs)); }
  const std::vector<ChatRunnerHealthRow>& Runners() const { return runners_; }
  void SetRunners(std::vector<ChatRunnerHealthRow> runners) { Assign(runners_, std::move(runners)); }
  const std::string& CountLine() const { return countLine_; }
  void SetCountLine(std::string line) { Assign(countLine_, std::move(line)); }
  bool ExpandActivityWhileRunning() const { return expandActivityWhileRunning_; }
  void SetExpandActivityWhileRunning(bool value) { Assign(expandActivityWhileRunning_, value); }
  bool ReduceMotion() const { return reduceMotion_; }
  void SetReduceMotion(bool value) { Assign(reduceMotion_, value); }
  // What the rows' live elapsed times count with.
  void SetClock(std::shared_ptr<base::TimeProvider> clock) { Assign(clock_, std::move(clock)); }

  const ChatRunFilter& Filter() const { return filter_; }
  // The header's count: CountLine without a filter, "<passing> of <all> runs" with one.
  const std::string& CountText() const { return countText_; }

  void BuildHealth();
  void Rebuild();
  void ClearFilters();
  // "Agent", "Project" or (any other name) "Runner"; no value lets every run through.
  void SetFilter(const std::string& dimension, std::optional<std::string> value);
  // Nothing while the page is not in a scene.
  void OpenFilterMenu(const std::string& dimension, const tirsane::Button& anchor);

  // What a dimension's menu offers after "Any": the distinct non-empty values of every run, sorted.
  static std::vector<std::string> FilterValues(const std::vector<ChatRunRow>& runs,
                                               const std::string& dimension);
  // "A", "A and B", "A, B and C".
  static std::string Join(const std::vector<std::string>& names);
  // The names joined after "the", or, led by a name that starts "This ", without it; capitalised when
  // it opens a sentence.
  static std::string RunnerPhrase(std::vector<std::string> names, bool opensSentence);
  // The empty-state card's title and body for these runners.
  static std::pair<std::string, std::string> EmptyTexts(const std::vector<ChatRunnerHealthRow>& runners);

  base::Event<std::string> StopRequested;
  base::Event<std::string> RetryRequested;
  base::Event<> ScheduleRequested;
  base::Event<std::string> OpenSessionRequested;

  const std::shared_ptr<markup::MainViewFrame>& Frame() const { return frame_; }
  // The history builds only the rows around the list's view.
  const std::shared_ptr<tirsane::WindowedStack>& List() const { return list_; }
  const std::shared_ptr<tirsane::ScrollView>& ListScroll() const { return scroll_; }
  const std::shared_ptr<tirsane::StackPanel>& FilterRow() const { return filterRow_; }
  std::shared_ptr<tirsane::Button> FilterButton(const std::string& dimension) const;
  const std::shared_ptr<tirsane::StackPanel>& HealthRow() const { return healthRow_; }
  const std::shared_ptr<EmptyActiveCard>& EmptyCard() const { return emptyCard_; }

  void Layout() override;

 private:
  void RebuildList();
  std::shared_ptr<RunRowView> RowFor(const ChatRunRow& run);
  void LayoutFilterRow();
  void LayoutHealthRow();
  float ListHeight() const;

  std::vector<ChatRunRow> runs_;
  // The runs that pass the filter, and the finished ones among them as the history lists them.
  std::vector<ChatRunRow> passing_;
  std::vector<const ChatRunRow*> history_;
  std::vector<ChatRunnerHealthRow> runners_;
  std::string countLine_;
  std::string countText_;
  ChatRunFilter filter_;
  bool expandActivityWhileRunning_ = true;
  bool reduceMotion_ = false;
  std::shared_ptr<base::TimeProvider> clock_;

  std::shared_ptr<markup::MainViewFrame> frame_;
  std::shared_ptr<tirsane::WindowedStack> list_;
  std::shared_ptr<tirsane::ScrollView> scroll_;
  std::shared_ptr<tirsane::Panel> filterHost_;
  std::shared_ptr<tirsane::StackPanel> filterRow_;
  std::map<std::string, std::shared_ptr<tirsane::Button>> filterButtons_;
  std::shared_ptr<tirsane::StackPanel> healthRow_;
  std::shared_ptr<EmptyActiveCard> emptyCard_;
};

class ChatRunsPage::EmptyActiveCard final : public tirsane::UiElement {
 public:
  EmptyActiveCard(std::string title, std::string body);
  const std::string& Title() const { return title_; }
  const std::string& Body() const { return body_; }
  // The body as drawn in that width: cut a character at a time, with "…" when something was cut.
  static std::string FitBody(const std::string& body, float width);
  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  std::string title_;
  std::string body_;
};

class ChatRunsPage::RunnerChip final : public tirsane::UiElement {
 public:
  explicit RunnerChip(ChatRunnerHealthRow row);
  const ChatRunnerHealthRow& Row() const { return row_; }
  static float WidthOf(const ChatRunnerHealthRow& row);
  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  ChatRunnerHealthRow row_;
};

}  // namespace modules::chat
