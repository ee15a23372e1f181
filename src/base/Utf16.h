#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// Strings are UTF-8, but positions and lengths the user sees (carets, selections, lengths) count
// UTF-16 code units, and a surrogate pair is never split. Bytes that are not UTF-8 read as U+FFFD,
// one per maximal ill-formed subsequence, so every function here agrees on where characters are.

// The code point at `offset`, advancing `offset` past it. Requires offset < text.size().
char32_t DecodeUtf8(std::string_view text, std::size_t& offset);
void AppendUtf8(std::string& out, char32_t codePoint);
bool IsValidUtf8(std::string_view text);

int Utf16Length(std::string_view text);
std::u16string Utf8ToUtf16(std::string_view text);
// A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// Both snap a position inside a character (the low half of a pair, the middle of a UTF-8 sequence)
// back to the character's start. Out of range is an argument-out-of-range error.
std::size_t Utf16IndexToUtf8Offset(std::string_view text, int index);
int Utf8OffsetToUtf16Index(std::string_view text, std::size_t offset);

// The system's Substring, counted in UTF-16 code units. Both ends snap back to the start of a
// surrogate pair they fall inside, so the result never holds half a pair.
std::string Utf16Substring(std::string_view text, int startIndex);
std::string Utf16Substring(std::string_view text, int startIndex, int length);

char16_t CodeUnitAt(std::string_view text, int index);

}  // namespace base
