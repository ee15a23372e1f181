#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "modules/chat/contracts/WorkflowIssue.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class Label;
class ScrollView;
class TextBlock;
class WindowedStack;
}  // namespace tirsane

namespace modules::chat {

// The line under the designer's canvas: "Ready", the errors to fix and the warnings, or "Running…";
// Run while nothing blocks it, Stop while a run goes, and Details, which unfolds every issue as a row
// that asks the page to show its step or connection.
class WorkflowValidationFooter : public tirsane::Panel {
 public:
  WorkflowValidationFooter();

  const std::vector<WorkflowIssue>& Issues() const { return issues_; }
  // The page sets the issues in validator order, then calls Apply and lays the footer out.
  void SetIssues(std::vector<WorkflowIssue> issues) { Assign(issues_, std::move(issues)); }
  bool Guidance() const { return guidance_; }
  // Nothing is open: the first issue is the guidance sentence and nothing is counted.
  void SetGuidance(bool value);
  bool Busy() const { return busy_; }
  void SetBusy(bool value);
  bool Expanded() const { return expanded_; }
  // 168 while expanded, else 56, and taller by the lines the guidance sentence needs past the first, or by
  // the lines of a first error that does not fit beside the status.
  float PreferredHeight(float width) const;
  float PreferredHeight() const { return PreferredHeight(Bounds().Width()); }
  std::int32_t ErrorCount() const;

  // Refreshes the labels, the buttons and the issue rows from the issues and the flags.
  void Apply();

  base::Event<WorkflowIssue> IssueSelected;
  base::Event<> RunRequested;
  base::Event<> RunStopRequested;

  const std::shared_ptr<tirsane::Button>& RunButton() const { return run_; }
  const std::shared_ptr<tirsane::Button>& StopButton() const { return stop_; }
  const std::shared_ptr<tirsane::Button>& DetailsButton() const { return details_; }
  const std::shared_ptr<tirsane::Label>& StatusLabel() const { return status_; }
  const std::shared_ptr<tirsane::Label>& WarningsLabel() const { return warnings_; }
  const std::shared_ptr<tirsane::Label>& FirstIssueLabel() const { return firstIssue_; }
  // A sentence that tells the user what to do wraps rather than being cut: the guidance beside the Run
  // button, or the first error, under the status line, when it does not fit beside the status.
  const std::shared_ptr<tirsane::TextBlock>& SentenceText() const { return sentence_; }
  const std::shared_ptr<tirsane::WindowedStack>& IssueList() const { return issueList_; }

  // An absent or empty text, or no room, leaves the text as it is; otherwise the longest prefix that
  // fits with "…" appended, or "…" alone.
  static std::string Ellipsize(std::string_view text, float fontSize, float width);

  void Layout() override;

 private:
  // Room for text right of the Run button and left of Details, for a footer `width` wide.
  float TextRoom(float width) const;
  // The status label's width, and the room beside it for the first error.
  float StatusWidth(float width) const;
  float IssueRoom(float width) const;
  // The first error on lines of its own under the status line, at most three, the last shortened; none
  // when it fits beside the status (or there is none, or the guidance shows).
  std::vector<std::string> LinesBelow(float width) const;

  std::shared_ptr<tirsane::Button> run_;
  std::shared_ptr<tirsane::Label> status_;
  std::shared_ptr<tirsane::Label> warnings_;
  std::shared_ptr<tirsane::Label> firstIssue_;
  std::shared_ptr<tirsane::Button> details_;
  std::shared_ptr<tirsane::Button> stop_;
  // Rows only for the issues near the view: a workflow of many steps can have as many issues.
  std::shared_ptr<tirsane::WindowedStack> issueList_;
  std::shared_ptr<tirsane::ScrollView> scroll_;
  std::shared_ptr<tirsane::TextBlock> sentence_;

  std::vector<WorkflowIssue> issues_;
  std::string firstIssueText_;
  bool expanded_ = false;
  bool guidance_ = false;
  bool busy_ = false;
};

}  // namespace modules::chat
