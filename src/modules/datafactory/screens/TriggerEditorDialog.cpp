/*
 * Holds two dialogs that change a trigger through the trigger service: one creates or edits it,
 * the other confirms its deletion. In both, the main button starts a submission on the pending
 * work, and the asynchronous step then calls the service, raises an event with the trigger and
 * closes the dialog. The editor first checks the entry against the trigger rules and shows a
 * refusal without calling the service. Failures are shown inside the dialog, which grows or is
 * laid out again to make room for the message.
 */
#include "modules/datafactory/screens/TriggerEditorDialog.h"

#include "application/PendingWork.h"
#include "base/Text.h"
#include "modules/datafactory/contracts/TriggerRules.h"
#include "modules/datafactory/screens/DialogParts.h"
#include "modules/datafactory/screens/TriggersPage.h"
#include "modules/datafactory/services/ListItems.h"
#include "modules/datafactory/services/TriggerService.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/scene/IDialogContent.h"
#include "tirsane/scene/Panel.h"

namespace modules::datafactory {

namespace {

// Height of the fields without the error bar; the last field ends at 218, so a little space
// remains below it.
constexpr float EditorBodyHeight = 230;
// The kinds the list offers; its positions are their values.
constexpr int ListedKinds = 4;

}  // namespace

// Holds the editor's controls and places them at fixed offsets. It reports a larger preferred
// height while the error bar is open, so the dialog can make room for it.
class TriggerEditorDialog::Body : public tirsane::Panel, public tirsane::IDialogContent {
 public:
  Body() {
    // Positions 0 to 3 are cast to TriggerKind in Edited, so this order must match the enum, and
    // the number of entries must match ListedKinds.
    kinds_->Items() = {"Schedule", "Tumbling", "Change feed", "Manual"};
    // A new trigger starts enabled; for an existing one the dialog's constructor overwrites this.
    enabled_->SetIsOn(true);
    for (const std::shared_ptr<tirsane::UiElement>& child :
         std::initializer_list<std::shared_ptr<tirsane::UiElement>>{nameLabel_, name_, kindLabel_, kinds_,
                                                                    recurrenceLabel_, recurrence_,
                                                                    enabledLabel_, enabled_, error_})
      AddChild(child);
  }

  // With a bar 48 high this gives 230 + 14 + 48 = 292. Layout puts the bar at 234, so it ends at
  // 282 and leaves 10 below.
  float PreferredHeight() const override {
    if (!error_->IsOpen()) return EditorBodyHeight;
    // Before the first layout the width is zero and the wrapped message could not be measured
    // sensibly, so a stand-by width is used.
    const float width = Bounds().Width() > 0 ? Bounds().Width() : DialogParts::UnlaidBodyWidth;
    return EditorBodyHeight + 14 + error_->MeasuredHeight(width);
  }

  void Layout() override {
    using tirsane::gfx::Rect;
    const auto& b = Bounds();
    // Places an element over the full width at an offset from the body's top. Fields repeat every
    // 66: a label of 16, a gap of 6, a box of 30 and a gap of 14.
    const auto row = [&](tirsane::UiElement& element, float top, float height) {
      Place(element, Rect::FromXYWH(b.Left, b.Top + top, b.Width(), height));
    };
    row(*nameLabel_, 0, 16);
    row(*name_, 22, 30);
    row(*kindLabel_, 66, 16);
    row(*kinds_, 88, 30);
    row(*recurrenceLabel_, 132, 16);
    row(*recurrence_, 154, 30);
    Place(*enabledLabel_, Rect::FromXYWH(b.Left, b.Top + 198, 120, 16));
    Place(*enabled_, Rect::FromXYWH(b.Left + 130, b.Top + 194, 44, 24));
    // A closed bar gets an empty rectangle, so it takes no space from an earlier opening.
    if (error_->IsOpen())
      row(*error_, 234, error_->MeasuredHeight(b.Width()));
    else
      Place(*error_, Rect());
    Panel::Layout();
  }

