#pragma once

#include <cstdint>

#include "modules/chat/contracts/ChatSessionData.h"

namespace modules::chat {

// Every session of the store in one file. Its three members carry lower-case names of their own;
// the sessions inside keep their declared names.
struct SessionExport {
  QX_WIRE_RECORD(SessionExport);
  QX_MEMBER(base::DateTime, ExportedUtc, Named("exportedUtc"));
  QX_MEMBER(std::int32_t, Count, Named("count"));
  QX_MEMBER(base::wire::List<ChatSessionData>, Sessions, Named("sessions"));
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::SessionExport);
