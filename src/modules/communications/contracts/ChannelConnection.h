#pragma once

#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/communications/contracts/Inbound.h"
#include "modules/communications/contracts/Outbound.h"
#include "modules/communications/contracts/RoutingRule.h"

namespace modules::communications {

// Everything needed to connect one channel.
struct ChannelConnection {
  QX_WIRE_RECORD(ChannelConnection);
  QX_MEMBER(std::string, ChannelId, NullKeepsDefault());
  QX_MEMBER(Outbound, Out, NullKeepsDefault());
  QX_MEMBER(Inbound, In, NullKeepsDefault());
  QX_MEMBER(base::wire::List<RoutingRule>, Routing);
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::ChannelConnection);
