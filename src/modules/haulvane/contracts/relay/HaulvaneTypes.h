#pragma once

#include "application/relay/RelayTypeSet.h"
#include "modules/haulvane/contracts/HaulvaneRelayJson.h"

namespace modules::haulvane {

// The wire types of one relay client class, from the haulage serialiser: every type its port's
// operations take or answer.
template <class... T>
using HaulvaneTypes = application::RelayTypeSet<&HaulvaneRelayJson::Default, T...>;

// The types of one client class, resolved at the first call of any of its instances, once for every
// thread; a type the serialiser lacks fails that call, and every later one, before anything is sent.
template <class Types>
const Types& ResolvedOnce() {
  static const Types types;
  return types;
}

}  // namespace modules::haulvane
