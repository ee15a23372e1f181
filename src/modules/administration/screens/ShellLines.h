#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modules/administration/contracts/PlatformReach.h"
#include "modules/administration/contracts/SessionState.h"

namespace modules::administration {

// The shell's header title and tooltip, its status line and its hub-sources label, for the session's
// last state (none: nothing read yet).
class ShellLines {
 public:
  static std::string Title(const std::optional<SessionState>& state);
  static std::optional<std::string> TitleTooltip(const std::optional<SessionState>& state);
  static std::string Status(const std::optional<SessionState>& state);
  static std::string HubSources(const std::vector<std::string>& names);

  // Why there is no edition, as the title says it and as the status line does.
  static std::string NoEditionReason(PlatformReach reach);
  static std::string NoEditionStatus(PlatformReach reach);
};

}  // namespace modules::administration
