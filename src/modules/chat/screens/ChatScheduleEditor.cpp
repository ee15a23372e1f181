/*
 * Builds and lays out the form for a scheduled run and turns its controls into typed values. Each
 * Show method for a list keeps the options beside the picker it fills, and the matching getter
 * uses the picker's index to find the id in that list. Lists therefore have to be filled before
 * anything is selected, because filling resets the selection. The cadence decides whether the time
 * box can be edited, and ApplyCadence keeps the two in step.
 */
#include "modules/chat/screens/ChatScheduleEditor.h"

#include <algorithm>

#include "base/RecordText.h"
#include "base/Text.h"
#include "modules/chat/screens/ChatTextWidth.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

std::shared_ptr<tirsane::Label> FieldLabel(std::string text) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetText(std::move(text));
  label->SetFontSize(11.5f);
  label->SetColor(tirsane::Theme::Current()->Colors.TextMuted);
  return label;
}

std::shared_ptr<tirsane::TextBlock> ScheduleCaption(std::string text) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetText(std::move(text));
  block->SetFontSize(10.5f);
  block->SetColor(tirsane::Theme::Current()->Colors.TextDisabled);
  block->SetLineSpacing(1.5f);
  return block;
}

// The first segment starts selected, so a new editor stands on "Hourly" and "Auto-approve
// read-only" until someone changes it.
std::shared_ptr<tirsane::SegmentedControl> Segments(std::vector<std::string> items) {
  auto control = std::make_shared<tirsane::SegmentedControl>();
  control->Items() = std::move(items);
  control->SetSelectedIndex(0);
  return control;
}

// A fixed choice: one segment, drawn as derived, that nothing can change.
std::shared_ptr<tirsane::SegmentedControl> Derived(std::string item) {
  // The text is copied here and moved on the next line. Swapping the two would build the control
  // from a moved-from string.
  auto control = Segments({item});
  control->DerivedSegments().insert(std::move(item));
  return control;
}

// Entries are added in option order, so a picker index is also an index into the options; the
// getters depend on this. Any earlier selection is replaced by the first entry, or by -1 when
// there are no options.
template <class Option>
void FillSchedulePicker(tirsane::ComboBox& picker, const std::vector<Option>& options) {
  picker.Items().clear();
  for (const Option& option : options) picker.Items().push_back(option.Name);
  picker.SetSelectedIndex(options.empty() ? -1 : 0);
}

// Gives no id when nothing is selected (-1) or when the index lies past the end of the list. The
// sign is checked before the cast, which would turn -1 into a huge number.
template <class Option>
std::optional<std::string> SchedulePickedId(tirsane::ComboBox& picker, const std::vector<Option>& options) {
  const int index = picker.SelectedIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= options.size()) return std::nullopt;
  return options[static_cast<std::size_t>(index)].Id;
}

