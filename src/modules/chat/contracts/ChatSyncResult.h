#pragma once

#include <cstdint>

#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// What one two-store sync did. Copied deletion markers count nowhere.
struct ChatSyncResult {
  QX_WIRE_RECORD(ChatSyncResult);
  // Sessions copied from the local store to the remote one, and back.
  QX_MEMBER(std::int32_t, Pushed) = 0;
  QX_MEMBER(std::int32_t, Pulled) = 0;
  QX_MEMBER(bool, SettingsMoved) = false;
  // Projects, agents, runners and workflows copied, both ways together.
  QX_MEMBER(std::int32_t, ProjectsMoved) = 0;
  // Records deleted on either side because a marker covered them.
  QX_MEMBER(std::int32_t, Tombstoned) = 0;
  QX_COMPUTED(ChangedAnything);

  bool ChangedAnything() const {
    return Pushed > 0 || Pulled > 0 || SettingsMoved || ProjectsMoved > 0 || Tombstoned > 0;
  }
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::ChatSyncResult);
