#pragma once

#include <string>

#include "base/DateTimeOffset.h"
#include "base/TimeSpan.h"
#include "modules/communications/contracts/MessageState.h"

namespace modules::communications {

// How the module's pages write a message's state, times and durations.
class MessageTexts {
 public:
  // The member name, or the digits of a state the install added later.
  static std::string State(MessageState state);
  // Local time, "HH:mm:ss".
  static std::string Clock(const base::DateTimeOffset& time);
  // Whole milliseconds, "N0", then " ms".
  static std::string Milliseconds(const base::TimeSpan& span);
};

}  // namespace modules::communications
