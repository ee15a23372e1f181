#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "modules/chat/contracts/WorkflowInputField.h"
#include "modules/chat/screens/ChatActivityTask.h"
#include "modules/chat/screens/settings/JsonValidation.h"
#include "modules/chat/screens/workflows/WorkflowTraceEvent.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Label;
class ScrollView;
class StackPanel;
class TextBlock;
}  // namespace tirsane

namespace modules::chat {

class ChatActivityBlock;
class ChatApproval;
class StickScrollView;
class WorkflowApprovalCard;

// The "Run" tab of the workflows page: a form with one editor per workflow input, the sentence that
// says why a run may not start yet, the steps of a run as they start and finish, and the approval card
// while a step waits for a person. The run posts from its own threads; the pane shows it at its next
// layout.
class WorkflowRunPane : public tirsane::Panel {
 public:
  using JsonCheck = std::function<JsonValidation(const std::string&)>;

  WorkflowRunPane();

  void SetInputs(const std::vector<WorkflowInputField>& fields);
  // Each input's name with its current value text. Two inputs of one name throw ArgumentException.
  std::map<std::string, std::string> Values() const;
  // The first reason the run may not start, or none.
  std::optional<std::string> StartRefusal() const;
  void BeginRun(const std::string& workflowName);
  void EndRun(bool succeeded, bool stopped, const std::optional<std::string>& summary);
  // Forgets the last run, as before the first: for a workflow opened in place of the one that ran.
  void ClearRun();
  // What the pane says before a run begins here: "Not run yet", or the workflow's last stored run.
  void ShowPastRun(const std::optional<std::string>& line);
  // Any thread.
  void PostEvent(WorkflowTraceEvent event);
  // Any thread: replaces an approval not yet shown.
  void PostApproval(std::string title, std::shared_ptr<ChatApproval> approval, std::string detail);
  void SetValidateJson(JsonCheck value) { Assign(validateJson_, std::move(value)); }
  // Number text as the invariant culture reads it: blanks around, a sign, thousands separators, a point
  // and an exponent.
  static bool IsNumber(std::string_view text);

  base::Event<bool> RunStateChanged;

  const std::shared_ptr<tirsane::Label>& Status() const { return status_; }
  const std::shared_ptr<WorkflowApprovalCard>& ApprovalCard() const { return approval_; }
  const std::shared_ptr<ChatActivityBlock>& Activity() const { return activity_; }
  // "Not run yet", in the activity block's place until a run begins.
  const std::shared_ptr<tirsane::Label>& NotRunLine() const { return notRun_; }
  const std::vector<ChatActivityTask>& ActivityRows() const { return tasks_; }
  // What the run gave back so far (its notes without a step), under the activity block: wrapped,
  // scrolled with the end in view while it grows, and selectable for copying.
  const std::string& RunText() const { return runText_; }
  const std::shared_ptr<tirsane::TextBlock>& RunTextBlock() const { return output_; }
  const std::shared_ptr<StickScrollView>& RunTextScroll() const { return outputScroll_; }
  const std::vector<std::pair<WorkflowInputField, std::shared_ptr<tirsane::UiElement>>>& Fields() const {
    return fields_;
  }

  void Layout() override;

 private:
  void Drain();
  void AppendRunText(const std::string& text);
  // Drops the last run's steps, queued events and asked approval.
  void Forget();
  float FormHeight() const;

  std::shared_ptr<tirsane::Label> heading_;
  std::shared_ptr<tirsane::Label> status_;
  std::shared_ptr<WorkflowApprovalCard> approval_;
  std::shared_ptr<tirsane::StackPanel> form_;
  std::shared_ptr<tirsane::ScrollView> scroll_;
  std::shared_ptr<ChatActivityBlock> activity_;
  std::shared_ptr<tirsane::Label> notRun_;
  std::shared_ptr<tirsane::TextBlock> output_;
  std::shared_ptr<StickScrollView> outputScroll_;
  std::string runText_;
  // Until the user scrolls the text, each layout keeps its end in view.
  bool followOutput_ = true;
  bool ran_ = false;

  std::vector<std::pair<WorkflowInputField, std::shared_ptr<tirsane::UiElement>>> fields_;
  std::vector<ChatActivityTask> tasks_;
  JsonCheck validateJson_;

  struct PendingApproval {
    std::string Title;
    std::shared_ptr<ChatApproval> Approval;
    std::string Detail;
  };
  std::mutex lock_;
  std::vector<WorkflowTraceEvent> events_;
  std::optional<PendingApproval> pendingApproval_;
};

}  // namespace modules::chat
