#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "modules/chat/screens/workflows/WorkflowEventRow.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class Label;
}  // namespace tirsane

namespace modules::chat {

// The "Events" tab of the workflows page: what a run did, newest last, coloured by kind, a row longer
// than the pane wrapped onto further lines, with a button that hands the whole log over as text. The run
// posts rows, its start and its end from its own threads; the pane shows them from its next layout.
class WorkflowEventsPane : public tirsane::Panel {
 public:
  static constexpr float RowHeight = 21;

  WorkflowEventsPane();

  // Any thread: queued under the pane's lock until the next layout.
  void Post(WorkflowEventRow row);
  // Any thread, as a run's start: the rows shown go and the streaming line shows at the next layout, in
  // order with the rows posted around it.
  void PostRunStarted();
  // Any thread, as a run's end: the streaming line goes at the next layout.
  void PostRunEnded();
  // Forgets the rows shown and those queued.
  void Clear();
  bool Streaming() const { return streaming_; }
  // Shows the streaming line under the rows while a run goes.
  void SetStreaming(bool value) { Assign(streaming_, value); }
  const std::vector<WorkflowEventRow>& Rows() const { return rows_; }
  // Each shown row as "  0.50s  text", joined by line feeds.
  std::string AsText() const;

  base::Event<std::string> CopyRequested;

  const std::shared_ptr<tirsane::Label>& CountLabel() const { return count_; }
  const std::shared_ptr<tirsane::Button>& CopyButton() const { return copy_; }
  // Each shown row's text as the last layout wrapped it to the pane.
  const std::vector<std::vector<std::string>>& Lines() const { return lines_; }

  void Layout() override;
  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  void Drain();

  std::shared_ptr<tirsane::Label> title_;
  std::shared_ptr<tirsane::Label> count_;
  std::shared_ptr<tirsane::Button> copy_;

  std::vector<WorkflowEventRow> rows_;
  // Each shown row's text as drawn: wrapped to the pane, so a failure's sentence is read whole.
  std::vector<std::vector<std::string>> lines_;
  bool streaming_ = false;
  std::mutex pendingLock_;
  // Not drawn: what the run posts from its threads, under pendingLock_, until the next layout drains it.
  std::vector<WorkflowEventRow> pending_;
  // Not drawn: a run's start or end posted with the rows, under pendingLock_.
  bool clearPending_ = false;
  // Not drawn: the streaming line a run's start or end posted, under pendingLock_.
  std::optional<bool> streamingPending_;
};

}  // namespace modules::chat
