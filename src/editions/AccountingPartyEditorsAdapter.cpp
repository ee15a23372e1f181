/*
 * Gives the haulage module Accounting's own party editors through its interface. Each request
 * starts the matching Accounting call, awaits the editor and wraps it in a new handle, so two
 * requests yield two separate handles. A null editor makes the handle's constructor throw inside
 * the coroutine, so the caller meets that error on awaiting the task.
 */
#include "editions/AccountingPartyEditorsAdapter.h"

#include <utility>

#include "base/Exceptions.h"
#include "editions/AccountingPartyEditorHandle.h"
#include "modules/accounting/screens/parties/AccountingPartyEditors.h"

namespace editions {

AccountingPartyEditorsAdapter::AccountingPartyEditorsAdapter(
    std::shared_ptr<modules::accounting::AccountingPartyEditors> editors)
    : editors_(std::move(editors)) {
  if (!editors_) throw base::ArgumentNullException("editors");
}

base::Task<std::shared_ptr<modules::haulvane::IPartyEditor>> AccountingPartyEditorsAdapter::OrganizationAsync(
    std::optional<std::string> id, base::CancellationToken cancellation) {
  auto opening = editors_->OrganizationAsync(std::move(id), std::move(cancellation));
  // The call has already taken the id and the token, so neither may be used after this point.
  std::shared_ptr<modules::accounting::PartyEditor> editor = co_await std::move(opening);
  co_return std::make_shared<AccountingPartyEditorHandle>(std::move(editor));
}

base::Task<std::shared_ptr<modules::haulvane::IPartyEditor>> AccountingPartyEditorsAdapter::ContactAsync(
    std::optional<std::string> id, base::CancellationToken cancellation) {
  auto opening = editors_->ContactAsync(std::move(id), std::move(cancellation));
  std::shared_ptr<modules::accounting::PartyEditor> editor = co_await std::move(opening);
  co_return std::make_shared<AccountingPartyEditorHandle>(std::move(editor));
}

}  // namespace editions
