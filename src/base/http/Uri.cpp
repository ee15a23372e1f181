#include "base/http/Uri.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace base::http {

std::optional<Uri> Uri::TryParse(std::string_view text) {
  auto schemeEnd = text.find("://");
  if (schemeEnd == std::string_view::npos) return std::nullopt;
  Uri uri;
  uri.Scheme = std::string(text.substr(0, schemeEnd));
  std::transform(uri.Scheme.begin(), uri.Scheme.end(), uri.Scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (uri.Scheme != "http" && uri.Scheme != "https") return std::nullopt;
  std::string_view rest = text.substr(schemeEnd + 3);
  auto pathStart = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, pathStart);
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
  std::string_view host = authority;
  std::string_view port;
  if (!authority.empty() && authority.front() == '[') {
    auto close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = authority.substr(0, close + 1);
    if (close + 1 < authority.size()) {
      if (authority[close + 1] != ':') return std::nullopt;
      port = authority.substr(close + 2);
    }
  } else if (auto colon = authority.rfind(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (host.empty()) return std::nullopt;
  uri.Host = std::string(host);
  uri.Port = DefaultPort(uri.Scheme);
  if (!port.empty()) {
    int value = 0;
    auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (error != std::errc() || end != port.data() + port.size() || value < 0 || value > 65535)
      return std::nullopt;
    uri.Port = value;
  }
  if (pathStart != std::string_view::npos) {
    std::string_view path = rest.substr(pathStart);
    path = path.substr(0, path.find('#'));
    uri.PathAndQuery = std::string(path);
    if (uri.PathAndQuery.empty() || uri.PathAndQuery.front() != '/') uri.PathAndQuery.insert(0, "/");
  }
  return uri;
}

std::string Uri::Authority() const {
  if (IsDefaultPort()) return Host;
  return Host + ":" + std::to_string(Port);
}

std::string Uri::ToString() const {
  return Scheme + "://" + Authority() + PathAndQuery;
}

std::optional<std::string> ResolveUri(const std::optional<std::string>& baseAddress,
                                      std::string_view reference) {
  std::optional<Uri> base;
  if (baseAddress) base = Uri::TryParse(*baseAddress);
  return ResolveUri(base, reference);
}

std::optional<std::string> ResolveUri(const std::optional<Uri>& base, std::string_view reference) {
  if (auto absolute = Uri::TryParse(reference)) return absolute->ToString();
  if (!base) return std::nullopt;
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
