#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace modules::monitor {

// What the capture pipeline says about the process it runs in: "service.name", "service.version" and
// "service.instance.id", in the order added.
struct TelemetryResource {
  std::vector<std::pair<std::string, std::string>> Attributes;

  // The first attribute with `key`, or null.
  const std::string* Find(std::string_view key) const {
    for (const auto& [name, value] : Attributes)
      if (name == key) return &value;
    return nullptr;
  }
};

}  // namespace modules::monitor
