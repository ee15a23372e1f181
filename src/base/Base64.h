#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

// Standard Base64 (RFC 4648 section 4) with "=" padding.
class Base64 {
 public:
  // The decoded bytes, or nothing when `text` is not valid padded Base64.
  static std::optional<std::string> Decode(std::string_view text);
  // Padded to a multiple of four characters, no line breaks.
  static std::string Encode(std::string_view bytes);
  // Base64url without padding (RFC 4648 section 5), as JWTs and PKCE use.
  static std::string EncodeUrl(std::string_view bytes);
  // Accepts Base64url with or without padding.
  static std::optional<std::string> DecodeUrl(std::string_view text);
};

}  // namespace base
