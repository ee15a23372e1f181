#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"

namespace modules::chat {

// The text the settings page's copy-diagnostics action puts on the clipboard: five lines.
class DiagnosticsReport {
 public:
  static std::string Compose(const std::string& versionLine, const std::string& storageLabel,
                             std::int64_t sessions, std::int64_t agents, std::int64_t projects,
                             const std::string& dataFolder, base::DateTime nowUtc);
};

}  // namespace modules::chat
