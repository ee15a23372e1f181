#pragma once

#include <cstddef>
#include <string>

// UTF-8 checks shared by the JSON reader and writer; not part of the public API.
namespace base::json_internal {

// Length (2 to 4) of the well-formed multi-byte sequence at `p`, storing its code point, or 0 when the
// bytes are not UTF-8: a stray continuation byte, an overlong form, a surrogate, a value past U+10FFFF
// or a sequence cut off by `end`.
inline int DecodeUtf8Sequence(const unsigned char* p, const unsigned char* end, char32_t& codePoint) {
  const unsigned lead = p[0];
  const std::ptrdiff_t available = end - p;
  auto continuation = [](unsigned char c) { return (c & 0xC0u) == 0x80u; };
  if (lead < 0xC2) return 0;
  if (lead < 0xE0) {
    if (available < 2 || !continuation(p[1])) return 0;
    codePoint = ((lead & 0x1Fu) << 6) | (p[1] & 0x3Fu);
    return 2;
  }
  if (lead < 0xF0) {
    if (available < 3 || !continuation(p[1]) || !continuation(p[2])) return 0;
    if (lead == 0xE0 && p[1] < 0xA0) return 0;   // overlong
    if (lead == 0xED && p[1] >= 0xA0) return 0;  // UTF-16 surrogate
    codePoint = ((lead & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
    return 3;
  }
  if (lead < 0xF5) {
    if (available < 4 || !continuation(p[1]) || !continuation(p[2]) || !continuation(p[3])) return 0;
    if (lead == 0xF0 && p[1] < 0x90) return 0;   // overlong
    if (lead == 0xF4 && p[1] >= 0x90) return 0;  // past U+10FFFF
    codePoint = ((lead & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
    return 4;
  }
  return 0;
}

inline void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    const char bytes[] = {static_cast<char>(0xC0 | (codePoint >> 6)),
                          static_cast<char>(0x80 | (codePoint & 0x3F))};
    out.append(bytes, 2);
  } else if (codePoint < 0x10000) {
    const char bytes[] = {static_cast<char>(0xE0 | (codePoint >> 12)),
                          static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)),
                          static_cast<char>(0x80 | (codePoint & 0x3F))};
    out.append(bytes, 3);
  } else {
    const char bytes[] = {
        static_cast<char>(0xF0 | (codePoint >> 18)), static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)),
        static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)), static_cast<char>(0x80 | (codePoint & 0x3F))};
    out.append(bytes, 4);
  }
}

}  // namespace base::json_internal
