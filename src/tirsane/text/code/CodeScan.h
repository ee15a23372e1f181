#pragma once

#include <cstddef>
#include <string_view>

#include "base/Text.h"
#include "base/Utf16.h"
#include "tirsane/text/code/CodeLexers.h"

// Character tests over UTF-8 lines for the lexers: a letter is one of the Unicode letter
// categories and a digit a Unicode decimal digit, tested on whole code points.
namespace tirsane::code_scan {

struct Char {
  char32_t Value = 0;
  std::size_t Size = 0;  // bytes
};

inline Char At(std::string_view line, std::size_t pos) {
  std::size_t next = pos;
  const char32_t c = base::DecodeUtf8(line, next);
  return {c, next - pos};
}

inline bool IsLetterAt(std::string_view line, std::size_t pos) {
  const auto b = static_cast<unsigned char>(line[pos]);
  if (b < 0x80) return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
  return base::IsLetter(At(line, pos).Value);
}

inline bool IsDigitAt(std::string_view line, std::size_t pos) {
  const auto b = static_cast<unsigned char>(line[pos]);
  if (b < 0x80) return b >= '0' && b <= '9';
  return base::IsDigit(At(line, pos).Value);
}

inline bool IsLetterOrDigitAt(std::string_view line, std::size_t pos) {
  return IsLetterAt(line, pos) || IsDigitAt(line, pos);
}

// Bytes of the character at `pos` (1 for ASCII and for a byte that is not UTF-8).
inline std::size_t SizeAt(std::string_view line, std::size_t pos) {
  return static_cast<unsigned char>(line[pos]) < 0x80 ? 1 : At(line, pos).Size;
}

// End of the run of characters from `pos` that satisfy `test` (given the line and a position).
template <typename Test>
std::size_t RunWhile(std::string_view line, std::size_t pos, Test test) {
  while (pos < line.size() && test(line, pos)) pos += SizeAt(line, pos);
  return pos;
}

// Flushes the pending plain text, then adds a span of its own.
inline void Add(CodeLine& spans, std::string& pending, CodeKind kind, std::string_view text) {
  CodeLexers::Flush(spans, pending);
  spans.push_back({kind, std::string(text)});
}

// Moves the character at `pos` into the pending plain text; the offset after it.
inline std::size_t KeepPlain(std::string_view line, std::size_t pos, std::string& pending) {
  const std::size_t size = SizeAt(line, pos);
  pending.append(line.substr(pos, size));
  return pos + size;
}

}  // namespace tirsane::code_scan
