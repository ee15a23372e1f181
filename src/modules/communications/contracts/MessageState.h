#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::communications {

// Where a message stands in the install's send pipeline; travels as its number. A state the install
// adds later passes through as its number and prints as its digits.
QX_ENUM_STYLED(MessageState, std::int32_t, base::EnumStyle<base::EnumOpen>,
               Queued = 0,     // accepted and waiting for its next send pass
               Delivered = 1,  // the transport delivered it
               Bounced = 2,    // the transport bounced it; the address is suppressed
               Failed = 3)     // sending failed; it may be resent

}  // namespace modules::communications
