#include "base/Text.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>

#include "base/Exceptions.h"
#include "base/Utf16.h"

namespace base {
namespace {

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// UTF-16 code unit order over code points: U+E000..U+FFFF are single units above the surrogates, so
// they sort after every supplementary character.
std::uint32_t Utf16OrderKey(char32_t codePoint) {
  return codePoint >= 0xE000 && codePoint <= 0xFFFF ? codePoint + 0x200000 : codePoint;
}

template <class Map>
int CompareCodePoints(std::string_view a, std::string_view b, std::size_t start, Map map) {
  std::size_t i = start, j = start;
  while (i < a.size() && j < b.size()) {
    const std::uint32_t x = Utf16OrderKey(map(DecodeUtf8(a, i)));
    const std::uint32_t y = Utf16OrderKey(map(DecodeUtf8(b, j)));
    if (x != y) return x < y ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

// The UTF-16 form the ordinal searches work on, upper-cased for the ignore-case comparison.
std::u16string SearchForm(std::string_view text, StringComparison comparison) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t offset = 0;
  while (offset < text.size()) {
    const char32_t codePoint = DecodeUtf8(text, offset);
    AppendUtf16(out,
                comparison == StringComparison::OrdinalIgnoreCase ? ToUpperInvariant(codePoint) : codePoint);
  }
  return out;
}

// Valid UTF-8 can be searched byte-wise: a match of a whole sequence always starts on a character.
bool ByteWise(std::string_view text, std::string_view value, StringComparison comparison) {
  return comparison == StringComparison::Ordinal && IsValidUtf8(text) && IsValidUtf8(value);
}

char AsciiUpper(unsigned char c) {
  return static_cast<char>(c >= 'a' && c <= 'z' ? c - 0x20 : c);
}

// The ignore-case search, one code point at a time and without copies (list filters run it over every
// cell of every row), ASCII compared as bytes. Simple mappings keep one code point for one, so when the
// text runs out at one start it runs out at every later one.
int FindIgnoringCase(std::string_view text, std::string_view value) {
  std::size_t start = 0;
  int index = 0;
  const bool asciiFirst = !value.empty() && static_cast<unsigned char>(value[0]) < 0x80;
  const char first = asciiFirst ? AsciiUpper(static_cast<unsigned char>(value[0])) : 0;
  for (;;) {
    // Skip the ASCII characters that cannot start a match, the usual case, in a tight loop.
    while (asciiFirst && start < text.size() && static_cast<unsigned char>(text[start]) < 0x80 &&
           AsciiUpper(static_cast<unsigned char>(text[start])) != first)
      ++start, ++index;
    std::size_t i = start, j = 0;
    bool same = true;
    while (same && j < value.size()) {
      if (i >= text.size()) return -1;
      const auto x = static_cast<unsigned char>(text[i]);
      const auto y = static_cast<unsigned char>(value[j]);
      if (x < 0x80 && y < 0x80) {
        same = AsciiUpper(x) == AsciiUpper(y);
        ++i, ++j;
      } else {
        same = ToUpperInvariant(DecodeUtf8(text, i)) == ToUpperInvariant(DecodeUtf8(value, j));
      }
    }
    if (same) return index;
    if (static_cast<unsigned char>(text[start]) < 0x80) {
      ++start, ++index;
    } else {
      index += Utf16Units(DecodeUtf8(text, start));
    }
  }
}

template <class Map>
std::string MapCodePoints(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  std::size_t offset = 0;
  while (offset < text.size()) {
    const auto byte = static_cast<unsigned char>(text[offset]);
    if (byte < 0x80) {
      out.push_back(static_cast<char>(map(byte)));
      ++offset;
    } else {
      AppendUtf8(out, map(DecodeUtf8(text, offset)));
    }
  }
  return out;
}

// Simple mappings never cross between the basic plane and the others; if a future table did, keep
// the character so that UTF-16 lengths stay put.
char32_t KeepLength(char32_t original, char32_t mapped) {
  return Utf16Units(original) == Utf16Units(mapped) ? mapped : original;
}

std::size_t TrimmedStart(std::string_view text) {
  std::size_t offset = 0;
  while (offset < text.size()) {
    std::size_t next = offset;
    if (!IsWhiteSpace(DecodeUtf8(text, next))) break;
    offset = next;
  }
  return offset;
}

std::size_t TrimmedEnd(std::string_view text) {
  std::size_t offset = 0, end = 0;
  while (offset < text.size()) {
    if (!IsWhiteSpace(DecodeUtf8(text, offset))) end = offset;
  }
  return end;
}

bool InCategory(char32_t codePoint, std::uint32_t mask) {
  if (codePoint > 0x10FFFF) return false;
  return (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & mask) != 0;
}

// Creating a character break iterator loads rules, so each thread keeps one and points it at the
// caller's text for the length of one call.
class GraphemeIterator {
 public:
  explicit GraphemeIterator(std::u16string_view text) : iterator_(ThreadIterator()) {
    UErrorCode status = U_ZERO_ERROR;
    utext_openUChars(&text_, text.data(), static_cast<int64_t>(text.size()), &status);
    iterator_.setText(&text_, status);
    if (U_FAILURE(status)) {
      utext_close(&text_);
      throw InvalidOperationException(std::string("Grapheme segmentation failed: ") + u_errorName(status));
    }
  }
  ~GraphemeIterator() { utext_close(&text_); }
  GraphemeIterator(const GraphemeIterator&) = delete;
  GraphemeIterator& operator=(const GraphemeIterator&) = delete;

  icu::BreakIterator* operator->() { return &iterator_; }

 private:
  static icu::BreakIterator& ThreadIterator() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
      UErrorCode status = U_ZERO_ERROR;
      std::unique_ptr<icu::BreakIterator> created(
          icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
      if (U_FAILURE(status) || !created)
        throw InvalidOperationException(std::string("Grapheme segmentation is unavailable: ") +
                                        u_errorName(status));
      return created;
    }();
    return *iterator;
  }

  icu::BreakIterator& iterator_;
  UText text_ = UTEXT_INITIALIZER;
};

void CheckIndex(std::u16string_view text, int index) {
  if (index < 0 || static_cast<std::size_t>(index) > text.size()) throw ArgumentOutOfRangeException("index");
}

}  // namespace

int CompareOrdinal(std::string_view a, std::string_view b) {
  // Skip the common bytes, then back up to a byte both strings start a character on: decoding is
  // the same from there as from the start.
  const std::size_t common = std::min(a.size(), b.size());
  std::size_t start = 0;
  while (start < common && a[start] == b[start]) ++start;
  auto continues = [](std::string_view s, std::size_t i) { return i < s.size() && IsContinuationByte(s[i]); };
  while (start > 0 && (continues(a, start) || continues(b, start))) --start;
  return CompareCodePoints(a, b, start, [](char32_t c) { return c; });
}

int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b) {
  return CompareCodePoints(a, b, 0, [](char32_t c) { return ToUpperInvariant(c); });
}

bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b) {
  // Names and keys are nearly always ASCII: compare those bytes folded, and map characters only from
  // the first that is not ASCII (its UTF-8 length may differ from its upper case's).
  const std::size_t common = std::min(a.size(), b.size());
  std::size_t i = 0;
  for (; i < common; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x >= 0x80 || y >= 0x80) break;
    if (x != y && ((x | 0x20) != (y | 0x20) || (x | 0x20) < 'a' || (x | 0x20) > 'z')) return false;
  }
  if (i == a.size() && i == b.size()) return true;
  if (i == common) return false;
  return CompareCodePoints(a, b, i, [](char32_t c) { return ToUpperInvariant(c); }) == 0;
}

bool StartsWith(std::string_view text, std::string_view value, StringComparison comparison) {
  if (ByteWise(text, value, comparison)) return text.starts_with(value);
  return std::u16string_view(SearchForm(text, comparison)).starts_with(SearchForm(value, comparison));
}

bool EndsWith(std::string_view text, std::string_view value, StringComparison comparison) {
  if (ByteWise(text, value, comparison)) return text.ends_with(value);
  return std::u16string_view(SearchForm(text, comparison)).ends_with(SearchForm(value, comparison));
}

bool Contains(std::string_view text, std::string_view value, StringComparison comparison) {
  return IndexOf(text, value, comparison) >= 0;
}

