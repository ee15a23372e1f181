#pragma once

#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "modules/datafactory/contracts/ServiceHealth.h"

namespace modules::datafactory {

// One row of the linked-service list. The endpoint may carry a credential: it is shown only where
// LinkedServiceRules::LooksLikeASecret says no.
struct LinkedServiceSummary {
  QX_WIRE_RECORD(LinkedServiceSummary);
  QX_MEMBER(std::string, Id, NullKeepsDefault());
  QX_MEMBER(std::string, Kind, NullKeepsDefault());
  QX_MEMBER(std::string, Endpoint, NullKeepsDefault());
  QX_MEMBER(std::string, AuthMethod, NullKeepsDefault());
  QX_MEMBER(ServiceHealth, Health) = ServiceHealth::Reachable;
  QX_MEMBER(std::optional<base::DateTimeOffset>, LastTested);
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::LinkedServiceSummary);
