#pragma once

#include "application/relay/RelayTypeSet.h"
#include "modules/accounting/contracts/AccountingRelayJson.h"

namespace modules::accounting {

// The wire types of one relay client class, from the module's serialiser.
template <class... T>
using AccountingTypes = application::RelayTypeSet<&AccountingRelayJson::Default, T...>;

}  // namespace modules::accounting
