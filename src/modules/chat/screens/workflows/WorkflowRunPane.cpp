/*
 * Shows the form of a workflow's inputs and, below it, the steps, text and approval of its run.
 * Events and approvals may come from other threads, so they are only stored under lock_; Drain,
 * called by Layout and EndRun, moves them into tasks_, runText_ and the approval card. Posting
 * alone therefore changes nothing on screen. The calls that set the inputs or begin, end and clear
 * a run check for the draw thread instead. BeginRun and ClearRun both wipe the previous run
 * through Forget, and ran_ decides whether Layout gives the room to the run or to the line
 * standing in for it.
 */
#include "modules/chat/screens/workflows/WorkflowRunPane.h"

#include <algorithm>
#include <cctype>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "modules/chat/screens/ChatActivityBlock.h"
#include "modules/chat/screens/StickScrollView.h"
#include "modules/chat/screens/workflows/WorkflowApprovalCard.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::Rect;

namespace {

constexpr float FormSpacing = 6;

// Has to know each control MakeEditor builds; another type reads as empty. A toggle is never
// blank, so a required Boolean cannot hold up StartRefusal, while a choice with nothing selected
// can.
std::string EditorValue(tirsane::UiElement& editor) {
  if (auto* toggle = dynamic_cast<tirsane::ToggleSwitch*>(&editor)) return toggle->IsOn() ? "true" : "false";
  if (auto* combo = dynamic_cast<tirsane::ComboBox*>(&editor)) return combo->SelectedItem().value_or("");
  if (auto* box = dynamic_cast<tirsane::TextBox*>(&editor)) return box->Text();
  return std::string();
}

std::shared_ptr<tirsane::UiElement> MakeEditor(const WorkflowInputField& field) {
  const std::string fallback = field.Default.value_or(std::string());
  switch (field.Kind) {
    case WorkflowInputKind::Boolean: {
      auto toggle = std::make_shared<tirsane::ToggleSwitch>();
      // Exactly "true" turns it on; "True" or no default leaves it off.
      toggle->SetIsOn(field.Default == "true");
      toggle->SetBounds(Rect::FromXYWH(0, 0, 0, 22));
      return toggle;
    }
    case WorkflowInputKind::Choice: {
      auto combo = std::make_shared<tirsane::ComboBox>();
      for (const auto& choice : field.Choices) combo->Items().push_back(choice.value_or(std::string()));
      combo->SetBounds(Rect::FromXYWH(0, 0, 0, 28));
      const auto& items = combo->Items();
      const auto found = std::find(items.begin(), items.end(), fallback);
      // A default that is not among the choices selects nothing here, and neither does an empty
      // one, even where a null choice has put an empty item in the list.
      if (!fallback.empty() && found != items.end())
        combo->SetSelectedIndex(static_cast<int>(found - items.begin()));
      return combo;
    }
    default: {
      auto box = std::make_shared<tirsane::TextBox>();
      box->SetText(fallback);
      if (field.Kind == WorkflowInputKind::Number) box->SetPlaceholder("a number");
      if (field.Kind == WorkflowInputKind::Json) box->SetPlaceholder("{ }");
      box->SetBounds(Rect::FromXYWH(0, 0, 0, 28));
      return box;
    }
  }
}

// Has to match the heights MakeEditor sets, as FormHeight adds these up instead of measuring the
// form.
float EditorHeight(WorkflowInputKind kind) {
  return kind == WorkflowInputKind::Boolean ? 22 : 28;
}

}  // namespace

