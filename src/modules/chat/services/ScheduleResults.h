#pragma once

#include <optional>

#include "modules/chat/contracts/ChatScheduleData.h"

namespace modules::chat {

// The saved schedule, or the refusal sentence.
struct ScheduleSaveResult {
  QX_WIRE_RECORD(ScheduleSaveResult);
  QX_MEMBER(std::optional<ChatScheduleData>, Saved);
  QX_MEMBER(NullableText, Refusal);
  QX_COMPUTED(Ok);

  bool Ok() const { return !Refusal; }
};

// Whether a retried window started, or why not.
struct RetryResult {
  QX_WIRE_RECORD(RetryResult);
  QX_MEMBER(bool, Started) = false;
  QX_MEMBER(NullableText, Refusal);
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::ScheduleSaveResult);
QX_WIRE_DESCRIBED_ONCE(modules::chat::RetryResult);
