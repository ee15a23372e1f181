#pragma once

#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rates/RateEndpointType.h"

namespace modules::haulvane {

// One end of a rate: a port, terminal or zone by its id or key, or a city or site by its name; a city
// also by its state. Ref and State are never null by contract; a null one reads as empty.
struct RateEndpoint {
  QX_WIRE_RECORD(RateEndpoint);
  QX_MEMBER(RateEndpointType, Type) = RateEndpointType::Port;
  QX_MEMBER(base::wire::NullableText, Ref);
  QX_MEMBER(base::wire::NullableText, State, WhenMissing(std::string())) = std::string();
  QX_COMPUTED(Complete);
  QX_COMPUTED(Key);

  // A reference that is not blank, and for a city a state that is not blank either.
  bool Complete() const;
  // The end's identity in comparisons: "City:IL:JOLIET", "Port:USLAX"; trimmed and upper-cased by
  // invariant rules.
  std::string Key() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::RateEndpoint);
