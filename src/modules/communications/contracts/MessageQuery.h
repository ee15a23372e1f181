#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "modules/communications/contracts/MessageState.h"

namespace modules::communications {

// What the message log is asked for: none of a filter means no filtering by it.
struct MessageQuery {
  QX_WIRE_RECORD(MessageQuery);
  QX_MEMBER(std::optional<MessageState>, State);
  QX_MEMBER(std::optional<std::string>, Module);
  QX_MEMBER(std::optional<std::string>, Search);
  QX_MEMBER(std::int32_t, Take, WhenMissing(100)) = 100;  // the most messages wanted
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::MessageQuery);
