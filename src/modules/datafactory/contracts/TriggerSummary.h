#pragma once

#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/TriggerKind.h"

namespace modules::datafactory {

// One row of the trigger list; also what is sent to save a trigger.
struct TriggerSummary {
  QX_WIRE_RECORD(TriggerSummary);
  // The trigger's name.
  QX_MEMBER(std::string, Id, NullKeepsDefault());
  QX_MEMBER(TriggerKind, Kind) = TriggerKind::Schedule;
  // Free text whose meaning depends on the kind.
  QX_MEMBER(std::string, Recurrence, NullKeepsDefault());
  QX_MEMBER(bool, Enabled) = false;
  // The ids of the pipelines it starts.
  QX_MEMBER(base::wire::List<std::string>, Pipelines) = base::wire::EmptyList<std::string>();
  QX_MEMBER(std::optional<base::DateTimeOffset>, NextFire);
  QX_MEMBER(std::optional<base::DateTimeOffset>, LastFire);
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::TriggerSummary);