  // These initialisers run before the constructor's body, which is why it can already fill and add
  // the controls.
  std::shared_ptr<tirsane::TextBlock> nameLabel_ = DialogParts::Line("Name");
  std::shared_ptr<tirsane::TextBox> name_ = DialogParts::Box("nightly-ledger");
  std::shared_ptr<tirsane::TextBlock> kindLabel_ = DialogParts::Line("Type");
  std::shared_ptr<tirsane::ComboBox> kinds_ = std::make_shared<tirsane::ComboBox>();
  std::shared_ptr<tirsane::TextBlock> recurrenceLabel_ = DialogParts::Line("Recurrence");
  std::shared_ptr<tirsane::TextBox> recurrence_ = DialogParts::Box("Daily 02:15 UTC");
  std::shared_ptr<tirsane::TextBlock> enabledLabel_ = DialogParts::Line("Enabled");
  std::shared_ptr<tirsane::ToggleSwitch> enabled_ = std::make_shared<tirsane::ToggleSwitch>();
  std::shared_ptr<tirsane::InfoBar> error_ = DialogParts::ErrorBar("That will not save", false);
};

TriggerEditorDialog::TriggerEditorDialog(std::shared_ptr<TriggerService> triggers,
                                         std::shared_ptr<application::PendingWork> pending,
                                         std::optional<TriggerSummary> trigger)
    : triggers_(std::move(triggers)),
      pending_(std::move(pending)),
      trigger_(std::move(trigger)),
      body_(std::make_shared<Body>()),
      save_(DialogParts::FooterButton("Save trigger", tirsane::ButtonVariant::Primary)),
      submission_(save_) {
  SetTitle(trigger_ ? "Edit trigger" : "New trigger");
  SetWidth(440);
  SetContent(body_);
  // An existing trigger fills the fields; without one they keep the defaults from Body and the
  // first kind is picked.
  if (trigger_) {
    body_->name_->SetText(trigger_->Id);
    body_->recurrence_->SetText(trigger_->Recurrence);
    body_->enabled_->SetIsOn(trigger_->Enabled);
    const int kind = static_cast<int>(trigger_->Kind);
    // A kind the list does not offer opens with nothing picked and its own name showing; saving keeps it
    // until the user picks another.
    if (kind >= 0 && kind < ListedKinds) {
      body_->kinds_->SetSelectedIndex(kind);
    } else {
      body_->kinds_->SetSelectedIndex(-1);
      body_->kinds_->SetPlaceholder(TriggersPage::KindLabel(trigger_->Kind));
    }
  } else {
    body_->kinds_->SetSelectedIndex(0);
  }
  auto cancel = DialogParts::FooterButton("Cancel", tirsane::ButtonVariant::Secondary);
  cancel->Clicked.Subscribe([this] { Close(); });
  save_->Clicked.Subscribe([this] { Submit(); });
  Buttons() = {cancel, save_};
  // Submitting from the name box does the same as clicking the save button.
  subscriptions_.push_back(body_->name_->Submitted.SubscribeScoped([this](const std::string&) { Submit(); }));
  // Typing in either text box removes the last error, since it may no longer apply to what is
  // entered.
  for (const auto& box : {body_->name_, body_->recurrence_})
    subscriptions_.push_back(box->TextChanged.SubscribeScoped([this](const std::string&) { HideError(); }));
  SyncChildren();
}

TriggerEditorDialog::~TriggerEditorDialog() = default;

const std::shared_ptr<tirsane::TextBox>& TriggerEditorDialog::NameBox() const {
  return body_->name_;
}
const std::shared_ptr<tirsane::TextBox>& TriggerEditorDialog::RecurrenceBox() const {
  return body_->recurrence_;
}
const std::shared_ptr<tirsane::ComboBox>& TriggerEditorDialog::KindList() const {
  return body_->kinds_;
}
const std::shared_ptr<tirsane::ToggleSwitch>& TriggerEditorDialog::EnabledSwitch() const {
  return body_->enabled_;
}
const std::shared_ptr<tirsane::InfoBar>& TriggerEditorDialog::Error() const {
  return body_->error_;
}

// Builds the trigger from the controls without changing the original. A picked position wins; with
// nothing picked, an existing trigger keeps its kind, so one of kind 5 stays 5 until the user
// chooses. Names and recurrences are trimmed, and the pipelines and next fire time, which have no
// field here, are carried over so that saving does not drop them.
TriggerSummary TriggerEditorDialog::Edited() const {
  const int picked = body_->kinds_->SelectedIndex();
  TriggerKind kind = TriggerKind::Schedule;
  if (picked >= 0)
    kind = static_cast<TriggerKind>(picked);
  else if (trigger_)
    kind = trigger_->Kind;
  return TriggerSummary{.Id = base::Trim(body_->name_->Text()),
                        .Kind = kind,
                        .Recurrence = base::Trim(body_->recurrence_->Text()),
                        .Enabled = body_->enabled_->IsOn(),
                        .Pipelines = trigger_ ? trigger_->Pipelines : base::wire::EmptyList<std::string>(),
                        .NextFire = trigger_ ? trigger_->NextFire : std::nullopt};
}

// Hands over a shared pointer to the dialog along with the work, because SubmitAsync uses the
// dialog again after its wait.
void TriggerEditorDialog::Submit() {
  CheckDrawThread();
  submission_.Start(*pending_, shared_from_this(), [this] {
    CheckDrawThread();
    return SubmitAsync();
  });
}

base::Task<> TriggerEditorDialog::SubmitAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  // Taken once before the wait, so edits made while the save is under way do not change what was
  // checked and sent.
  const TriggerSummary edited = Edited();
  if (const std::optional<std::string> refusal = TriggerRules::Refuse(edited)) {
    ShowError(*refusal);
    co_return;
  }
  // A save the install could not take is said in the bar as a refusal is; the dialog stays open.
  auto saving = DialogParts::SayingFailure(triggers_->SaveAsync(edited, std::move(cancellation)),
                                           [this](std::string sentence) {
                                             CheckDrawThread();
                                             ShowError(std::move(sentence));
                                           });
  const std::optional<TriggerSummary> saved = co_await std::move(saving);
  // The service may answer without a trigger, in which case the entered one is passed on.
  // Listeners hear of it before the dialog closes.
  saved_.Invoke(saved.value_or(edited));
  Close();
}

