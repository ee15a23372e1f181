#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::communications {

// The summary of one of the install's outbound transports.
struct Channel {
  QX_WIRE_RECORD(Channel);
  QX_MEMBER(std::string, Id, NullKeepsDefault());
  QX_MEMBER(std::string, Name, NullKeepsDefault());
  QX_MEMBER(std::string, Transport, NullKeepsDefault());  // the kind of transport, for display
  QX_MEMBER(bool, Enabled) = false;                       // the channel's switch
  // Why the install stopped sending through it; any reason, even an empty one, means paused.
  QX_MEMBER(std::optional<std::string>, PausedReason);
  QX_MEMBER(double, AcceptedPerMinute) = 0;
  QX_MEMBER(base::wire::List<double>, Throughput) = base::wire::EmptyList<double>();  // oldest first
  QX_COMPUTED(IsSending);

  bool IsSending() const { return Enabled && !PausedReason; }
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::Channel);
