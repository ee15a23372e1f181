#pragma once

#include <string>

namespace base {

// The value of a hexadecimal digit of either case, or -1 for any other character.
constexpr int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The digit of the low four bits of `value`.
constexpr char HexDigitUpper(unsigned value) {
  return "0123456789ABCDEF"[value & 0xF];
}
constexpr char HexDigitLower(unsigned value) {
  return "0123456789abcdef"[value & 0xF];
}

// Two digits for one byte, high first.
inline void AppendHexByte(std::string& out, unsigned char byte, bool upper) {
  out += upper ? HexDigitUpper(byte >> 4u) : HexDigitLower(byte >> 4u);
  out += upper ? HexDigitUpper(byte) : HexDigitLower(byte);
}

}  // namespace base
