#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// Strings are UTF-8, but positions and lengths the user sees (carets, selections, lengths) count
// UTF-16 code units, and a surrogate pair is never split. Bytes that are not UTF-8 read as U+FFFD,
// one per maximal ill-formed subsequence, so every function here agrees on where characters are.

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

constexpr bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}
constexpr bool IsSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDFFF;
}
// A code point that UTF-8 and UTF-16 can carry: in range and not a surrogate.
constexpr bool IsScalarValue(char32_t codePoint) {
  return codePoint <= 0x10FFFF && !IsSurrogate(codePoint);
}
// UTF-16 code units the code point takes: two past the basic plane.
constexpr int Utf16Units(char32_t codePoint) {
  return codePoint >= 0x10000 ? 2 : 1;
}
// The halves of a code point past the basic plane.
constexpr char16_t HighSurrogateOf(char32_t codePoint) {
  return static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
}
constexpr char16_t LowSurrogateOf(char32_t codePoint) {
  return static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
}
constexpr char32_t CombineSurrogates(char32_t high, char32_t low) {
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}
// Whether a position between the units `before` and `at` falls inside a surrogate pair.
constexpr bool SplitsPair(char32_t before, char32_t at) {
  return IsHighSurrogate(before) && IsLowSurrogate(at);
}

// Anything that is not a scalar value is written as U+FFFD.
inline void AppendUtf8(std::string& out, char32_t codePoint) {
  if (!IsScalarValue(codePoint)) codePoint = ReplacementCharacter;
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

// Anything that is not a scalar value is written as U+FFFD.
inline void AppendUtf16(std::u16string& out, char32_t codePoint) {
  if (!IsScalarValue(codePoint)) codePoint = ReplacementCharacter;
  if (codePoint < 0x10000) {
    out.push_back(static_cast<char16_t>(codePoint));
  } else {
    out.push_back(HighSurrogateOf(codePoint));
    out.push_back(LowSurrogateOf(codePoint));
  }
}

// Length (2 to 4) of the well-formed multi-byte sequence at `p`, storing its code point, or 0 when the
// bytes are not UTF-8: an ASCII or stray continuation byte, an overlong form, a surrogate, a value past
// U+10FFFF or a sequence cut off by `end`. For scanners that handle ASCII themselves.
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

// The code point at `offset`, advancing `offset` past it. Requires offset < text.size().
char32_t DecodeUtf8(std::string_view text, std::size_t& offset);
bool IsValidUtf8(std::string_view text);

int Utf16Length(std::string_view text);
std::u16string Utf8ToUtf16(std::string_view text);
// A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// Both snap a position inside a character (the low half of a pair, the middle of a UTF-8 sequence)
// back to the character's start. Out of range is an argument-out-of-range error.
std::size_t Utf16IndexToUtf8Offset(std::string_view text, int index);
int Utf8OffsetToUtf16Index(std::string_view text, std::size_t offset);

// Substring counted in UTF-16 code units. Both ends snap back to the start of a
// surrogate pair they fall inside, so the result never holds half a pair.
std::string Utf16Substring(std::string_view text, int startIndex);
std::string Utf16Substring(std::string_view text, int startIndex, int length);

char16_t CodeUnitAt(std::string_view text, int index);

}  // namespace base
