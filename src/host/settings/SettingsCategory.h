#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/settings/SettingDefinition.h"

namespace host {

// One heading of the settings page: its settings and the modules they come from. Definitions compare
// by identity.
struct SettingsCategory {
  std::string Name;
  std::vector<std::string> Modules;
  std::vector<std::shared_ptr<const SettingDefinition>> Settings;

  bool operator==(const SettingsCategory&) const = default;
  std::string ToString() const;
};

}  // namespace host
