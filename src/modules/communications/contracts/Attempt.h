#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/TimeSpan.h"
#include "base/wire/Record.h"
#include "modules/communications/contracts/MessageState.h"

namespace modules::communications {

// One delivery attempt of a message.
struct Attempt {
  QX_WIRE_RECORD(Attempt);
  QX_MEMBER(std::string, MessageId, NullKeepsDefault());
  QX_MEMBER(std::int32_t, Number) = 0;  // shown as the install numbers it
  QX_MEMBER(base::DateTimeOffset, At);
  QX_MEMBER(MessageState, Outcome) = MessageState::Queued;
  QX_MEMBER(std::optional<std::string>, Response);  // the transport's answer
  QX_MEMBER(base::TimeSpan, Latency);
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::Attempt);
