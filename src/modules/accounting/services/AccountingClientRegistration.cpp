/*
 * Guards the two arguments and hands the relay client on to AccountingRelayRegistration, which
 * does the registering; the reference returned is the caller's own collection, so calls can be
 * chained.
 */
#include "modules/accounting/services/AccountingClientRegistration.h"

#include "base/Exceptions.h"
#include "modules/accounting/services/AccountingRelayRegistration.h"

namespace modules::accounting {

base::ServiceCollection& AccountingClientRegistration::AddAccountingClient(
    base::ServiceCollection* services, std::shared_ptr<application::RelayClient> relay) {
  if (!services) throw base::ArgumentNullException("services");
  if (!relay) throw base::ArgumentNullException("relay");
  return AccountingRelayRegistration::AddRelayedAccountingPorts(services, std::move(relay));
}

}  // namespace modules::accounting
