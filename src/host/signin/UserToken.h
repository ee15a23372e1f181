#pragma once

#include <chrono>
#include <string>

namespace host {

// An access token and when it expires. The text form shows the expiry only: a token must never
// reach a log or a message.
struct UserToken {
  std::string Token;
  std::chrono::system_clock::time_point ExpiresOn;

  bool operator==(const UserToken&) const = default;
  std::string ToString() const;

  // "yyyy-MM-ddTHH:mm:ss+00:00".
  static std::string FormatTime(std::chrono::system_clock::time_point time);
};

}  // namespace host
