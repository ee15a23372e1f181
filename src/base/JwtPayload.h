#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

// The payload of a compact token ("header.payload.signature"), decoded from Base64url; its signature is
// never checked here. Readers that name who signed in ask for the signature part to be there; a reader
// that only decides what to offer may take a token of two parts.
struct JwtPayload {
  // The payload's bytes (usually JSON).
  std::string Json;
  // The token had a third part after the payload.
  bool HasSignaturePart = false;

  // Nothing for a token of fewer than two parts or a payload that is not Base64url.
  static std::optional<JwtPayload> Read(std::string_view token);
};

}  // namespace base
