/*
 * Converts between bytes and Base64 by shifting bits through a small buffer. EncodeUrl and Decode
 * do the bit work; Encode and DecodeUrl wrap them, swapping the two characters that differ between
 * the alphabets and adding padding.
 */
#include "base/Base64.h"

namespace base {

namespace {

int Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::optional<std::string> Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // Counts at most two "="; a third stays in the text and is rejected by Value.
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  unsigned buffer = 0;
  int bits = 0;
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    int value = Value(text[i]);
    if (value < 0) return std::nullopt;
    // Older bits may shift out of the top harmlessly, as only the newest ones are read. "TWE="
    // brings in 18 bits, giving the two bytes "Ma" with two bits left over.
    buffer = (buffer << 6) | static_cast<unsigned>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<char>((buffer >> bits) & 0xFF));
    }
  }
  return bytes;
}

std::string Base64::Encode(std::string_view bytes) {
  std::string text = EncodeUrl(bytes);
  for (char& c : text) {
    if (c == '-')
      c = '+';
    else if (c == '_')
      c = '/';
  }
  // The outer remainder turns 4 into 0 when the length already fits.
  text.append((4 - text.size() % 4) % 4, '=');
  return text;
}

std::string Base64::EncodeUrl(std::string_view bytes) {
  static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string text;
  unsigned buffer = 0;
  int bits = 0;
  for (char byte : bytes) {
    buffer = (buffer << 8) | static_cast<unsigned char>(byte);
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      text.push_back(alphabet[(buffer >> bits) & 0x3F]);
    }
  }
  // Left-aligns the remaining bits in a last character: "M" leaves 01, which becomes 010000, so
  // the result is "TQ".
  if (bits > 0) text.push_back(alphabet[(buffer << (6 - bits)) & 0x3F]);
  return text;
}

std::optional<std::string> Base64::DecodeUrl(std::string_view text) {
  std::string standard(text);
  for (char& c : standard) {
    if (c == '-')
      c = '+';
    else if (c == '_')
      c = '/';
  }
  while (standard.size() % 4 != 0) standard.push_back('=');
  // A single leftover character gains three "=", which Decode refuses.
  return Decode(standard);
}

}  // namespace base
