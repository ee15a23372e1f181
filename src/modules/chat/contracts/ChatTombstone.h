#pragma once

#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// The marker of one deleted record, so that the deletion reaches the other store. Its key names the
// record across stores: "session:abc".
struct ChatTombstone {
  QX_WIRE_RECORD(ChatTombstone);
  QX_MEMBER(NullableText, Kind);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(base::DateTime, DeletedUtc);
  QX_COMPUTED(Key);

  // Kind, a colon and Id; an absent part counts as empty.
  std::string Key() const { return TextOf(Kind) + ":" + TextOf(Id); }
};

// A list of markers as stored: a hand-edited file may hold a null entry.
using TombstoneList = base::wire::List<std::optional<ChatTombstone>>;

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::ChatTombstone);
