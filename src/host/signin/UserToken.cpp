/*
 * Formats a token's expiry as UTC text and builds a record text from it.
 */
#include "host/signin/UserToken.h"

#include <ctime>

#include "base/RecordText.h"

namespace host {

std::string UserToken::FormatTime(std::chrono::system_clock::time_point time) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm utc{};
  // Broken down as UTC, not local time, so the literal +00:00 below holds.
  gmtime_r(&seconds, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S+00:00", &utc);
  return text;
}

std::string UserToken::ToString() const {
  return base::RecordText("UserToken").Add("ExpiresOn", FormatTime(ExpiresOn)).Build();
}

}  // namespace host