WorkflowRunPane::WorkflowRunPane()
    : heading_(std::make_shared<tirsane::Label>()),
      status_(std::make_shared<tirsane::Label>()),
      approval_(std::make_shared<WorkflowApprovalCard>()),
      form_(std::make_shared<tirsane::StackPanel>()),
      scroll_(std::make_shared<tirsane::ScrollView>()),
      activity_(std::make_shared<ChatActivityBlock>()),
      notRun_(std::make_shared<tirsane::Label>()),
      output_(std::make_shared<tirsane::TextBlock>()),
      outputScroll_(std::make_shared<StickScrollView>()) {
  heading_->SetText("Run");
  notRun_->SetText("Not run yet");
  notRun_->SetFontSize(11.5f);
  heading_->SetFontSize(13);
  status_->SetFontSize(11.5f);
  form_->SetOrientation(tirsane::Orientation::Vertical);
  form_->SetSpacing(FormSpacing);
  form_->SetStretchCross(true);
  scroll_->SetContent(form_);
  activity_->ExpandWhileRunning = true;
  // The block folds at the end of a run; a click opens it again to show which steps ran.
  activity_->ToggleRequested.Subscribe([this] {
    activity_->Expanded = !activity_->Expanded;
    Layout();
  });
  AddChild(heading_);
  AddChild(status_);
  AddChild(approval_);
  AddChild(scroll_);
  output_->SetFontSize(12.5f);
  output_->SetSelectable(true);
  outputScroll_->SetContent(output_);
  // Once the user scrolls, new text no longer pulls the view to its end, until Forget turns that
  // on again.
  outputScroll_->UserScrolled.Subscribe([this] { followOutput_ = false; });
  AddChild(activity_);
  AddChild(notRun_);
  AddChild(outputScroll_);
}

void WorkflowRunPane::SetInputs(const std::vector<WorkflowInputField>& fields) {
  CheckDrawThread();
  // Fields and form are rebuilt together so that each field stays paired with the editor on
  // screen. Values already typed are not carried over.
  fields_.clear();
  form_->ClearChildren();
  for (const WorkflowInputField& field : fields) {
    auto label = std::make_shared<tirsane::Label>();
    label->SetText(field.Label + (field.Required ? " *" : ""));
    label->SetFontSize(11.5f);
    label->SetBounds(Rect::FromXYWH(0, 0, 0, 16));
    form_->AddChild(std::move(label));
    auto editor = MakeEditor(field);
    form_->AddChild(editor);
    fields_.emplace_back(field, std::move(editor));
  }
  Layout();
}

// Keyed by the field's name, not its label. A repeated name throws, because emplace would
// otherwise drop the second value without a word.
std::map<std::string, std::string> WorkflowRunPane::Values() const {
  std::map<std::string, std::string> values;
  for (const auto& [field, editor] : fields_)
    if (!values.emplace(field.Name, EditorValue(*editor)).second)
      throw base::ArgumentException("The workflow has two inputs named '" + field.Name + "'.", "fields");
  return values;
}

bool WorkflowRunPane::IsNumber(std::string_view text) {
  // Kept in a local because s is a view into it.
  const std::string trimmed = base::Trim(text);
  std::string_view s = trimmed;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
  const std::string lower = base::ToLowerInvariant(s);
  if (lower == "infinity" || lower == "nan" || s == "\u221e") return true;
  std::size_t i = 0;
  bool digits = false;
  // Thousands separators belong to the whole part only.
  while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || (s[i] == ',' && i > 0))) {
    // A comma moves the scan on without counting as a digit: "1,234.5" passes, while "1.2,3" stops
    // at the comma and fails at the end.
    digits = digits || s[i] != ',';
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      digits = true;
      ++i;
    }
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "-" and "." do not.
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t exponentStart = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i == exponentStart) return false;
  }
  return i == s.size();
}

// Gives the first refusal in form order, or nothing when the run may start.
std::optional<std::string> WorkflowRunPane::StartRefusal() const {
  for (const auto& [field, editor] : fields_) {
    const std::string value = EditorValue(*editor);
    const std::string quoted = "'" + field.Label + "'";
    if (field.Required && base::Trim(value).empty()) return quoted + " is needed before this can run.";
    if (field.Kind == WorkflowInputKind::Number && !value.empty() && !IsNumber(value))
      return quoted + " has to be a number.";
    // An empty optional field passes. With no validator set, any other text is refused.
    if (field.Kind == WorkflowInputKind::Json && !value.empty() &&
        (!validateJson_ || !validateJson_(value).CanSave))
      return quoted + " is not valid JSON.";
  }
  return std::nullopt;
}

