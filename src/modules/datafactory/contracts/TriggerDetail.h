#pragma once

#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/TriggerKind.h"

namespace modules::datafactory {

// One trigger opened on its own, with its coming firing times.
struct TriggerDetail {
  QX_WIRE_RECORD(TriggerDetail);
  QX_MEMBER(std::string, Id, NullKeepsDefault());
  QX_MEMBER(TriggerKind, Kind) = TriggerKind::Schedule;
  QX_MEMBER(std::string, Recurrence, NullKeepsDefault());
  QX_MEMBER(bool, Enabled) = false;
  QX_MEMBER(base::wire::List<std::string>, Pipelines) = base::wire::EmptyList<std::string>();
  // In the order the install sends them.
  QX_MEMBER(base::wire::List<base::DateTimeOffset>,
            NextFires) = base::wire::EmptyList<base::DateTimeOffset>();
  QX_MEMBER(std::optional<base::DateTimeOffset>, LastFire);
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::TriggerDetail);
