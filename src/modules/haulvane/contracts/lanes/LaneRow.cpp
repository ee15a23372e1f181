/*
 * Names a lane's two ends for display, telling an end that was never set from a terminal that no
 * longer resolves.
 */
#include "modules/haulvane/contracts/lanes/LaneRow.h"

namespace modules::haulvane {

base::wire::NullableText LaneRow::OriginName() const {
  if (Origin && Origin->Name) return Origin->Name;
  if (!Lane) return std::nullopt;
  return base::wire::TextOf(Lane->OriginTerminalId).empty() ? "\u2014" : "terminal gone";
}

base::wire::NullableText LaneRow::DestinationName() const {
  // Tested first, so a zone lane ignores any Destination terminal in the row.
  if (Lane && Lane->DestinationKind == LaneDestinationKind::Zone) return Lane->DestinationRef;
  if (Destination && Destination->Name) return Destination->Name;
  if (!Lane) return std::nullopt;
  return std::string("terminal gone");
}

}  // namespace modules::haulvane
