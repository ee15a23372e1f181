#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modules/chat/contracts/ChatSettingsData.h"

namespace modules::chat {

// One finding of a settings document read: an error stops a save, a warning does not.
struct SettingsProblem {
  QX_WIRE_RECORD(SettingsProblem);
  // 0 when the problem has no line.
  QX_MEMBER(std::int32_t, Line);
  QX_MEMBER(std::string, Message);
  QX_MEMBER(bool, IsError);
};

// What a settings document read gives: the settings (absent when the text cannot be read at all) and
// the problems in the order found.
struct SettingsParse {
  std::optional<ChatSettingsData> Settings;
  std::vector<SettingsProblem> Problems;

  bool CanSave() const {
    if (!Settings) return false;
    for (const SettingsProblem& problem : Problems)
      if (problem.IsError) return false;
    return true;
  }
  bool operator==(const SettingsParse&) const = default;
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::SettingsProblem);
