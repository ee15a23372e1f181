#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// String helpers over UTF-8 text. Indices and lengths are UTF-16 code
// units (see Utf16.h); comparisons are ordinal, case mapping is the invariant culture's simple
// per-character mapping. Nothing here depends on the user's locale.

enum class StringComparison { Ordinal, OrdinalIgnoreCase };
enum class StringSplitOptions { None, RemoveEmptyEntries };

// Negative, zero or positive as `a` sorts before, with or after `b` by UTF-16 code units, which puts
// U+10000 and above before U+E000..U+FFFF (byte order would not).
int CompareOrdinal(std::string_view a, std::string_view b);
// As CompareOrdinal after mapping each character to upper case.
int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b);
bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b);

bool StartsWith(std::string_view text, std::string_view value,
                StringComparison comparison = StringComparison::Ordinal);
bool EndsWith(std::string_view text, std::string_view value,
              StringComparison comparison = StringComparison::Ordinal);
bool Contains(std::string_view text, std::string_view value,
              StringComparison comparison = StringComparison::Ordinal);
// UTF-16 index of the first occurrence, or -1. An empty value is found at 0.
int IndexOf(std::string_view text, std::string_view value,
            StringComparison comparison = StringComparison::Ordinal);

// One code point to one code point, so the UTF-16 length never changes ("ß" stays "ß").
char32_t ToUpperInvariant(char32_t codePoint);
char32_t ToLowerInvariant(char32_t codePoint);
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

// White space is the Unicode White_Space set.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
// Empty or only white space.
bool IsBlank(std::string_view text);

std::vector<std::string> Split(std::string_view text, char32_t separator,
                               StringSplitOptions options = StringSplitOptions::None);
std::string Join(std::string_view separator, std::span<const std::string> values);
std::string Join(std::string_view separator, std::initializer_list<std::string_view> values);

// '0' to '9' alone: the digits of numbers in JSON, the invariant culture and the protocols.
constexpr bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// Unicode general categories of one code point.
bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);  // decimal digits of any script
bool IsLetterOrDigit(char32_t codePoint);
bool IsWhiteSpace(char32_t codePoint);
bool IsUpper(char32_t codePoint);
bool IsLower(char32_t codePoint);
bool IsPunctuation(char32_t codePoint);
bool IsControl(char32_t codePoint);

// User-perceived characters (extended grapheme clusters), in UTF-16 indices. The boundaries include
// 0 and the length. Next/Previous give the nearest boundary strictly after/before `index` (the
// length, or 0, at the ends); an index outside 0..length is an argument-out-of-range error.
std::vector<int> GraphemeBoundaries(std::u16string_view text);
std::vector<int> GraphemeBoundaries(std::string_view text);
int GraphemeCount(std::string_view text);
int NextGraphemeBoundary(std::u16string_view text, int index);
int NextGraphemeBoundary(std::string_view text, int index);
int PreviousGraphemeBoundary(std::u16string_view text, int index);
int PreviousGraphemeBoundary(std::string_view text, int index);

}  // namespace base
