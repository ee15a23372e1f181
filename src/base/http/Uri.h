#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base::http {

// An absolute http or https address, split into the parts the client needs.
struct Uri {
  std::string Scheme;  // lower case
  std::string Host;    // as written; IPv6 literals keep their brackets
  int Port = 0;        // the explicit port, or the scheme's default
  std::string PathAndQuery = "/";

  // Nothing unless `text` is an absolute http or https address with a host.
  static std::optional<Uri> TryParse(std::string_view text);
  bool IsDefaultPort() const { return Port == DefaultPort(Scheme); }
  static int DefaultPort(std::string_view scheme) {
    return scheme == "https" ? 443 : scheme == "http" ? 80 : -1;
  }
  // The host, with ":" and the port when it is not the scheme's default.
  std::string Authority() const;
  std::string ToString() const;
};

// Resolves `reference` against `baseAddress` the way a browser does: an absolute reference stands
// alone; "/x" replaces the path; "x" replaces the last segment of the base path.
std::optional<std::string> ResolveUri(const std::optional<std::string>& baseAddress,
                                      std::string_view reference);
// The same against a base address parsed already.
std::optional<std::string> ResolveUri(const std::optional<Uri>& base, std::string_view reference);

}  // namespace base::http
