#pragma once

#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"

namespace modules::communications {

// An inbound reply to a message.
struct Reply {
  QX_WIRE_RECORD(Reply);
  QX_MEMBER(std::string, Id, NullKeepsDefault());
  QX_MEMBER(std::optional<std::string>, Module);
  QX_MEMBER(std::optional<std::string>, InReplyTo);  // the message it answers
  QX_MEMBER(std::string, From, NullKeepsDefault());
  QX_MEMBER(std::string, Subject, NullKeepsDefault());
  QX_MEMBER(std::string, Body, NullKeepsDefault());
  QX_MEMBER(base::DateTimeOffset, At);
  QX_COMPUTED(IsShared);

  // A reply no module claims sits in the shared inbox.
  bool IsShared() const { return !Module; }
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::Reply);
