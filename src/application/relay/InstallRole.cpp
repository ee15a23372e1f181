#include "application/relay/InstallRole.h"

#include <strings.h>

namespace application {

std::string_view ToString(InstallRole role) {
  switch (role) {
    case InstallRole::None:
      return "None";
    case InstallRole::User:
      return "User";
    case InstallRole::Admin:
      return "Admin";
  }
  return "None";
}

std::optional<InstallRole> ParseInstallRole(std::string_view text) {
  for (auto role : {InstallRole::None, InstallRole::User, InstallRole::Admin}) {
    auto name = ToString(role);
    if (name.size() == text.size() && strncasecmp(name.data(), text.data(), text.size()) == 0) return role;
  }
  return std::nullopt;
}

}  // namespace application
