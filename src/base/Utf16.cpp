/*
 * Decodes UTF-8, converts it to and from UTF-16, and maps between byte offsets and UTF-16
 * positions. The functions that read UTF-8 step through it with one decoder, so they agree on
 * where characters begin and how ill-formed bytes count. Position lookups walk from the start of
 * the text, so their cost grows with the distance covered. The substring functions first measure
 * the whole text to check their arguments, then walk again for each end.
 */
#include "base/Utf16.h"

#include "base/Exceptions.h"

namespace base {
namespace {

constexpr char32_t kReplacement = ReplacementCharacter;

constexpr int UnitsOf(char32_t codePoint) {
  return Utf16Units(codePoint);
}

// Walks code points until `index` UTF-16 units are covered; returns the byte offset of the
// character holding that unit. `index` must lie within the text.
std::size_t OffsetOfUnit(std::string_view text, int index) {
  std::size_t offset = 0;
  int units = 0;
  while (offset < text.size()) {
    const std::size_t start = offset;
    const int width = UnitsOf(DecodeUtf8(text, offset));
    // In "a😀b" the emoji covers units 1 and 2, so index 2 returns byte 1, its start. An index
    // equal to the total length falls out of the loop and yields the text's size, which serves as
    // an end position.
    if (units + width > index) return start;
    units += width;
  }
  return offset;
}

[[noreturn]] void ThrowSubstringRange(const char* paramName, const char* message) {
  throw ArgumentOutOfRangeException(paramName, message);
}

}  // namespace

// Moves `offset` forward by at least one byte even on bad input, which is what ends the loops
// built on it.
char32_t DecodeUtf8(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset]);
  if (lead < 0x80) {
    ++offset;
    return lead;
  }
  int trail;
  char32_t codePoint;
  // The allowed range of the first continuation byte rules out overlong forms, surrogates and
  // values past U+10FFFF; later ones only need to be continuation bytes.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    trail = 1;
    codePoint = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    trail = 2;
    codePoint = lead & 0x0Fu;
    // E0 80 80 would spell U+0000 in three bytes, and ED A0 80 would be the surrogate U+D800; the
    // narrowed range stops both at the second byte.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    trail = 3;
    codePoint = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    // C0 and C1 could begin only overlong forms, and F5 upwards would pass U+10FFFF. These and
    // stray continuation bytes are replaced one at a time.
    ++offset;
    return kReplacement;
  }
  std::size_t i = offset + 1;
  for (int k = 0; k < trail; ++k, ++i) {
    if (i >= text.size()) {
      // A sequence cut off by the end of the text counts as one character: a final E2 82 gives a
      // single U+FFFD.
      offset = i;
      return kReplacement;
    }
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < low || byte > high) {
      // The bad byte starts the next character; only the valid prefix is replaced.
      offset = i;
      return kReplacement;
    }
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    codePoint = (codePoint << 6) | (byte & 0x3Fu);
    low = 0x80;
    high = 0xBF;
  }
  offset = i;
  return codePoint;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t offset = 0;
  while (offset < text.size()) {
    const std::size_t start = offset;
    // A genuine U+FFFD decodes to the same value as a failure, so the consumed bytes are compared
    // with its own encoding to tell them apart.
    if (DecodeUtf8(text, offset) == kReplacement && text.substr(start, offset - start) != "\xEF\xBF\xBD")
      return false;
  }
  return true;
}

int Utf16Length(std::string_view text) {
  int units = 0;
  std::size_t offset = 0;
  while (offset < text.size()) {
    if (static_cast<unsigned char>(text[offset]) < 0x80) {
      ++offset;
      ++units;
    } else {
      units += UnitsOf(DecodeUtf8(text, offset));
    }
  }
  return units;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  // Runs of ASCII, most of any text, widen unit by unit without decoding; a text of megabytes (a paste)
  // converts in a few milliseconds.
  std::u16string out(text.size(), u'\0');
  // One unit per byte is always enough room: four bytes make at most two units, and shorter
  // sequences or bad bytes make one. The resize at the end therefore only shrinks.
  std::size_t written = 0;
  std::size_t offset = 0;
  while (offset < text.size()) {
    const auto byte = static_cast<unsigned char>(text[offset]);
    if (byte < 0x80) {
      out[written++] = byte;
      ++offset;
      continue;
    }
    const char32_t codePoint = DecodeUtf8(text, offset);
    if (codePoint >= 0x10000) {
      out[written++] = HighSurrogateOf(codePoint);
      out[written++] = LowSurrogateOf(codePoint);
    } else {
      out[written++] = static_cast<char16_t>(codePoint);
    }
  }
  out.resize(written);
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    char32_t codePoint = unit;
    // D83D followed by DE00 combines to U+1F600, and the extra increment skips the low half. A
    // high surrogate at the end or before anything else stays alone.
    if (i + 1 < text.size() && SplitsPair(unit, text[i + 1])) {
      codePoint = CombineSurrogates(unit, text[i + 1]);
      ++i;
    }
    AppendUtf8(out, codePoint);  // lone surrogates come out as U+FFFD
  }
  return out;
}

