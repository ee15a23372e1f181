#pragma once

#include <memory>
#include <vector>

#include "base/Event.h"
#include "modules/haulvane/screens/hosting/IPartyEditors.h"

namespace modules::accounting {
class PartyEditor;
}

namespace editions {

// One open Accounting organisation or contact editor as the haulage shell holds it: its events are
// the Accounting editor's own, passed on as they come, and Start runs the editor's initial load.
class AccountingPartyEditorHandle final : public modules::haulvane::IPartyEditor {
 public:
  // A null editor throws ArgumentNullException naming "editor".
  explicit AccountingPartyEditorHandle(std::shared_ptr<modules::accounting::PartyEditor> editor);

  std::shared_ptr<tirsane::UiElement> Page() const override;
  // Runs the editor's load, when it has one, without cancellation, and reports it through Working.
  void Start() override;

  const std::shared_ptr<modules::accounting::PartyEditor>& Editor() const { return editor_; }

 private:
  std::shared_ptr<modules::accounting::PartyEditor> editor_;
  // Released before the editor they listen to.
  std::vector<base::EventSubscription> forwards_;
};

}  // namespace editions