// Pads hours and minutes, so 7 becomes "07" and 12 stays "12".
std::string TwoDigits(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string ChatScheduleAgentOption::ToString() const {
  return base::RecordText("ChatScheduleAgentOption").Add("Id", Id).Add("Name", Name).Build();
}

// A missing id is written as empty text, so the output cannot tell it from an id that is empty.
std::string ChatScheduleProjectOption::ToString() const {
  return base::RecordText("ChatScheduleProjectOption").Add("Id", Id.value_or("")).Add("Name", Name).Build();
}

ChatScheduleEditor::ChatScheduleEditor()
    : agentLabel_(FieldLabel("Agent")),
      agentPicker_(std::make_shared<tirsane::ComboBox>()),
      nameLabel_(FieldLabel("Name")),
      nameBox_(std::make_shared<tirsane::TextBox>()),
      promptLabel_(FieldLabel("Prompt — what it does every time it fires")),
      promptBox_(std::make_shared<tirsane::TextArea>()),
      errorLine_(std::make_shared<tirsane::Label>()),
      projectLabel_(FieldLabel("Project")),
      projectPicker_(std::make_shared<tirsane::ComboBox>()),
      runnerLabel_(FieldLabel("Runner")),
      runnerPicker_(std::make_shared<tirsane::ComboBox>()),
      cadenceLabel_(FieldLabel("Cadence")),
      cadence_(Segments({"Hourly", "Daily", "Weekly", "On demand"})),
      timeBox_(std::make_shared<tirsane::TextBox>()),
      approvalsLabel_(FieldLabel("Approvals — chosen now, because nobody will be watching")),
      approvals_(Segments({"Auto-approve read-only", "Propose without acting"})),
      approvalsCaption_(ScheduleCaption(
          "\"Ask me every time\" is not offered here — it cannot work unattended, and a schedule that "
          "silently "
          "blocks on a prompt is a schedule that never ran. Auto-approve covers the read-only grants only; a "
          "write still needs the second option's review, or a person.")),
      missedLabel_(FieldLabel("If a window is missed")),
      missed_(Derived("Skip")),
      missedCaption_(
          ScheduleCaption("This machine was asleep, the Ludrin rebooted. Skipped runs are recorded as "
                          "skipped, with the reason — a "
                          "long absence is one row, not one per window.")),
      overlapLabel_(FieldLabel("If the last run is still going")),
      overlap_(Derived("Skip")),
      overlapCaption_(ScheduleCaption(
          "Two copies of the same agent writing the same files is the failure this prevents, so there is "
          "nothing to choose.")) {
  nameBox_->SetPlaceholder("Nightly release notes");
  promptBox_->SetWordWrap(true);
  errorLine_->SetFontSize(11);
  errorLine_->SetColor(tirsane::Theme::Current()->Colors.StatusFail);
  timeBox_->SetText("02:00");
  // From here on, each change of cadence also updates the time box.
  cadence_->SelectionChanged.Subscribe([this](int) { ApplyCadence(); });
  for (const auto& child : std::initializer_list<std::shared_ptr<tirsane::UiElement>>{
           agentLabel_, agentPicker_,   nameLabel_,      nameBox_,     promptLabel_,      promptBox_,
           errorLine_,  projectLabel_,  projectPicker_,  runnerLabel_, runnerPicker_,     cadenceLabel_,
           cadence_,    timeBox_,       approvalsLabel_, approvals_,   approvalsCaption_, missedLabel_,
           missed_,     missedCaption_, overlapLabel_,   overlap_,     overlapCaption_})
    AddChild(child);
  // Sets the starting state, as no change of cadence has happened yet. "Hourly" is selected, so
  // the time box begins disabled with 02:00 already in it.
  ApplyCadence();
}

// The list is stored before the picker is filled, so index and options agree. The first agent ends
// up selected, which is why SelectAgent must come after this call.
void ChatScheduleEditor::ShowAgents(std::vector<ChatScheduleAgentOption> options) {
  CheckDrawThread();
  agents_ = std::move(options);
  FillSchedulePicker(*agentPicker_, agents_);
}

void ChatScheduleEditor::ShowProjects(std::vector<ChatScheduleProjectOption> options) {
  CheckDrawThread();
  projects_ = std::move(options);
  FillSchedulePicker(*projectPicker_, projects_);
}

void ChatScheduleEditor::ShowRunners(std::vector<ChatAgentRunnerOption> options) {
  CheckDrawThread();
  runners_ = std::move(options);
  FillSchedulePicker(*runnerPicker_, runners_);
}

void ChatScheduleEditor::SelectAgent(const std::string& id) {
  CheckDrawThread();
  for (std::size_t i = 0; i < agents_.size(); ++i)
    if (agents_[i].Id == id) {
      agentPicker_->SetSelectedIndex(static_cast<int>(i));
      return;
    }
  // Falling back to -1 instead of keeping the first agent makes SelectedAgentId empty, so saving
  // asks for an agent and does not schedule the wrong one.
  agentPicker_->SetSelectedIndex(-1);
}

// Projects and runners must already be filled, since the ids are searched in those lists. An id
// that is not found leaves that picker's current selection in place.
void ChatScheduleEditor::Show(ScheduleCadence cadence, base::TimeOnly timeOfDay, ChatInteractionMode mode,
                              const std::optional<std::string>& projectId,
                              const std::optional<std::string>& runnerId) {
  CheckDrawThread();
  // Daily is the starting value, so a cadence not named below also shows as Daily. SelectedCadence
  // has the reverse mapping, and both must change along with the segment order.
  int segment = 1;
  if (cadence == ScheduleCadence::Interval)
    segment = 0;
  else if (cadence == ScheduleCadence::Weekly)
    segment = 2;
  else if (cadence == ScheduleCadence::OnDemand)
    segment = 3;
  cadence_->SetSelectedIndex(segment);
  // Seconds are not shown: 7:05:30 appears as "07:05" and is read back without them.
  timeBox_->SetText(TwoDigits(timeOfDay.Hour()) + ":" + TwoDigits(timeOfDay.Minute()));
  // Every mode except Auto shows as the second segment, so a schedule stored with another mode
  // reads back as Plan.
  approvals_->SetSelectedIndex(mode == ChatInteractionMode::Auto ? 0 : 1);
  // Both sides are optional and two empty ones compare equal, so a schedule without a project
  // selects the standalone option.
  for (std::size_t i = 0; i < projects_.size(); ++i)
    if (projects_[i].Id == projectId) {
      projectPicker_->SetSelectedIndex(static_cast<int>(i));
      break;
    }
  // Unlike projects, there is no entry for "none" here, so a missing runner id leaves the picker
  // on the runner it already had.
  for (std::size_t i = 0; i < runners_.size(); ++i)
    if (runnerId && runners_[i].Id == *runnerId) {
      runnerPicker_->SetSelectedIndex(static_cast<int>(i));
      break;
    }
  ApplyCadence();
}

// Only Daily (1) and Weekly (2) use a time of day. Disabling the box keeps its text, so going from
// Daily to Hourly and back brings the typed time back.
void ChatScheduleEditor::ApplyCadence() {
  CheckDrawThread();
  const int segment = cadence_->SelectedIndex();
  timeBox_->SetIsEnabled(segment == 1 || segment == 2);
}

std::optional<std::string> ChatScheduleEditor::SelectedAgentId() const {
  return SchedulePickedId(*agentPicker_, agents_);
}

// An empty result has two sources, the standalone option and no selection at all, and the caller
// cannot tell them apart.
std::optional<std::string> ChatScheduleEditor::SelectedProjectId() const {
  const int index = projectPicker_->SelectedIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= projects_.size()) return std::nullopt;
  return projects_[static_cast<std::size_t>(index)].Id;
}

