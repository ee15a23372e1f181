/*
 * Turns a rate end point into display text: its type picks the name map, which is scanned for the
 * reference, while a city is composed from the end point alone.
 */
#include "modules/haulvane/contracts/rows/RateEndpointNames.h"

#include "modules/haulvane/contracts/rates/RateEndpoint.h"

namespace modules::haulvane {
namespace {

// The first equal key ends the scan even when its name is null, so the reference is not used then.
std::string NamedOrRef(const EndpointNameMap& names, const base::wire::NullableText& ref) {
  if (names && ref)
    for (const auto& [key, name] : *names)
      if (key == *ref) return base::wire::TextOf(name);
  return base::wire::TextOf(ref);
}

}  // namespace

std::string RateEndpointNames::Label(const RateEndpoint& end) const {
  switch (end.Type) {
    case RateEndpointType::Port:
      return NamedOrRef(Ports, end.Ref);
    case RateEndpointType::Terminal:
      return NamedOrRef(Terminals, end.Ref);
    case RateEndpointType::Zone:
      return NamedOrRef(Zones, end.Ref);
    case RateEndpointType::City: {
      // Ref "Reno" with State "NV" gives "Reno, NV"; an empty Ref still gives ", NV".
      const std::string& state = base::wire::TextOf(end.State);
      return state.empty() ? base::wire::TextOf(end.Ref) : base::wire::TextOf(end.Ref) + ", " + state;
    }
    default:
      return base::wire::TextOf(end.Ref);
  }
}

}  // namespace modules::haulvane
