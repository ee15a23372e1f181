#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "modules/chat/screens/ChatActivityTask.h"
#include "tirsane/scene/Panel.h"

namespace base {
class TimeProvider;
}
namespace tirsane {
class Icon;
class Label;
class StackPanel;
class TextBlock;
}  // namespace tirsane

namespace modules::chat {

// The collapsible card of a run's live activity: a pulsing dot, a title, one summary line and, when
// expanded, the tasks, the current step and the latest log lines. It only shows what its owner sets;
// a click, or Enter or Space while it has the keys (it is a Tab stop), asks the owner to flip Expanded.
// A run with nothing under the fold (no tasks, and no step or log while it runs) offers no expansion:
// no chevron, no Tab stop, and a press asks nothing.
class ChatActivityBlock : public tirsane::Panel {
 public:
  class TaskRow;

  ChatActivityBlock();

  std::string Title;
  std::int32_t ToolUses = 0;
  std::int64_t Tokens = 0;
  std::vector<ChatActivityTask> Tasks;
  bool CountTasks = true;
  std::string Step;
  std::vector<std::string> LogLines;
  bool Running = false;
  bool Failed = false;
  bool Stopped = false;
  bool Expanded = true;
  bool ExpandWhileRunning = true;
  bool ReduceMotion = false;
  std::shared_ptr<base::TimeProvider> Clock;
  std::optional<std::chrono::milliseconds> FixedElapsed;
  // Kept free at the right of the title line for the owner's own controls.
  float RightReserve = 0;

  base::Event<> ToggleRequested;

  void BeginRun(std::string title);
  void EndRun(std::string title, bool failed, bool stopped);

  std::chrono::milliseconds Elapsed() const;
  float PulseOpacity() const;
  std::string Summary() const;
  float SummaryEndX() const;
  float SummaryBaselineY() const;
  float ChevronLeftX() const { return Bounds().Right - 28; }
  // The height the last layout gave the block.
  float BlockHeight() const { return height_; }
  // Whether expanding shows anything: tasks, or while running a step or log lines.
  bool HasDetail() const;

  // "999", "1k", "2.5M": the summary's token count.
  static std::string CompactTokens(std::int64_t tokens);
  // "999", "1.5k", "1.0M": a task row's token count.
  static std::string TaskTokens(std::int64_t tokens);
  // "1m 05s".
  static std::string Duration(std::chrono::milliseconds elapsed);
  // The text cut with "…" to fit the width at the size; empty when nothing fits.
  static std::string Fit(const std::string& text, float size, float width);

  const std::shared_ptr<tirsane::Label>& TitleText() const { return title_; }
  const std::shared_ptr<tirsane::Label>& SummaryText() const { return summary_; }
  const std::shared_ptr<tirsane::StackPanel>& TaskList() const { return taskList_; }
  const std::shared_ptr<tirsane::Label>& StepText() const { return step_; }
  const std::shared_ptr<tirsane::TextBlock>& LogText() const { return log_; }

  void Layout() override;
  void OnDraw(tirsane::gfx::Canvas& canvas) override;
  void OnClick() override {
    if (HasDetail()) ToggleRequested.Invoke();
  }
  bool OnKeyDown(const tirsane::KeyEvent& e) override;

 private:
  void SyncTaskRows();
  void MarkRunEnded();

  std::shared_ptr<tirsane::Label> title_;
  std::shared_ptr<tirsane::Label> summary_;
  std::shared_ptr<tirsane::Icon> chevron_;
  std::shared_ptr<tirsane::StackPanel> taskList_;
  std::shared_ptr<tirsane::Label> step_;
  std::shared_ptr<tirsane::TextBlock> log_;
  std::optional<std::chrono::system_clock::time_point> start_;
  std::vector<ChatActivityTask> shownTasks_;
  float connectorX_ = 0;
  float connectorTop_ = 0;
  float connectorBottom_ = 0;
  float height_ = 46;
};

// One task of the block: its name, counts and status word.
class ChatActivityBlock::TaskRow : public tirsane::Panel {
 public:
  explicit TaskRow(ChatActivityTask task);
  const ChatActivityTask& Task() const { return task_; }
  static std::string Detail(const ChatActivityTask& task);
  const std::shared_ptr<tirsane::Label>& NameText() const { return name_; }
  const std::shared_ptr<tirsane::Label>& DetailText() const { return detail_; }
  const std::shared_ptr<tirsane::Label>& StatusText() const { return status_; }
  // Whether the block's run is over: a task it left unfinished reads stopped, not running.
  void SetRunEnded(bool value) { Assign(runEnded_, value); }
  void Layout() override;

 private:
  ChatActivityTask task_;
  bool runEnded_ = false;
  std::shared_ptr<tirsane::Label> name_;
  std::shared_ptr<tirsane::Label> detail_;
  std::shared_ptr<tirsane::Label> status_;
};

}  // namespace modules::chat
