/*
 * Returns the first reason a key cannot go into a request header, testing the length before the
 * bytes. An empty key passes, as does one of exactly MaxLength bytes.
 */
#include "modules/chat/contracts/ApiKeyText.h"

namespace modules::chat {

std::optional<std::string> ApiKeyText::Refusal(std::string_view key) {
  const std::string cannot = "The API key cannot be used: ";
  if (key.size() > MaxLength)
    return cannot + "it is longer than " + std::to_string(MaxLength) + " characters.";
  for (const char c : key) {
    // Where char is signed, bytes from 0x80 up would be negative and be refused as control
    // characters.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r' || c == '\n') return cannot + "it holds a line break, which a request header cannot carry.";
    if (byte == 0) return cannot + "it holds a NUL character, which a request header cannot carry.";
    if (byte < 0x20 || byte == 0x7F)
      return cannot + "it holds a control character, which a request header cannot carry.";
  }
  return std::nullopt;
}

}  // namespace modules::chat