// The message is set before the bar opens, and the layout follows because the bar's measured
// height depends on the text.
void TriggerEditorDialog::ShowError(std::string message) {
  body_->error_->SetMessage(std::move(message));
  body_->error_->SetIsOpen(true);
  Layout();
}

void TriggerEditorDialog::HideError() {
  // Called for each text change, so it leaves early when there is nothing to hide and avoids a
  // layout per keystroke.
  if (!body_->error_->IsOpen()) return;
  body_->error_->SetIsOpen(false);
  Layout();
}

DeleteTriggerDialog::DeleteTriggerDialog(std::shared_ptr<TriggerService> triggers,
                                         std::shared_ptr<application::PendingWork> pending,
                                         TriggerSummary trigger)
    : triggers_(std::move(triggers)),
      pending_(std::move(pending)),
      trigger_(std::move(trigger)),
      delete_(DialogParts::FooterButton("Delete trigger", tirsane::ButtonVariant::Secondary)),
      submission_(delete_) {
  SetTitle("Delete trigger");
  SetWidth(440);
  // The second line warns of the effect on pipelines: for two named a and b it reads "It starts a,
  // b, which will stop running on a schedule." An empty list gives the plain sentence instead.
  const auto& pipelines = ItemsOf(trigger_.Pipelines);
  body_ = std::make_shared<ConfirmationLines>(std::vector<std::string>{
      trigger_.Id + " will be removed.", pipelines.empty() ? std::string("Nothing is started by it.")
                                                           : "It starts " + base::Join(", ", pipelines) +
                                                                 ", which will stop running on a schedule."});
  SetContent(body_);
  auto cancel = DialogParts::FooterButton("Cancel", tirsane::ButtonVariant::Secondary);
  cancel->Clicked.Subscribe([this] { Close(); });
  delete_->Clicked.Subscribe([this] { Confirm(); });
  Buttons() = {cancel, delete_};
  SyncChildren();
}

DeleteTriggerDialog::~DeleteTriggerDialog() = default;

std::vector<std::string> DeleteTriggerDialog::Lines() const {
  return body_->Texts();
}
const std::shared_ptr<tirsane::InfoBar>& DeleteTriggerDialog::Bar() const {
  return body_->Bar();
}

// Same path as the editor's Submit: the delete button's submission runs the work, with a shared
// pointer to the dialog passed along.
void DeleteTriggerDialog::Confirm() {
  CheckDrawThread();
  submission_.Start(*pending_, shared_from_this(), [this] {
    CheckDrawThread();
    return ConfirmAsync();
  });
}

// Deletes by id alone, through the service's commands.
base::Task<> DeleteTriggerDialog::ConfirmAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  // A delete the install could not take is said under the lines; the trigger stays listed.
  auto deleting = DialogParts::SayingFailure(
      triggers_->Commands()->DeleteAsync(trigger_.Id, std::move(cancellation)), [this](std::string sentence) {
        CheckDrawThread();
        body_->ShowBar("The trigger was not deleted", std::move(sentence));
        // The bar has just changed the body, so the dialog is laid out again.
        Layout();
      });
  co_await std::move(deleting);
  // Passes on the trigger as it was when the dialog opened, so a listener still has its id and
  // details after the deletion.
  deleted_.Invoke(trigger_);
  Close();
}

}  // namespace modules::datafactory
