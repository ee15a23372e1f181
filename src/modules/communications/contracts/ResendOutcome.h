#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "modules/communications/contracts/Message.h"

namespace modules::communications {

// The install's answer to a resend.
struct ResendOutcome {
  QX_WIRE_RECORD(ResendOutcome);
  QX_MEMBER(std::optional<communications::Message>, Message);  // the message after the resend
  QX_MEMBER(std::optional<std::string>, Refusal);
  // The switched-off channel that holds the message.
  QX_MEMBER(std::optional<std::string>, PausedChannel);
  QX_COMPUTED(Queued);
  QX_COMPUTED(Notice);

  bool Queued() const { return !Refusal; }
  // The sentence to show: the refusal, or that a paused channel holds the message.
  std::optional<std::string> Notice() const;
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::ResendOutcome);