void WorkflowRunPane::BeginRun(const std::string& workflowName) {
  CheckDrawThread();
  Forget();
  activity_->BeginRun("Running " + workflowName);
  ran_ = true;
  status_->SetText(std::string());
  RunStateChanged.Invoke(true);
  Layout();
}

void WorkflowRunPane::EndRun(bool succeeded, bool stopped, const std::optional<std::string>& summary) {
  CheckDrawThread();
  // Takes in what is still queued, so the last steps and failure texts are in place before the
  // block ends.
  Drain();
  // Stopped is tested first: a stopped run that did not succeed is neither worded nor flagged as
  // failed.
  const std::string text = stopped      ? "Stopped"
                           : !succeeded ? "Failed"
                           : summary    ? "Ran \u00b7 " + *summary
                                        : "Ran";
  activity_->EndRun(text, !stopped && !succeeded, stopped);
  // An approval still asked for died with the run: nothing waits on the user any more.
  approval_->Clear();
  RunStateChanged.Invoke(false);
  Layout();
}

void WorkflowRunPane::ClearRun() {
  CheckDrawThread();
  Forget();
  // Has to be off before ShowPastRun lays out, or the run would keep the line's place.
  ran_ = false;
  ShowPastRun(std::nullopt);
}

void WorkflowRunPane::ShowPastRun(const std::optional<std::string>& line) {
  CheckDrawThread();
  notRun_->SetText(line.value_or("Not run yet"));
  Layout();
}

// Empties the queue along with what is shown; otherwise the next Drain would bring the old run
// back.
void WorkflowRunPane::Forget() {
  tasks_.clear();
  runText_.clear();
  output_->SetText(std::string());
  outputScroll_->SetScrollOffset(0);
  followOutput_ = true;
  {
    std::lock_guard guard(lock_);
    events_.clear();
    pendingApproval_.reset();
  }
  activity_->Tasks.clear();
  approval_->Clear();
}

void WorkflowRunPane::PostEvent(WorkflowTraceEvent event) {
  std::lock_guard guard(lock_);
  events_.push_back(std::move(event));
}

void WorkflowRunPane::PostApproval(std::string title, std::shared_ptr<ChatApproval> approval,
                                   std::string detail) {
  // One slot, not a queue: an approval posted before the last one was drained replaces it.
  std::lock_guard guard(lock_);
  pendingApproval_ = PendingApproval{std::move(title), std::move(approval), std::move(detail)};
}

// The lock is held just for the swaps, so a posting thread does not wait while the controls are
// updated.
void WorkflowRunPane::Drain() {
  std::optional<PendingApproval> approval;
  std::vector<WorkflowTraceEvent> events;
  {
    std::lock_guard guard(lock_);
    approval.swap(pendingApproval_);
  }
  if (approval)
    approval_->Ask(std::move(approval->Title), std::move(approval->Approval), std::move(approval->Detail));
  {
    std::lock_guard guard(lock_);
    events.swap(events_);
  }
  if (events.empty()) return;
  for (const WorkflowTraceEvent& event : events) {
    switch (event.Kind) {
      case WorkflowTraceKind::StepStarted:
        tasks_.push_back(ChatActivityTask{.Name = event.Step});
        break;
      case WorkflowTraceKind::StepCompleted:
      case WorkflowTraceKind::StepFailed: {
        // Searched from the newest row back: if step "A" has started twice, the first completion
        // closes the second row. A completion with no open row adds a finished one.
        const auto open = std::find_if(
            tasks_.rbegin(), tasks_.rend(),
            [&event](const ChatActivityTask& task) { return !task.Done && task.Name == event.Step; });
        ChatActivityTask done{
            .Name = event.Step, .Done = true, .Failed = event.Kind == WorkflowTraceKind::StepFailed};
        if (open != tasks_.rend())
          *open = std::move(done);
        else
          tasks_.push_back(std::move(done));
        // Why a step failed is said where the run's result would be, not only on the events tab.
        if (event.Kind == WorkflowTraceKind::StepFailed && !event.Detail.empty())
          AppendRunText(event.Step + " failed \u00b7 " + event.Detail);
        break;
      }
      case WorkflowTraceKind::Note:
        // A note of no step is what the run gave back; a step's own note (waiting on a person) is
        // already said by its row and the approval card.
        if (event.Step.empty() && !event.Detail.empty()) AppendRunText(event.Detail);
        break;
      default:
        break;
    }
  }
  activity_->Tasks = tasks_;
}