int IndexOf(std::string_view text, std::string_view value, StringComparison comparison) {
  if (ByteWise(text, value, comparison)) {
    const std::size_t at = text.find(value);
    return at == std::string_view::npos ? -1 : Utf8OffsetToUtf16Index(text, at);
  }
  if (comparison == StringComparison::OrdinalIgnoreCase) return FindIgnoringCase(text, value);
  const std::size_t at = SearchForm(text, comparison).find(SearchForm(value, comparison));
  return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

char32_t ToUpperInvariant(char32_t codePoint) {
  if (codePoint < 0x80) return codePoint >= 'a' && codePoint <= 'z' ? codePoint - 0x20 : codePoint;
  // The invariant culture leaves dotless i alone (no Turkish rule).
  if (codePoint == 0x0131 || codePoint > 0x10FFFF) return codePoint;
  return KeepLength(codePoint, static_cast<char32_t>(u_toupper(static_cast<UChar32>(codePoint))));
}

char32_t ToLowerInvariant(char32_t codePoint) {
  if (codePoint < 0x80) return codePoint >= 'A' && codePoint <= 'Z' ? codePoint + 0x20 : codePoint;
  // Likewise capital I with dot above stays as it is.
  if (codePoint == 0x0130 || codePoint > 0x10FFFF) return codePoint;
  return KeepLength(codePoint, static_cast<char32_t>(u_tolower(static_cast<UChar32>(codePoint))));
}

std::string ToUpperInvariant(std::string_view text) {
  return MapCodePoints(text, [](char32_t c) { return ToUpperInvariant(c); });
}

std::string ToLowerInvariant(std::string_view text) {
  return MapCodePoints(text, [](char32_t c) { return ToLowerInvariant(c); });
}

std::string Trim(std::string_view text) {
  const std::size_t begin = TrimmedStart(text);
  const std::string_view rest = text.substr(begin);
  return std::string(rest.substr(0, TrimmedEnd(rest)));
}

std::string TrimStart(std::string_view text) {
  return std::string(text.substr(TrimmedStart(text)));
}

std::string TrimEnd(std::string_view text) {
  return std::string(text.substr(0, TrimmedEnd(text)));
}

bool IsBlank(std::string_view text) {
  return TrimmedStart(text) == text.size();
}

std::vector<std::string> Split(std::string_view text, char32_t separator, StringSplitOptions options) {
  std::string encoded;
  AppendUtf8(encoded, separator);
  std::vector<std::string> parts;
  auto add = [&](std::string_view part) {
    if (!part.empty() || options != StringSplitOptions::RemoveEmptyEntries) parts.emplace_back(part);
  };
  std::size_t start = 0;
  for (std::size_t at = text.find(encoded); at != std::string_view::npos; at = text.find(encoded, start)) {
    add(text.substr(start, at - start));
    start = at + encoded.size();
  }
  add(text.substr(start));
  return parts;
}

std::string Join(std::string_view separator, std::span<const std::string> values) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += separator;
    out += values[i];
  }
  return out;
}

std::string Join(std::string_view separator, std::initializer_list<std::string_view> values) {
  std::string out;
  bool first = true;
  for (std::string_view value : values) {
    if (!first) out += separator;
    out += value;
    first = false;
  }
  return out;
}

bool IsLetter(char32_t codePoint) {
  return InCategory(codePoint, U_GC_L_MASK);
}
bool IsDigit(char32_t codePoint) {
  return InCategory(codePoint, U_GC_ND_MASK);
}
bool IsLetterOrDigit(char32_t codePoint) {
  return InCategory(codePoint, U_GC_L_MASK | U_GC_ND_MASK);
}
bool IsWhiteSpace(char32_t codePoint) {
  // Trimming asks this of every character; ASCII's White_Space is tab to carriage return and the space.
  if (codePoint < 0x80) return codePoint == ' ' || (codePoint >= 0x09 && codePoint <= 0x0D);
  return codePoint <= 0x10FFFF && u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}
bool IsUpper(char32_t codePoint) {
  return InCategory(codePoint, U_GC_LU_MASK);
}
bool IsLower(char32_t codePoint) {
  return InCategory(codePoint, U_GC_LL_MASK);
}
bool IsPunctuation(char32_t codePoint) {
  return InCategory(codePoint, U_GC_P_MASK);
}
bool IsControl(char32_t codePoint) {
  return InCategory(codePoint, U_GC_CC_MASK);
}

std::vector<int> GraphemeBoundaries(std::u16string_view text) {
  std::vector<int> boundaries{0};
  if (text.empty()) return boundaries;
  GraphemeIterator iterator(text);
  iterator->first();
  for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next())
    boundaries.push_back(at);
  return boundaries;
}

std::vector<int> GraphemeBoundaries(std::string_view text) {
  return GraphemeBoundaries(Utf8ToUtf16(text));
}

int GraphemeCount(std::string_view text) {
  return static_cast<int>(GraphemeBoundaries(Utf8ToUtf16(text)).size()) - 1;
}

int NextGraphemeBoundary(std::u16string_view text, int index) {
  CheckIndex(text, index);
  const int length = static_cast<int>(text.size());
  if (index == length) return length;
  GraphemeIterator iterator(text);
  const int32_t at = iterator->following(index);
  return at == icu::BreakIterator::DONE ? length : at;
}

int NextGraphemeBoundary(std::string_view text, int index) {
  return NextGraphemeBoundary(std::u16string_view(Utf8ToUtf16(text)), index);
}

int PreviousGraphemeBoundary(std::u16string_view text, int index) {
  CheckIndex(text, index);
  if (index == 0) return 0;
  GraphemeIterator iterator(text);
  // From the low half of a pair, the pair's own start is the boundary before (the iterator would
  // treat the index as the pair's start and step past it).
  const auto i = static_cast<std::size_t>(index);
  if (i < text.size() && U16_IS_TRAIL(text[i]) && U16_IS_LEAD(text[i - 1]) && iterator->isBoundary(index - 1))
    return index - 1;
  const int32_t at = iterator->preceding(index);
  return at == icu::BreakIterator::DONE ? 0 : at;
}

int PreviousGraphemeBoundary(std::string_view text, int index) {
  return PreviousGraphemeBoundary(std::u16string_view(Utf8ToUtf16(text)), index);
}

}  // namespace base