std::optional<std::string> ChatScheduleEditor::SelectedRunnerId() const {
  return SchedulePickedId(*runnerPicker_, runners_);
}

// No selection (-1) falls into the default together with segment 1, so the answer is then Daily.
ScheduleCadence ChatScheduleEditor::SelectedCadence() const {
  switch (cadence_->SelectedIndex()) {
    case 0:
      return ScheduleCadence::Interval;
    case 2:
      return ScheduleCadence::Weekly;
    case 3:
      return ScheduleCadence::OnDemand;
    default:
      return ScheduleCadence::Daily;
  }
}

// Anything but the first segment, including no selection, gives Plan, the mode that proposes
// without acting.
ChatInteractionMode ChatScheduleEditor::SelectedMode() const {
  return approvals_->SelectedIndex() == 0 ? ChatInteractionMode::Auto : ChatInteractionMode::Plan;
}

// The box is read whatever the cadence is, so an hourly schedule also carries a time. Text such as
// " 07:30 " is trimmed before it is parsed.
base::TimeOnly ChatScheduleEditor::SelectedTime() const {
  // Blanks typed around the time are no reason to fire at 02:00 instead.
  return base::TimeOnly::TryParseLenient(base::Trim(timeBox_->Text())).value_or(base::TimeOnly(2, 0));
}

