#pragma once

#include <cstdint>
#include <optional>

#include "base/TimeSpan.h"
#include "base/wire/Record.h"
#include "modules/communications/contracts/QuietHours.h"
#include "modules/communications/contracts/SendPolicy.h"

namespace modules::communications {

// The module's sending settings as the install keeps them. A new record starts from the standard send
// policy; one read from the wire takes every member from the document, a missing one as zero.
struct CommunicationsSettings {
  QX_WIRE_RECORD(CommunicationsSettings);
  QX_MEMBER(std::int32_t, MaxAttempts) = SendPolicy::Default().MaxAttempts;
  QX_MEMBER(base::TimeSpan, RetryAfter) = SendPolicy::Default().RetryAfter;
  QX_MEMBER(std::int32_t, RatePerMinute) = 120;
  QX_MEMBER(bool, Deduplicate) = true;
  QX_MEMBER(bool, SignWithDkim) = true;
  QX_MEMBER(bool, Sandbox) = false;
  QX_MEMBER(bool, DailyDigest) = false;
  QX_MEMBER(bool, HardFailOnFirstBounce) = false;
  QX_MEMBER(std::optional<QuietHours>, Quiet);
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::CommunicationsSettings);
