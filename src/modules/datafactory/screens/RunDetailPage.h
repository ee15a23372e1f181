#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/datafactory/contracts/RunSummary.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/ICollapseAware.h"

namespace tirsane {
class Card;
class InfoBar;
class KeyValueGrid;
class TextBlock;
}  // namespace tirsane

namespace modules::datafactory {

// One run as a read-only record: its facts, the failure when it failed, and the commands to re-run it
// from the failed activity or to see its logs.
class RunDetailPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  static constexpr const char* Hint = "A run is a record of what happened \u2014 it cannot be edited.";

  RunDetailPage();
  ~RunDetailPage() override;

  // Replaces the run, its facts, the failure card and the commands.
  void Show(const RunSummary& run);
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }

  base::Event<>& BackRequested() { return backRequested_; }
  // Only for a failed run.
  base::Event<RunSummary>& RerunRequested() { return rerunRequested_; }
  base::Event<RunSummary>& LogsRequested() { return logsRequested_; }

  const std::optional<RunSummary>& Shown() const { return run_; }
  const std::shared_ptr<markup::RecordFormFrame>& Frame() const { return frame_; }
  const std::shared_ptr<tirsane::KeyValueGrid>& Facts() const { return facts_; }
  const std::shared_ptr<tirsane::Card>& FailureCard() const { return failureCard_; }
  const std::shared_ptr<tirsane::TextBlock>& StopLine() const { return stopLine_; }
  const std::shared_ptr<tirsane::InfoBar>& Failure() const { return failure_; }
  const std::vector<markup::RecordFormFrame::Command>& Commands() const { return commands_; }

  void Layout() override;

 private:
  void Invoke(const std::string& key);

  std::shared_ptr<markup::RecordFormFrame> frame_;
  std::shared_ptr<tirsane::Grid> body_;
  std::shared_ptr<tirsane::KeyValueGrid> facts_;
  std::shared_ptr<tirsane::Card> failureCard_;
  std::shared_ptr<tirsane::TextBlock> stopLine_;
  std::shared_ptr<tirsane::InfoBar> failure_;
  std::optional<RunSummary> run_;
  std::vector<markup::RecordFormFrame::Command> commands_;
  float collapseWidth_ = 0;
  std::vector<base::EventSubscription> subscriptions_;
  base::Event<> backRequested_;
  base::Event<RunSummary> rerunRequested_;
  base::Event<RunSummary> logsRequested_;
};

}  // namespace modules::datafactory
