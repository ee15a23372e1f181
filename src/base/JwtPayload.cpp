#include "base/JwtPayload.h"

#include "base/Base64.h"

namespace base {

std::optional<JwtPayload> JwtPayload::Read(std::string_view token) {
  const auto first = token.find('.');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view payload = token.substr(first + 1);
  const auto second = payload.find('.');
  payload = payload.substr(0, second);
  auto bytes = Base64::DecodeUrl(payload);
  if (!bytes) return std::nullopt;
  return JwtPayload{std::move(*bytes), second != std::string_view::npos};
}

}  // namespace base
