#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace modules::monitor {

// The key that groups occurrences: the type name and the three innermost stack frames without their
// source locations, so the same failure from the same place groups whatever its message or line.
struct FaultFingerprint {
  static std::string Of(std::string_view type, const std::optional<std::string>& stackTrace);
};

}  // namespace modules::monitor
