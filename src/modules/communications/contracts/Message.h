#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/TimeSpan.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/communications/contracts/MessageState.h"
#include "modules/communications/contracts/Recipient.h"
#include "modules/communications/contracts/Resend.h"
#include "modules/communications/contracts/SendPolicy.h"

namespace modules::communications {

// One entry of the install's outbound message log, as the install reports it.
struct Message {
  QX_WIRE_RECORD(Message);
  QX_MEMBER(std::string, Id, NullKeepsDefault());
  QX_MEMBER(std::string, Module, NullKeepsDefault());  // the business module that sent it
  QX_MEMBER(Recipient, To, NullKeepsDefault());
  QX_MEMBER(std::string, Subject, NullKeepsDefault());
  QX_MEMBER(std::string, Body, NullKeepsDefault());
  // Empty when no channel is configured.
  QX_MEMBER(std::string, ChannelId, NullKeepsDefault());
  QX_MEMBER(MessageState, State) = MessageState::Queued;
  QX_MEMBER(base::DateTimeOffset, AcceptedAt);
  QX_MEMBER(SendPolicy, Policy, NullKeepsDefault());
  // Routes replies; none means the shared inbox.
  QX_MEMBER(std::optional<std::string>, ReturnPathTag);
  QX_MEMBER(std::optional<base::DateTimeOffset>, ResolvedAt);
  QX_MEMBER(std::int32_t, Attempts) = 0;
  QX_MEMBER(std::optional<std::string>, LastResponse);
  QX_MEMBER(std::int32_t, RetryBase) = 0;
  QX_MEMBER(base::wire::List<Resend>, Resends) = base::wire::EmptyList<Resend>();
  QX_COMPUTED(ResendRefusal);
  QX_COMPUTED(Latency);

  // Why a resend is refused in this state; none when it is allowed (a failed send).
  std::optional<std::string> ResendRefusal() const;
  // From acceptance to resolution, negative when the install resolved it before accepting it; none
  // until resolved.
  std::optional<base::TimeSpan> Latency() const;
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::Message);
