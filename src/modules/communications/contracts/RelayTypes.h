#pragma once

#include "application/relay/RelayTypeSet.h"
#include "modules/communications/contracts/CommunicationsRelayJson.h"

namespace modules::communications {

// The module key every Communications port travels under.
inline constexpr const char* CommunicationsModule = "communications";

// The wire types of one relay client class: the types of every operation of the port as the install
// declares it, including those this program never calls, so a type the serialiser lacks fails the
// client's first use before anything is sent.
template <class... T>
using RelayTypes = application::RelayTypeSet<&CommunicationsRelayJson::Default, T...>;

// A record result that may not come: a reply without a value reads as no record, not as a default one.
template <class R>
base::JsonTypeInfo<std::optional<R>> OptionalOf(const base::JsonTypeInfo<R>& info) {
  return application::OptionalTypeInfo(info);
}

}  // namespace modules::communications
