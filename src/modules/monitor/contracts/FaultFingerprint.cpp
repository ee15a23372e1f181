/*
 * Builds the key from the type and up to three trimmed stack lines that start with "at "; other
 * lines are skipped and do not count.
 */
#include "modules/monitor/contracts/FaultFingerprint.h"

#include "base/Text.h"

namespace modules::monitor {

std::string FaultFingerprint::Of(std::string_view type, const std::optional<std::string>& stackTrace) {
  std::string fingerprint(type);
  if (!stackTrace) return fingerprint;
  constexpr int FramesKept = 3;
  int kept = 0;
  std::string_view rest = *stackTrace;
  while (kept < FramesKept && !rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string line = base::Trim(rest.substr(0, end));
    // The last line has no newline, and npos + 1 would wrap to 0 and read the same text again.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.starts_with("at ")) continue;
    // " in " starts the source file and line, which move with every edit.
    fingerprint += " | ";
    fingerprint += std::string_view(line).substr(0, line.find(" in "));
    ++kept;
  }
  return fingerprint;
}

}  // namespace modules::monitor
