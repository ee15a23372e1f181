/*
 * Limits where a lane may end and checks that its port agrees with its origin terminal. A zone
 * destination gets no choices from the one method and a refusal from the other.
 */
#include "modules/haulvane/contracts/lanes/LaneRules.h"

#include "base/Exceptions.h"
#include "modules/haulvane/contracts/places/Place.h"

namespace modules::haulvane {

std::vector<Terminal> LaneRules::DestinationChoices(const base::wire::RecordList<Terminal>& terminals,
                                                    LaneDestinationKind kind,
                                                    const base::wire::NullableText& originTerminalId) {
  // Comes before the zone test, so a null list is refused for either kind.
  base::ThrowIfNull(terminals, "terminals");
  std::vector<Terminal> choices;
  if (kind == LaneDestinationKind::Zone) return choices;
  // Leaves out the origin terminal, so it is not offered as its own destination; a null origin id
  // excludes nothing.
  for (const std::optional<Terminal>& terminal : *terminals)
    if (terminal && (!originTerminalId || terminal->Id != originTerminalId)) choices.push_back(*terminal);
  return choices;
}

std::optional<std::string> LaneRules::RouteRefusal(const Terminal* origin,
                                                   const base::wire::NullableText& portLocode,
                                                   std::optional<LaneDestinationKind> kind) {
  // Settled before the origin is looked at; a kind not yet chosen goes on to the port check.
  if (kind == LaneDestinationKind::Zone)
    return "No zone exists yet. Create one in Zones before a lane can end at a zone.";
  const std::string port = Place::NormaliseLocode(portLocode);
  if (!origin) return std::nullopt;
  const std::string& originPort = base::wire::TextOf(origin->PortLocode);
  // Only two known, differing ports are refused: an origin at "NLRTM" with lane port "BEANR" is,
  // while a blank on either side passes.
  if (originPort.empty() || port.empty() || originPort == port) return std::nullopt;
  return base::wire::TextOf(origin->Name) + " is at " + originPort + ", not " + port +
         ". A lane\u2019s port is its origin terminal\u2019s port.";
}

}  // namespace modules::haulvane
