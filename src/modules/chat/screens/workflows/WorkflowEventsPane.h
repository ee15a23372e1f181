#pragma once

#include <atomic>
#include <memory>
#include <mutex>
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
// posts rows from its own threads; the pane shows them from its next layout.
class WorkflowEventsPane : public tirsane::Panel {
 public:
  static constexpr float RowHeight = 21;

  WorkflowEventsPane();

  // Any thread: queued under the pane's lock until the next layout.
  void Post(WorkflowEventRow row);
  // Any thread: forgets the queued rows now and the shown rows at the next layout.
  void Clear();
  bool Streaming() const { return streaming_; }
  // Any thread: shows the streaming line under the rows while a run goes.
  void SetStreaming(bool value) {
    CheckDrawThread("SetStreaming");
    streaming_ = value;
  }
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
  std::atomic<bool> streaming_ = false;
  std::mutex pendingLock_;
  std::vector<WorkflowEventRow> pending_;
  bool clearPending_ = false;
};

}  // namespace modules::chat
