#include "base/http/Uri.h"

#include <array>
#include <charconv>
#include <utility>

namespace base::http {

namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsHostChar(char c) {
  return IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_';
}

bool IsIpv6Char(char c) {
  return IsDigit(c) || (Lower(c) >= 'a' && Lower(c) <= 'f') || c == ':' || c == '.';
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = Lower(c);
  return lower;
}

}  // namespace

std::optional<Uri> Uri::TryParse(std::string_view text) {
  auto schemeEnd = text.find("://");
  if (schemeEnd == std::string_view::npos || schemeEnd == 0 || !IsAlpha(text[0])) return std::nullopt;
  for (char c : text.substr(0, schemeEnd))
    if (!(IsAlpha(c) || IsDigit(c) || c == '+' || c == '-' || c == '.')) return std::nullopt;
  for (char c : text)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return std::nullopt;

  Uri address;
  address.Scheme = ToLower(text.substr(0, schemeEnd));
  std::string_view rest = text.substr(schemeEnd + 3);
  // Browsers end the host at a backslash, libcurl reads one as part of the user name: with an "@"
  // after it the two would reach different hosts ("http://127.0.0.1\@evil.example"), so such an
  // address is refused.
  std::string_view plainAuthority = rest.substr(0, rest.find_first_of("/?#"));
  if (plainAuthority.find('\\') != std::string_view::npos &&
      plainAuthority.find('@') != std::string_view::npos)
    return std::nullopt;
  auto authorityEnd = rest.find_first_of("/?#\\");
  std::string_view authority = rest.substr(0, authorityEnd);
  if (auto at = authority.rfind('@'); at != std::string_view::npos) {
    authority = authority.substr(at + 1);
    address.HasUserInfo = true;
  }

  std::string_view host = authority;
  std::string_view port;
  bool hasPort = false;
  if (!authority.empty() && authority.front() == '[') {
    auto close = authority.find(']');
    if (close == std::string_view::npos || close < 3) return std::nullopt;
    for (char c : authority.substr(1, close - 1))
      if (!IsIpv6Char(c)) return std::nullopt;
    host = authority.substr(0, close + 1);
    if (close + 1 < authority.size()) {
      if (authority[close + 1] != ':') return std::nullopt;
      port = authority.substr(close + 2);
      hasPort = true;
    }
  } else {
    if (auto colon = authority.find(':'); colon != std::string_view::npos) {
      host = authority.substr(0, colon);
      port = authority.substr(colon + 1);
      hasPort = true;
    }
    if (host.empty() || host.front() == '.' || host.find("..") != std::string_view::npos) return std::nullopt;
    for (char c : host)
      if (!IsHostChar(c)) return std::nullopt;
  }
  if (host.empty()) return std::nullopt;
  address.Host = ToLower(host);

  if (hasPort && !port.empty()) {
    int value = 0;
    auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (error != std::errc() || end != port.data() + port.size() || value < 0 || value > 65535)
      return std::nullopt;
    address.Port = value;
  }

  if (authorityEnd != std::string_view::npos) {
    std::string_view path = rest.substr(authorityEnd);
    path = path.substr(0, path.find('#'));
    address.PathAndQuery = std::string(path);
    for (char& c : address.PathAndQuery)
      if (c == '\\') c = '/';
    if (address.PathAndQuery.empty() || address.PathAndQuery.front() != '/')
      address.PathAndQuery.insert(0, "/");
  }
  return address;
}

std::optional<Uri> Uri::TryParseHttp(std::string_view text) {
  auto uri = TryParse(text);
  if (!uri || !uri->IsHttp()) return std::nullopt;
  return uri;
}

std::optional<int> Uri::DefaultPort(std::string_view scheme) {
  static constexpr std::array<std::pair<std::string_view, int>, 9> ports = {{{"http", 80},
                                                                             {"https", 443},
                                                                             {"ws", 80},
                                                                             {"wss", 443},
                                                                             {"ftp", 21},
                                                                             {"gopher", 70},
                                                                             {"nntp", 119},
                                                                             {"telnet", 23},
                                                                             {"ldap", 389}}};
  for (auto [name, port] : ports)
    if (name == scheme) return port;
  return std::nullopt;
}

std::optional<int> Uri::EffectivePort() const {
  return Port ? Port : DefaultPort(Scheme);
}

bool Uri::IsDefaultPort() const {
  return !Port || Port == DefaultPort(Scheme);
}

bool Uri::IsLoopback() const {
  if (Host == "localhost" || Host == "[::1]") return true;
  if (!Host.starts_with("127.")) return false;
  int parts = 0;
  std::string_view rest = Host;
  while (true) {
    auto dot = rest.find('.');
    std::string_view part = rest.substr(0, dot);
    int value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size() || value > 255) return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    rest = rest.substr(dot + 1);
  }
  return parts == 4;
}

bool Uri::IsHttpsOrLocalHttp() const {
  return Scheme == "https" || (Scheme == "http" && IsLoopback());
}

std::string Uri::Authority() const {
  if (IsDefaultPort()) return Host;
  return Host + ":" + std::to_string(*Port);
}

std::string Uri::ToString() const {
  return Scheme + "://" + Authority() + PathAndQuery;
}

std::optional<std::string> ResolveUri(const std::optional<std::string>& baseAddress,
                                      std::string_view reference) {
  std::optional<Uri> base;
  if (baseAddress) base = Uri::TryParseHttp(*baseAddress);
  return ResolveUri(base, reference);
}

std::optional<std::string> ResolveUri(const std::optional<Uri>& base, std::string_view reference) {
  if (auto absolute = Uri::TryParseHttp(reference)) return absolute->ToString();
  if (!base || !base->IsHttp()) return std::nullopt;
  std::string_view basePath = base->PathAndQuery;
  std::string_view withoutQuery = basePath.substr(0, basePath.find('?'));
  std::string path;
  if (reference.empty()) {
    path = basePath;
  } else if (reference.front() == '/') {
    path = reference;
  } else if (reference.front() == '?') {
    path.append(withoutQuery).append(reference);
  } else {
    path.append(withoutQuery.substr(0, withoutQuery.rfind('/') + 1)).append(reference);
  }
  Uri resolved = *base;
  resolved.PathAndQuery = std::move(path);
  return resolved.ToString();
}

}  // namespace base::http
