#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace application {

// The role an install operation needs of the signed-in user.
enum class InstallRole : std::int32_t { None = 0, User = 1, Admin = 2 };

std::string_view ToString(InstallRole role);
// The member name in any case, or nothing.
std::optional<InstallRole> ParseInstallRole(std::string_view text);

}  // namespace application
