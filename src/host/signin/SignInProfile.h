#pragma once

#include <optional>
#include <string_view>

#include "host/signin/ConfigurationSection.h"

namespace host {

// The profile's own "signin.json": an Entra registration for a local data API.
class SignInProfile {
 public:
  static constexpr std::string_view FileName = "signin.json";

  // The file flattened into configuration keys ("Scopes:0", ...), or nothing when there is none.
  // InvalidDataException when it is not strict JSON or not an object; a blank folder is an
  // ArgumentException naming "dataDir".
  static std::optional<ConfigurationSection> Read(std::string_view dataDir);
};

}  // namespace host
