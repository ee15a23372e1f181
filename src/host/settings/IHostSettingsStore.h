#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

// The profile's flat text settings.
class IHostSettingsStore {
 public:
  virtual ~IHostSettingsStore() = default;
  virtual std::optional<std::string> Get(std::string_view key) const = 0;
  // A blank or absent value removes the key.
  virtual void Set(std::string_view key, const std::optional<std::string>& value) = 0;
};

}  // namespace host
