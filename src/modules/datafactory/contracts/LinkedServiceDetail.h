#pragma once

#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/ServiceHealth.h"

namespace modules::datafactory {

// The full record of one linked service.
struct LinkedServiceDetail {
  QX_WIRE_RECORD(LinkedServiceDetail);
  QX_MEMBER(std::string, Id, NullKeepsDefault());
  QX_MEMBER(std::string, Kind, NullKeepsDefault());
  QX_MEMBER(std::string, Endpoint, NullKeepsDefault());
  QX_MEMBER(std::string, AuthMethod, NullKeepsDefault());
  QX_MEMBER(ServiceHealth, Health) = ServiceHealth::Reachable;
  QX_MEMBER(std::optional<base::DateTimeOffset>, LastTested);
  // Why the last test failed.
  QX_MEMBER(std::optional<std::string>, UnreachableReason);
  // The ids of the pipelines that use it.
  QX_MEMBER(base::wire::List<std::string>, UsedBy) = base::wire::EmptyList<std::string>();
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::LinkedServiceDetail);