void WorkflowRunPane::AppendRunText(const std::string& text) {
  runText_ += (runText_.empty() ? "" : "\n\n") + text;
  output_->SetText(runText_);
}

// Two text inputs give 2 × (16 + 6 + 28) + 6 = 106: four children and the three gaps between them.
float WorkflowRunPane::FormHeight() const {
  if (fields_.empty()) return 0;
  float height = 0;
  for (const auto& [field, editor] : fields_) height += 16 + FormSpacing + EditorHeight(field.Kind);
  return height + FormSpacing * static_cast<float>(fields_.size() - 1);
}

void WorkflowRunPane::Layout() {
  // Drained first, since the approval and the run's text decide the sizes below.
  Drain();
  const Rect b = Bounds();
  const float x = b.Left + 12, w = std::max(0.0f, b.Width() - 24);
  Place(*heading_, Rect::FromXYWH(x, b.Top + 12, w, 20));
  float y = b.Top + 36;
  if (!status_->Text().empty()) {
    Place(*status_, Rect::FromXYWH(x, y, w, 32));
    y += 36;
  } else {
    Place(*status_, Rect{});
  }
  // A form taller than about a third of the pane scrolls inside that share.
  const float h = std::min(FormHeight(), 0.34f * b.Height());
  Place(*scroll_, Rect::FromXYWH(x, y, w, std::max(0.0f, h)));
  const float c = approval_->Approval() ? 116 : 0;
  const float top = y + h + (h > 0 ? 10 : 0);
  const float bottom = b.Bottom - 12 - (c > 0 ? c + 10 : 0);
  // Before a run there is nothing to show running, done or failed.
  const float room = std::max(0.0f, bottom - top);
  float blockBottom = top + room;
  if (ran_ && !runText_.empty()) {
    // The steps take what they need, up to half the room; the run's text takes the rest.
    Place(*activity_, Rect{x, top, x + w, top + room});
    // Laid out in the whole room so that BlockHeight is read at this width; the next Place sets
    // the final size. With a room of 300, a block of 200 is cut to 150.
    activity_->Layout();
    blockBottom = top + std::min(activity_->BlockHeight(), room / 2);
  }
  Place(*activity_, ran_ ? Rect{x, top, x + w, blockBottom} : Rect{});
  Place(*notRun_, ran_ ? Rect{} : Rect::FromXYWH(x, top, w, 18));
  notRun_->SetColor(tirsane::Theme::Current()->Colors.TextMuted);
  output_->SetColor(tirsane::Theme::Current()->Colors.Text);
  const float textTop = blockBottom + 8;
  const bool showText = ran_ && !runText_.empty() && top + room > textTop;
  Place(*outputScroll_, showText ? Rect{x, textTop, x + w, top + room} : Rect{});
  Place(*approval_, c > 0 ? Rect::FromXYWH(x, top + room + 10, w, 116) : Rect{});
  tirsane::Panel::Layout();
  // Waits for the base layout, because MaxOffset depends on the sizes just placed; the extra
  // layout applies the new offset.
  if (showText && followOutput_) {
    outputScroll_->SetScrollOffset(outputScroll_->MaxOffset());
    outputScroll_->Layout();
  }
}

}  // namespace modules::chat
