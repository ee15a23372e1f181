/*
 * Wraps one Accounting editor as the handle the haulage shell works with. The constructor
 * subscribes to the editor's three events and raises the handle's own in turn, and Start sends the
 * initial load through that same Working event.
 */
#include "editions/AccountingPartyEditorHandle.h"

#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "modules/accounting/screens/parties/PartyEditor.h"

namespace editions {

AccountingPartyEditorHandle::AccountingPartyEditorHandle(
    std::shared_ptr<modules::accounting::PartyEditor> editor)
    : editor_(std::move(editor)) {
  // Tests the member, because the parameter has been moved from and is empty by now.
  if (!editor_) throw base::ArgumentNullException("editor");
  // The subscriptions die with this handle, so `this` never outlives them.
  forwards_.push_back(
      editor_->Working.SubscribeScoped([this](const base::Task<>& task) { Working.Invoke(task); }));
  forwards_.push_back(editor_->Saved.SubscribeScoped([this](const std::string& id) { Saved.Invoke(id); }));
  forwards_.push_back(editor_->Closed.SubscribeScoped([this] { Closed.Invoke(); }));
}

std::shared_ptr<tirsane::UiElement> AccountingPartyEditorHandle::Page() const {
  return editor_->Page;
}

void AccountingPartyEditorHandle::Start() {
  // An empty Load means there is nothing to run, and Working is then not raised.
  if (!editor_->Load) return;
  Working.Invoke(editor_->Load(base::CancellationToken()));
}

}  // namespace editions
