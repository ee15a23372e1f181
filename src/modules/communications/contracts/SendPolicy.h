#pragma once

#include <cstdint>
#include <optional>

#include "base/TimeSpan.h"
#include "base/wire/Record.h"
#include "modules/communications/contracts/QuietHours.h"

namespace modules::communications {

// The policy a message is sent under. A plain SendPolicy{} holds zeros, as a document without members
// reads; Default() holds the install's standard policy.
struct SendPolicy {
  QX_WIRE_RECORD(SendPolicy);
  QX_MEMBER(std::int32_t, MaxAttempts) = 0;
  QX_MEMBER(base::TimeSpan, RetryAfter);
  QX_MEMBER(bool, DeduplicateWithinWindow) = false;
  QX_MEMBER(bool, SignWithDkim) = false;
  QX_MEMBER(bool, Sandbox) = false;
  QX_MEMBER(std::optional<QuietHours>, Quiet);

  // Three attempts five minutes apart, deduplicated and signed, not sandboxed, no quiet hours: one
  // shared instance.
  static const SendPolicy& Default();
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::SendPolicy);
