#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::datafactory {

// Activities of one column reached on the same branch.
struct FlowLane {
  QX_WIRE_RECORD(FlowLane);
  QX_MEMBER(std::optional<std::string>, Branch);
  QX_MEMBER(base::wire::List<std::string>, NodeIds) = base::wire::EmptyList<std::string>();
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::FlowLane);
