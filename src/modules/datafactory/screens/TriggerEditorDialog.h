#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "modules/datafactory/contracts/TriggerSummary.h"
#include "modules/datafactory/screens/DialogSubmission.h"
#include "tirsane/controls/Dialog.h"

namespace application {
class PendingWork;
}
namespace tirsane {
class ComboBox;
class InfoBar;
class TextBox;
class ToggleSwitch;
}  // namespace tirsane

namespace modules::datafactory {

class ConfirmationLines;
class TriggerService;

// Creates a trigger or edits one: name, kind, recurrence and whether it fires. A refusal of the rules,
// or a save the install could not take, shows in the dialog, which stays open; what the trigger starts and
// when it fires next are kept.
class TriggerEditorDialog : public tirsane::Dialog {
 public:
  class Body;

  // No trigger: a new one.
  TriggerEditorDialog(std::shared_ptr<TriggerService> triggers,
                      std::shared_ptr<application::PendingWork> pending,
                      std::optional<TriggerSummary> trigger);
  ~TriggerEditorDialog() override;

  // The trigger as the boxes now describe it.
  TriggerSummary Edited() const;
  base::Task<> SubmitAsync(base::CancellationToken cancellation = {});
  // What "Save trigger" and Enter in the name box do.
  void Submit();
  base::Event<TriggerSummary>& Saved() { return saved_; }

  const std::shared_ptr<tirsane::TextBox>& NameBox() const;
  const std::shared_ptr<tirsane::TextBox>& RecurrenceBox() const;
  const std::shared_ptr<tirsane::ComboBox>& KindList() const;
  const std::shared_ptr<tirsane::ToggleSwitch>& EnabledSwitch() const;
  const std::shared_ptr<tirsane::InfoBar>& Error() const;
  const std::shared_ptr<tirsane::Button>& SaveButton() const { return save_; }

 private:
  void ShowError(std::string message);
  void HideError();

  std::shared_ptr<TriggerService> triggers_;
  std::shared_ptr<application::PendingWork> pending_;
  std::optional<TriggerSummary> trigger_;
  std::shared_ptr<Body> body_;
  std::shared_ptr<tirsane::Button> save_;
  DialogSubmission submission_;
  base::Event<TriggerSummary> saved_;
  std::vector<base::EventSubscription> subscriptions_;
};

// Confirms deleting one trigger, saying what it starts; a delete the install could not take is said in
// the dialog, which stays open.
class DeleteTriggerDialog : public tirsane::Dialog {
 public:
  DeleteTriggerDialog(std::shared_ptr<TriggerService> triggers,
                      std::shared_ptr<application::PendingWork> pending, TriggerSummary trigger);
  ~DeleteTriggerDialog() override;

  base::Task<> ConfirmAsync(base::CancellationToken cancellation = {});
  // What "Delete trigger" does.
  void Confirm();
  base::Event<TriggerSummary>& Deleted() { return deleted_; }
  // The body's lines, in order.
  std::vector<std::string> Lines() const;
  // Under the lines, while a delete the install could not take is said.
  const std::shared_ptr<tirsane::InfoBar>& Bar() const;
  const std::shared_ptr<tirsane::Button>& DeleteButton() const { return delete_; }

 private:
  std::shared_ptr<TriggerService> triggers_;
  std::shared_ptr<application::PendingWork> pending_;
  TriggerSummary trigger_;
  std::shared_ptr<ConfirmationLines> body_;
  std::shared_ptr<tirsane::Button> delete_;
  DialogSubmission submission_;
  base::Event<TriggerSummary> deleted_;
};

}  // namespace modules::datafactory
