#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The host settings' keys and the checks other places reuse.
class HostSettingKeys {
 public:
  static constexpr std::string_view Environment = "host.environment";
  static constexpr std::string_view DataApiUrl = "host.dataApiUrl";
  static constexpr std::string_view Theme = "host.theme";
  static constexpr std::string_view PlatformUrl = "administration.platformUrl";
  static constexpr std::string_view LastAdministrationEnvironment = "host.administration.lastEnvironment";

  // The keys copied between the profile and the settings page, in this order.
  static constexpr std::array<std::string_view, 2> Mirrored = {Environment, PlatformUrl};

  // The normalised address ending in "/", when `text` is an absolute https address, or http to this
  // machine; otherwise nothing.
  static std::optional<std::string> PlatformAddress(std::string_view text);
  // Not blank, and only a-z and 0-9 once trimmed.
  static bool IsValidEnvironment(std::string_view text);
};

}  // namespace host
