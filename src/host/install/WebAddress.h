#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

// An absolute address of any scheme ("scheme://[user@]host[:port][/path][?query][#fragment]"), read
// strictly enough that a host cannot smuggle in characters a server would read differently.
struct WebAddress {
  std::string Scheme;  // lower case
  std::string Host;    // lower case; an IPv6 literal keeps its brackets
  std::optional<int> Port;
  std::string PathAndQuery = "/";

  static std::optional<WebAddress> TryParse(std::string_view text);

  // The port written, else the scheme's well-known one, else nothing.
  std::optional<int> EffectivePort() const;
  bool IsDefaultPort() const;
  // localhost, 127.0.0.0/8 or [::1].
  bool IsLoopback() const;
  // The addresses that may receive a sign-in token: https anywhere, plain http only to this machine.
  bool IsHttpsOrLocalHttp() const;
  // Host, with ":" and the port when it is not the scheme's default.
  std::string Authority() const;
  std::string ToString() const;

  static std::optional<int> DefaultPort(std::string_view scheme);
};

}  // namespace host
