#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "modules/communications/contracts/Recipient.h"

namespace modules::communications {

// A message handed to the install for dispatch.
struct OutgoingMessage {
  QX_WIRE_RECORD(OutgoingMessage);
  QX_MEMBER(std::string, Module, NullKeepsDefault());
  QX_MEMBER(Recipient, To, NullKeepsDefault());
  QX_MEMBER(std::string, Subject, NullKeepsDefault());
  QX_MEMBER(std::string, Body, NullKeepsDefault());
  QX_MEMBER(std::optional<std::string>, ReturnPathTag);
  QX_MEMBER(std::optional<std::string>, ChannelId);
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::OutgoingMessage);
