#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::communications {

// Where a message stands in the install's send pipeline; travels as its number.
enum class MessageState : std::int32_t {
  Queued = 0,     // accepted and waiting for its next send pass
  Delivered = 1,  // the transport delivered it
  Bounced = 2,    // the transport bounced it; the address is suppressed
  Failed = 3,     // sending failed; it may be resent
};

}  // namespace modules::communications

// A state the install adds later passes through as its number and prints as its digits.
template <>
struct base::wire::EnumText<modules::communications::MessageState> {
  using E = modules::communications::MessageState;
  static constexpr std::string_view TypeName = "MessageState";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {
      {E::Queued, "Queued"}, {E::Delivered, "Delivered"}, {E::Bounced, "Bounced"}, {E::Failed, "Failed"}};
};