std::size_t Utf16IndexToUtf8Offset(std::string_view text, int index) {
  if (index < 0) throw ArgumentOutOfRangeException("index");
  std::size_t offset = 0;
  int units = 0;
  while (offset < text.size() && units < index) {
    const std::size_t start = offset;
    const int width = UnitsOf(DecodeUtf8(text, offset));
    // Stepping over this character would pass `index`, so it is the low half of a pair and the
    // pair's start is returned.
    if (units + width > index) return start;
    units += width;
  }
  // Reached with too few units only when the text ran out. An index equal to the length is
  // accepted and gives the text's size.
  if (units < index) throw ArgumentOutOfRangeException("index");
  return offset;
}

int Utf8OffsetToUtf16Index(std::string_view text, std::size_t offset) {
  if (offset > text.size()) throw ArgumentOutOfRangeException("offset");
  std::size_t position = 0;
  int units = 0;
  while (position < text.size()) {
    std::size_t next = position;
    const int width = UnitsOf(DecodeUtf8(text, next));
    // Stops at the character that ends beyond `offset`: in "aé", byte 2 lies inside the é, so the
    // result is 1.
    if (next > offset) break;
    units += width;
    position = next;
  }
  return units;
}

std::string Utf16Substring(std::string_view text, int startIndex) {
  if (startIndex < 0) ThrowSubstringRange("startIndex", "StartIndex cannot be less than zero.");
  const int length = Utf16Length(text);
  if (startIndex > length)
    ThrowSubstringRange("startIndex", "startIndex cannot be larger than length of string.");
  return std::string(text.substr(OffsetOfUnit(text, startIndex)));
}

std::string Utf16Substring(std::string_view text, int startIndex, int length) {
  if (startIndex < 0) ThrowSubstringRange("startIndex", "StartIndex cannot be less than zero.");
  const int total = Utf16Length(text);
  if (startIndex > total)
    ThrowSubstringRange("startIndex", "startIndex cannot be larger than length of string.");
  if (length < 0) ThrowSubstringRange("length", "Length cannot be less than zero.");
  // Subtracting cannot overflow once both values are known to be non-negative, whereas `startIndex
  // + length` could. Passing this check also makes the sum below fit.
  if (startIndex > total - length)
    ThrowSubstringRange("length", "Index and length must refer to a location within the string.");
  const std::size_t begin = OffsetOfUnit(text, startIndex);
  // Both ends snap back, so one unit from index 1 of "a😀b" is an empty string: units 1 and 2 both
  // map to byte 1.
  const std::size_t end = OffsetOfUnit(text, startIndex + length);
  return std::string(text.substr(begin, end - begin));
}

char16_t CodeUnitAt(std::string_view text, int index) {
  if (index < 0)
    throw ArgumentOutOfRangeException("index",
                                      "Index was out of range. Must be non-negative "
                                      "and less than the size of the collection.");
  std::size_t offset = 0;
  int units = 0;
  while (offset < text.size()) {
    const char32_t codePoint = DecodeUtf8(text, offset);
    if (codePoint < 0x10000) {
      if (units == index) return static_cast<char16_t>(codePoint);
      ++units;
    } else {
      // Unlike the substring functions, this hands out half a pair: for U+1F600, index 0 gives
      // D83D and index 1 gives DE00.
      if (units == index) return HighSurrogateOf(codePoint);
      if (units + 1 == index) return LowSurrogateOf(codePoint);
      units += 2;
    }
  }
  // The walk ended before reaching `index`, as it does for any index into an empty text.
  throw ArgumentOutOfRangeException(
      "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
}

}  // namespace base
