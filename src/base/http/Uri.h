#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base::http {

// An absolute address ("scheme://[user@]host[:port][/path][?query][#fragment]"), read strictly enough
// that a host cannot smuggle in characters a server would read differently. Every decision about
// where a request goes or whether a token may travel with it reads the address through this type.
struct Uri {
  std::string Scheme;       // lower case
  std::string Host;         // lower case; an IPv6 literal keeps its brackets
  std::optional<int> Port;  // as written
  std::string PathAndQuery = "/";
  // Whether the address carried "user[:password]@" before its host (kept out of Host and ToString).
  bool HasUserInfo = false;

  // Any scheme; nothing unless the whole text is a well-formed absolute address with a host.
  static std::optional<Uri> TryParse(std::string_view text);
  // The same, for http and https addresses only.
  static std::optional<Uri> TryParseHttp(std::string_view text);

  // The scheme's well-known port, or nothing.
  static std::optional<int> DefaultPort(std::string_view scheme);
  // The port written, else the scheme's well-known one, else nothing.
  std::optional<int> EffectivePort() const;
  bool IsDefaultPort() const;
  bool IsHttp() const { return Scheme == "http" || Scheme == "https"; }
  // localhost, 127.0.0.0/8 or [::1].
  bool IsLoopback() const;
  // The addresses that may receive a sign-in token: https anywhere, plain http only to this machine.
  bool IsHttpsOrLocalHttp() const;
  // The host, with ":" and the port when it is not the scheme's default.
  std::string Authority() const;
  std::string ToString() const;
};

// Resolves `reference` against `baseAddress` the way a browser does: an absolute reference stands
// alone; "/x" replaces the path; "x" replaces the last segment of the base path. Only http and https
// addresses resolve.
std::optional<std::string> ResolveUri(const std::optional<std::string>& baseAddress,
                                      std::string_view reference);
// The same against a base address parsed already.
std::optional<std::string> ResolveUri(const std::optional<Uri>& base, std::string_view reference);

}  // namespace base::http
