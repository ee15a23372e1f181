#pragma once

#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// An agent host reached at a base address.
struct RunnerData {
  QX_WIRE_RECORD(RunnerData);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, DisplayName);
  QX_MEMBER(NullableText, BaseUrl);
  QX_MEMBER(base::DateTime, UpdatedUtc, SetWhileBuilt());

  // The built-in runner on this machine: "local", "This machine".
  static RunnerData Local(std::string baseUrl, base::DateTime updatedUtc);

  // The name to draw. The local runner without a name of its own reads "This machine": older profiles
  // stored "This Mac" as its default and keep it on disk.
  std::string ShownName() const;
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::RunnerData);
