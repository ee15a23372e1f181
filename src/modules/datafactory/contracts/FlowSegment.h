#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/FlowLane.h"

namespace modules::datafactory {

// One column of the flow: its lanes side by side.
struct FlowSegment {
  QX_WIRE_RECORD(FlowSegment);
  QX_MEMBER(base::wire::List<FlowLane>, Lanes) = base::wire::EmptyList<FlowLane>();
  QX_COMPUTED(IsBranch);

  bool IsBranch() const { return Lanes && Lanes->size() > 1; }
};

}  // namespace modules::datafactory

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::datafactory::FlowSegment);
