/*
 * Joins the given values into one string, with a line feed between lines and none at the end.
 */
#include "modules/chat/services/DiagnosticsReport.h"

#include "base/DateTimeFormat.h"

namespace modules::chat {

std::string DiagnosticsReport::Compose(const std::string& versionLine, const std::string& storageLabel,
                                       std::int64_t sessions, std::int64_t agents, std::int64_t projects,
                                       const std::string& dataFolder, base::DateTime nowUtc) {
  // The Z is appended as plain text, so the caller must pass a time that is already UTC.
  return "Tirsane Chat diagnostics \u2014 " + base::FormatDateTime(nowUtc, "yyyy-MM-dd HH:mm:ss") + "Z\n" +
         versionLine + "\nStorage: " + storageLabel + "\nSessions: " + std::to_string(sessions) +
         " \u00B7 Agents: " + std::to_string(agents) + " \u00B7 Projects: " + std::to_string(projects) +
         "\nData folder: " + dataFolder;
}

}  // namespace modules::chat
