#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "modules/datafactory/contracts/RunState.h"

namespace modules::datafactory {

// One executed activity of a run.
struct RunStep {
  QX_WIRE_RECORD(RunStep);
  QX_MEMBER(std::int32_t, Index) = 0;
  QX_MEMBER(std::string, ActivityId, NullKeepsDefault());
  QX_MEMBER(std::string, Title, NullKeepsDefault());
  QX_MEMBER(RunState, State) = RunState::Succeeded;
  QX_MEMBER(std::optional<std::string>, Input);
  QX_MEMBER(std::optional<std::string>, Output);
  QX_MEMBER(std::optional<std::string>, Error);
  // Reused from an earlier run rather than run again.
  QX_MEMBER(bool, Reused) = false;
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::RunStep);
