#pragma once

#include "application/relay/RelayTypeSet.h"
#include "modules/accounting/contracts/AccountingRelayJson.h"

namespace modules::accounting {

// The wire types of one relay client class, from the module's serialiser.
template <class... T>
using AccountingTypes = application::RelayTypeSet<&AccountingRelayJson::Default, T...>;

// The types of one client class, resolved at the first call of any of its instances, once for every
// thread; a type the serialiser lacks fails that call, and every later one, before anything is sent.
template <class Types>
const Types& ResolvedOnce() {
  static const Types types;
  return types;
}

}  // namespace modules::accounting
