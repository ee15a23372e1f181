#pragma once

#include <string>

#include "modules/haulvane/contracts/HaulvaneRelayJson.h"

namespace modules::haulvane::test {

// A haulage record read from JSON, then written again: what the install gets back after a round trip.
template <class R>
std::string Rewritten(const std::string& json) {
  const base::wire::Context& wire = HaulvaneRelayJson::Default();
  return wire.Serialize(wire.Deserialize<R>(json));
}

}  // namespace modules::haulvane::test