// All segments are counted as wide as the widest one. With four items and a widest text of 40, the
// result is (40 + 30) * 4 = 280. No items give 0.
float ChatScheduleEditor::SegmentWidth(const tirsane::SegmentedControl& control) {
  float widest = 0;
  for (const std::string& item : control.Items())
    widest = std::max(widest, ChatTextWidth(item, control.FontSize()));
  return control.Items().empty() ? 0 : (widest + 30) * static_cast<float>(control.Items().size());
}

// Takes position and width from the current bounds and sets the height itself. The vertical steps
// below add up by hand: the last captions start at t + 514 and end at t + 560, inside the fixed
// 592. A row added or made taller has to move the later steps and may need that number raised.
void ChatScheduleEditor::Layout() {
  const Rect b = Bounds();
  const float l = b.Left;
  const float t = b.Top;
  const float r = b.Right;
  SetBounds(Rect::FromLTRB(l, t, r, t + 592));
  const float w = r - l;
  // Two equal columns with a gap of 16 between them. At a width of 640 each column is 312 wide and
  // the right one starts at l + 328.
  const float h = (w - 16) / 2;
  const float rl = l + h + 16;
  Place(*agentLabel_, Rect::FromLTRB(l, t, l + h, t + 16));
  Place(*nameLabel_, Rect::FromLTRB(rl, t, r, t + 16));
  float y = t + 20;
  Place(*agentPicker_, Rect::FromLTRB(l, y, l + h, y + 34));
  Place(*nameBox_, Rect::FromLTRB(rl, y, r, y + 34));
  Place(*promptLabel_, Rect::FromLTRB(l, y + 48, r, y + 64));
  y += 68;
  Place(*promptBox_, Rect::FromLTRB(l, y, r, y + 64));
  // The error line sits 2 below the prompt box and has its 14 reserved even when empty, so a
  // message appearing does not push the rows below it down.
  y += 66;
  Place(*errorLine_, Rect::FromLTRB(l, y, r, y + 14));
  y += 28;
  Place(*projectLabel_, Rect::FromLTRB(l, y, l + h, y + 16));
  Place(*runnerLabel_, Rect::FromLTRB(rl, y, r, y + 16));
  y += 20;
  Place(*projectPicker_, Rect::FromLTRB(l, y, l + h, y + 34));
  Place(*runnerPicker_, Rect::FromLTRB(rl, y, r, y + 34));
  Place(*cadenceLabel_, Rect::FromLTRB(l, y + 48, r, y + 64));
  y += 68;
  // Keeping 96 free leaves room for the 86 wide time box and a gap of 10. The max with 0 prevents
  // a negative width when the panel is narrower than 96.
  Place(*cadence_,
        Rect::FromLTRB(l, y, l + std::min(SegmentWidth(*cadence_), std::max(0.0f, w - 96)), y + 34));
  Place(*timeBox_, Rect::FromLTRB(r - 86, y, r, y + 34));
  Place(*approvalsLabel_, Rect::FromLTRB(l, y + 48, r, y + 64));
  y += 68;
  Place(*approvals_, Rect::FromLTRB(l, y, l + std::min(SegmentWidth(*approvals_), w), y + 34));
  y += 40;
  Place(*approvalsCaption_, Rect::FromLTRB(l, y, r, y + 62));
  y += 76;
  Place(*missedLabel_, Rect::FromLTRB(l, y, l + h, y + 16));
  Place(*overlapLabel_, Rect::FromLTRB(rl, y, r, y + 16));
  y += 20;
  // The fixed choices are capped at one column, so the left one cannot run into the right one.
  Place(*missed_, Rect::FromLTRB(l, y, l + std::min(SegmentWidth(*missed_), h), y + 34));
  Place(*overlap_, Rect::FromLTRB(rl, y, rl + std::min(SegmentWidth(*overlap_), h), y + 34));
  y += 40;
  Place(*missedCaption_, Rect::FromLTRB(l, y, l + h, y + 46));
  Place(*overlapCaption_, Rect::FromLTRB(rl, y, r, y + 46));
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
