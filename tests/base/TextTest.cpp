/*
 * Table-driven checks that UTF-8 strings behave as if they were UTF-16: lengths, indices,
 * comparisons and case mapping all count 16-bit code units, while the text itself stays in UTF-8
 * bytes. Most tests walk an array of cases in which bytes are spelled as hex escapes, with a trace
 * or a streamed value naming the failing one. The first half covers conversion between the two
 * encodings and positions inside surrogate pairs, largely on the shared sample `kMixed`. The rest
 * covers comparing, searching, casing, trimming, splitting, character categories and grapheme
 * clusters, whose boundaries are again UTF-16 indices.
 */
#include "base/Text.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "base/Utf16.h"

namespace base {
namespace {

// "a", U+1F600 (a surrogate pair), "é": UTF-16 units a|hi|lo|é, bytes a|F0 9F 98 80|C3 A9.
constexpr std::string_view kMixed = "a\xF0\x9F\x98\x80\xC3\xA9";

TEST(TextUtf16, LengthsCountCodeUnitsAndReplaceBadBytes) {
  struct Case {
    std::string_view text;
    int units;
    std::u16string utf16;
  };
  // Some literals are cut in two because a hex escape takes every hex digit that follows: "\x82a"
  // would be read as one escape, not as byte 82 and the letter a. The last row encodes a value
  // above U+10FFFF; F4 may not be followed by 90, so each of its four bytes is replaced by itself.
  const Case cases[] = {
      {"", 0, u""},
      {"abc", 3, u"abc"},
      {"\xC3\xA9\xE2\x82\xAC", 2, u"\u00E9\u20AC"},
      {kMixed, 4, u"a\U0001F600\u00E9"},
      {"\xFF", 1, u"\uFFFD"},
      // A cut-off sequence is one replacement; the byte that broke it starts the next character.
      {"\xE2\x82"
       "a",
       2, u"\uFFFDa"},
      // An encoded surrogate and an overlong slash are not UTF-8: one replacement per byte.
      {"\xED\xA0\x80", 3, u"\uFFFD\uFFFD\uFFFD"},
      {"\xC0\xAF", 2, u"\uFFFD\uFFFD"},
      {"\xF4\x90\x80\x80", 4, u"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(Utf16Length(c.text), c.units);
    EXPECT_EQ(Utf8ToUtf16(c.text), c.utf16);
    // The expected validity is derived, not listed: a replaced byte does not survive the trip
    // back. FF becomes U+FFFD, which encodes as EF BF BD and differs from the input, so the text
    // must be reported invalid.
    EXPECT_EQ(IsValidUtf8(c.text), Utf16ToUtf8(c.utf16) == c.text);
  }
  EXPECT_TRUE(IsValidUtf8("\xEF\xBF\xBD"));  // a real U+FFFD is fine
  // The y keeps the two halves apart, so neither can pair up and each becomes its own U+FFFD.
  EXPECT_EQ(Utf16ToUtf8(u"x\xD800y\xDC00"), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}

TEST(TextUtf16, EncodersAgreeAtEveryBoundaryAndReplaceNonScalars) {
  struct Case {
    char32_t codePoint;
    std::string utf8;
    std::u16string utf16;
  };
  // The rows sit on both sides of each change in encoded size: 7F/80 for one to two bytes, 7FF/800
  // for two to three, FFFF/10000 for three to four and for one to two UTF-16 units. The last three
  // are no scalar values, and both encoders must give U+FFFD for them.
  const Case cases[] = {
      {U'A', "A", u"A"},
      {0x7F, "\x7F", u"\x7F"},
      {0x80, "\xC2\x80", u"\x80"},
      {0x7FF, "\xDF\xBF", u"\x7FF"},
      {0x800, "\xE0\xA0\x80", u"\x800"},
      {0xFFFF, "\xEF\xBF\xBF", u"\xFFFF"},
      {0x10000, "\xF0\x90\x80\x80", u"\xD800\xDC00"},
      {0x1F600, "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
      {0xD800, "\xEF\xBF\xBD", u"\xFFFD"},
      {0xDFFF, "\xEF\xBF\xBD", u"\xFFFD"},
      {0x110000, "\xEF\xBF\xBD", u"\xFFFD"},
  };
  for (const auto& c : cases) {
    std::string utf8;
    std::u16string utf16;
    AppendUtf8(utf8, c.codePoint);
    AppendUtf16(utf16, c.codePoint);
    EXPECT_EQ(utf8, c.utf8) << static_cast<unsigned>(c.codePoint);
    EXPECT_EQ(utf16, c.utf16) << static_cast<unsigned>(c.codePoint);
    // This holds for the replaced rows as well, since both encoders have already written U+FFFD by
    // then.
    EXPECT_EQ(Utf8ToUtf16(utf8), utf16);
    if (utf16.size() == 2) {
      EXPECT_TRUE(SplitsPair(utf16[0], utf16[1]));
      // For D83D DE00 the sum is 10000 + (3D << 10) + 200 = 1F600, all in hex.
      EXPECT_EQ(CombineSurrogates(utf16[0], utf16[1]), c.codePoint);
    }
  }
  EXPECT_FALSE(SplitsPair(0xDC00, 0xD800));  // halves in the wrong order are no pair
  EXPECT_FALSE(SplitsPair(u'a', 0xDC00));
}

TEST(TextUtf16, IndexAndOffsetSnapToTheCharacterStart) {
  // In `kMixed` the a is byte 0, the emoji bytes 1 to 4 and the é bytes 5 and 6. Index 4 is the
  // end of the text and maps to offset 7, the byte length.
  const std::size_t offsetOfIndex[] = {0, 1, 1, 5, 7};  // index 2 is the low surrogate
  for (int index = 0; index <= 4; ++index)
    EXPECT_EQ(Utf16IndexToUtf8Offset(kMixed, index), offsetOfIndex[index]) << index;
  const int indexOfOffset[] = {0, 1, 1, 1, 1, 3, 3, 4};  // offsets 2..4 and 6 are mid-sequence
  // The bound is inclusive because the end of the text is a valid position, although no character
  // starts there.
  for (std::size_t offset = 0; offset <= kMixed.size(); ++offset)
    EXPECT_EQ(Utf8OffsetToUtf16Index(kMixed, offset), indexOfOffset[offset]) << offset;
  // One past the end is the first index refused, 5 units here and 8 bytes below; out-of-range
  // positions throw and are not clamped.
  EXPECT_THROW(Utf16IndexToUtf8Offset(kMixed, 5), ArgumentOutOfRangeException);
  EXPECT_THROW(Utf16IndexToUtf8Offset(kMixed, -1), ArgumentOutOfRangeException);
  EXPECT_THROW(Utf8OffsetToUtf16Index(kMixed, 8), ArgumentOutOfRangeException);
}

TEST(TextUtf16, SubstringNeverSplitsAPair) {
  struct Case {
    int start, length;
    std::string_view expected;
  };
  // Both ends snap back to a character start, so the result can be longer or shorter than asked.
  // For {2, 2} the start moves from index 2 to byte 1 and the end, index 4, is byte 7: three units
  // come back for a length of two. For {1, 1} the end, index 2, also moves to byte 1, which leaves
  // nothing.
  const Case cases[] = {
      {0, 1, "a"},
      {1, 2, "\xF0\x9F\x98\x80"},
      {2, 2, "\xF0\x9F\x98\x80\xC3\xA9"},  // a start inside the pair takes the whole pair
      {1, 1, ""},                          // an end inside the pair leaves it out
      {0, 4, kMixed},
      {4, 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf16Substring(kMixed, c.start, c.length), c.expected) << c.start << "," << c.length;
  // Without a length the substring runs to the end of the text, and the start snaps in the same
  // way.
  EXPECT_EQ(Utf16Substring(kMixed, 3), "\xC3\xA9");
  EXPECT_EQ(Utf16Substring(kMixed, 2), "\xF0\x9F\x98\x80\xC3\xA9");
}

TEST(TextUtf16, SubstringRangeErrorsNameTheArgument) {
  struct Case {
    int start, length;
    std::string message;
  };
  // The sample has 4 units. Start 5 is refused even with length 0, whereas start 4 with length 0
  // is accepted in the test above. In the last row each argument is fine alone, but 3 + 2 = 5
  // passes the end, and the message then blames the length.
  const Case cases[] = {
      {-1, 1, "StartIndex cannot be less than zero. (Parameter 'startIndex')"},
      {5, 0, "startIndex cannot be larger than length of string. (Parameter 'startIndex')"},
      {0, -1, "Length cannot be less than zero. (Parameter 'length')"},
      {3, 2, "Index and length must refer to a location within the string. (Parameter 'length')"},
  };
  for (const auto& c : cases) {
    try {
      Utf16Substring(kMixed, c.start, c.length);
      // The try block is written out because EXPECT_THROW checks only the type, and the message
      // matters here. Without this line a call that returned normally would pass unnoticed; the
      // failure is not fatal, so the remaining rows still run.
      ADD_FAILURE() << c.start << "," << c.length << " did not throw";
    } catch (const ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  EXPECT_THROW(Utf16Substring(kMixed, 5), ArgumentOutOfRangeException);
}

// Unlike the index and substring functions, this one does not snap: index 2 gives the low half by
// itself. The end index 4 is refused too, because there is no unit to return there.
TEST(TextUtf16, CodeUnitAtGivesSurrogateHalves) {
  EXPECT_EQ(CodeUnitAt(kMixed, 0), u'a');
  EXPECT_EQ(CodeUnitAt(kMixed, 1), 0xD83D);
  EXPECT_EQ(CodeUnitAt(kMixed, 2), 0xDE00);
  EXPECT_EQ(CodeUnitAt(kMixed, 3), 0x00E9);
  EXPECT_THROW(CodeUnitAt(kMixed, 4), ArgumentOutOfRangeException);
  EXPECT_THROW(CodeUnitAt(kMixed, -1), ArgumentOutOfRangeException);
}

// Reduces a comparison result to -1, 0 or 1, so the tests rely on its sign and not on its size.
int Sign(int value) {
  return (value > 0) - (value < 0);
}

TEST(TextCompare, OrdinalFollowsUtf16CodeUnits) {
  struct Case {
    std::string_view a, b;
    int ordinal, ignoreCase;
  };
  // Units are compared, not code points: U+1F600 starts with D83D, which is less than FF21, so the
  // full-width A sorts after it although its code point is smaller. In the ß row the first four
  // letters match once case is ignored, then ß (DF) is compared with S (53) and is greater.
  const Case cases[] = {
      {"", "", 0, 0},
      {"a", "b", -1, -1},
      {"ab", "abc", -1, -1},
      {"a", "B", 1, -1},  // upper case sorts first by code unit, not once case is ignored
      {"HeLLo", "hello", -1, 0},
      // U+FF21 is one unit above the surrogates, so it sorts after U+1F600 (UTF-8 bytes say before).
      {"\xEF\xBC\xA1", "\xF0\x9F\x98\x80", 1, 1},
      {"x\xEF\xBF\xBF", "x\xF0\x90\x80\x80", 1, 1},
      {"\xED\x9F\xBF", "\xF0\x9F\x98\x80", -1, -1},  // U+D7FF is below them
      {"\xC3\xA9", "\xC3\xA8", 1, 1},                // differ in a continuation byte
      {"\xC3\xA9", "\xC3\x89", 1, 0},                // é and É
      {"stra\xC3\x9F"
       "e",
       "STRASSE", 1, 1},                               // ß has no one-character upper case
      {"\xF0\x90\x90\xA8", "\xF0\x90\x90\x80", 1, 0},  // Deseret small and capital long I
      {"\xC4\xB1", "I", 1, 1},                         // dotless i is not I
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.a)) + " vs " +
                 testing::PrintToString(std::string(c.b)));
    EXPECT_EQ(Sign(CompareOrdinal(c.a, c.b)), c.ordinal);
    // Swapping the arguments must flip the sign, which also covers each row in the other
    // direction.
    EXPECT_EQ(Sign(CompareOrdinal(c.b, c.a)), -c.ordinal);
    EXPECT_EQ(Sign(CompareOrdinalIgnoreCase(c.a, c.b)), c.ignoreCase);
    // Equality has its own function, and it must agree with the comparison returning zero.
    EXPECT_EQ(EqualsOrdinalIgnoreCase(c.a, c.b), c.ignoreCase == 0);
  }
}

TEST(TextCompare, SearchesReportUtf16Indices) {
  constexpr auto ordinal = StringComparison::Ordinal;
  constexpr auto ignoreCase = StringComparison::OrdinalIgnoreCase;
  struct Case {
    std::string_view text, value;
    StringComparison comparison;
    int index;
  };
  // Indices count units, not bytes: in the first emoji row b stands at byte 5, but at index 1 + 2
  // = 3. An empty value is found at 0, even in an empty text. Matches that ignore case may differ
  // in byte length, as with the two-byte long s and the one-byte S.
  const Case cases[] = {
      {"abc", "", ordinal, 0},
      {"", "", ordinal, 0},
      {"abc", "d", ordinal, -1},
      {"a\xF0\x9F\x98\x80"
       "b\xF0\x9F\x98\x80",
       "b", ordinal, 3},
      {"a\xF0\x9F\x98\x80"
       "b",
       "\xF0\x9F\x98\x80", ordinal, 1},
      {"x\xC3\x84"
       "BC",
       "\xC3\xA4"
       "bc",
       ordinal, -1},
      {"x\xC3\x84"
       "BC",
       "\xC3\xA4"
       "bc",
       ignoreCase, 1},
      {"\xF0\x9F\x98\x80"
       "ABC",
       "bc", ignoreCase, 3},
      {"a\xFF"
       "b",
       "\xEF\xBF\xBD", ordinal, 1},  // a bad byte reads as U+FFFD
      {"Harbor Commission 12", " commission 1", ignoreCase, 6},
      {"aaab", "AAB", ignoreCase, 1},  // a partial match at 0 does not hide the one at 1
      {"abc", "", ignoreCase, 0},
      {"", "a", ignoreCase, -1},
      {"ab", "abc", ignoreCase, -1},
      {"\xC5\xBF"
       "ea",
       "SE", ignoreCase, 0},  // long s upper-cases to S: ASCII needles still meet other text
      {"x\xC3\xA9\xC3\xA9"
       "z",
       "\xC3\x89z", ignoreCase, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)) + " / " +
                 testing::PrintToString(std::string(c.value)));
    EXPECT_EQ(IndexOf(c.text, c.value, c.comparison), c.index);
    EXPECT_EQ(Contains(c.text, c.value, c.comparison), c.index >= 0);
  }
  EXPECT_TRUE(StartsWith("Hello", "He"));
  // With no comparison argument the match is case-sensitive, as the pairs with and without
  // `ignoreCase` show.
  EXPECT_FALSE(StartsWith("Hello", "HE"));
  EXPECT_TRUE(StartsWith("Hello", "HE", ignoreCase));
  EXPECT_FALSE(StartsWith("He", "Hello", ignoreCase));
  EXPECT_TRUE(EndsWith("photo.PNG", ".png", ignoreCase));
  EXPECT_FALSE(EndsWith("photo.PNG", ".png"));
  EXPECT_TRUE(EndsWith("\xC3\x89t\xC3\xA9", "T\xC3\x89", ignoreCase));
}

TEST(TextCase, InvariantMappingKeepsUtf16Length) {
  struct Case {
    std::string_view text, upper, lower;
  };
  // Each character maps to one character or stays as it is, so ß does not grow to SS and a
  // word-final sigma gets no special form. The title-case letter changes in both directions, since
  // it is neither the upper nor the lower form.
  const Case cases[] = {
      {"Hello, World 42", "HELLO, WORLD 42", "hello, world 42"},
      {"stra\xC3\x9F"
       "e",
       "STRA\xC3\x9F"
       "E",
       "stra\xC3\x9F"
       "e"},  // ß stays ß
      {"\xC3\x80\xC3\xA9\xC3\x8E", "\xC3\x80\xC3\x89\xC3\x8E", "\xC3\xA0\xC3\xA9\xC3\xAE"},
      {"\xEF\xAC\x81", "\xEF\xAC\x81", "\xEF\xAC\x81"},  // the ﬁ ligature has no simple upper case
      {"\xC7\x85", "\xC7\x84", "\xC7\x86"},              // title-case Dž
      {"\xCE\xA3\xCE\xA3", "\xCE\xA3\xCE\xA3", "\xCF\x83\xCF\x83"},  // no final-sigma rule
      {"\xC4\xB1i", "\xC4\xB1I", "\xC4\xB1i"},                       // dotless i has no upper case here
      {"\xC4\xB0I", "\xC4\xB0I", "\xC4\xB0i"},                       // nor dotted I a lower case
      {"\xF0\x90\x90\xA8", "\xF0\x90\x90\x80", "\xF0\x90\x90\xA8"},  // Deseret, outside the basic plane
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(ToUpperInvariant(c.text), c.upper);
    EXPECT_EQ(ToLowerInvariant(c.text), c.lower);
    // Equal unit lengths mean that an index taken in the original text still points at the same
    // character in the upper-cased text.
    EXPECT_EQ(Utf16Length(ToUpperInvariant(c.text)), Utf16Length(c.text));
  }
  // The overloads for a single code point follow the same mapping as those for strings.
  EXPECT_EQ(ToUpperInvariant(U'\u00E9'), U'\u00C9');
  EXPECT_EQ(ToLowerInvariant(U'Z'), U'z');
}

TEST(TextTrim, RemovesUnicodeWhiteSpaceOnly) {
  struct Case {
    std::string_view text, trim, start, end;
  };
  // The expected columns are the text trimmed at both ends, at the start only and at the end only.
  // White space between words stays, as in "a b".
  const Case cases[] = {
      {"", "", "", ""},
      {" \t\r\n", "", "", ""},
      {"  a b \t\n", "a b", "a b \t\n", "  a b"},
      // No-break space, ideographic space and line separator are white space...
      {"\xC2\xA0x\xE3\x80\x80\xE2\x80\xA8", "x", "x\xE3\x80\x80\xE2\x80\xA8", "\xC2\xA0x"},
      // ...the zero-width space is not.
      {"\xE2\x80\x8Bx", "\xE2\x80\x8Bx", "\xE2\x80\x8Bx", "\xE2\x80\x8Bx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(Trim(c.text), c.trim);
    EXPECT_EQ(TrimStart(c.text), c.start);
    EXPECT_EQ(TrimEnd(c.text), c.end);
    // Blank means that trimming leaves nothing, so the empty string counts as blank too.
    EXPECT_EQ(IsBlank(c.text), c.trim.empty());
  }
}

TEST(TextSplit, SplitsAndJoins) {
  using Parts = std::vector<std::string>;
  EXPECT_EQ(Split("a,,b", U','), (Parts{"a", "", "b"}));
  EXPECT_EQ(Split("a,,b,", U',', StringSplitOptions::RemoveEmptyEntries), (Parts{"a", "b"}));
  // Splitting an empty text gives one empty part, not zero parts; only the option that drops empty
  // entries gives an empty list.
  EXPECT_EQ(Split("", U','), (Parts{""}));
  EXPECT_EQ(Split("", U',', StringSplitOptions::RemoveEmptyEntries), Parts{});
  // The separator is a code point, so one that takes two bytes in UTF-8 is removed whole.
  EXPECT_EQ(Split("x\xC2\xB7y", U'\u00B7'), (Parts{"x", "y"}));
  EXPECT_EQ(Join(" \xC2\xB7 ", Parts{"a", "b", "c"}), "a \xC2\xB7 b \xC2\xB7 c");
  EXPECT_EQ(Join(", ", Parts{}), "");
  EXPECT_EQ(Join("-", {"assign", "driver"}), "assign-driver");
}

TEST(TextCategories, FollowUnicodeGeneralCategories) {
  // One bit for each category, so a row can state the answers of all the predicates at once; a bit
  // that is not set means the predicate must return false. Letter-or-digit has no bit because it
  // follows from the first two.
  enum : unsigned { Letter = 1, Digit = 2, Space = 4, Upper = 8, Lower = 16, Punct = 32, Control = 64 };
  struct Case {
    char32_t c;
    unsigned is;
  };
  // Several rows show that the sets overlap or leave gaps: a line feed is both white space and
  // control, and a title-case letter has neither case. The last value lies beyond U+10FFFF and
  // must answer false everywhere.
  const Case cases[] = {
      {U'A', Letter | Upper},
      {U'\u00E9', Letter | Lower},
      {U'\u01C5', Letter},  // title case: neither upper nor lower
      {U'\u02B0', Letter},  // modifier letter
      {U'\u4E2D', Letter},
      {U'\U0001D400', Letter | Upper},
      {U'7', Digit},
      {U'\u0663', Digit},  // Arabic-Indic three
      {U'\uFF15', Digit},  // full-width five
      {U'\u00B2', 0},      // superscript two is a number but not a decimal digit
      {U' ', Space},
      {U'\u00A0', Space},
      {U'\u2029', Space},
      {U'\u200B', 0},
      {U'\n', Space | Control},
      {U'\u0085', Space | Control},
      {U'\u0007', Control},
      {U'!', Punct},
      {U'_', Punct},
      {U'\u2014', Punct},
      {U'$', 0},  // a currency symbol
      {U'+', 0},  // a math symbol
      {U'\U0001F600', 0},
      {0x110000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.c));
    EXPECT_EQ(IsLetter(c.c), (c.is & Letter) != 0);
    EXPECT_EQ(IsDigit(c.c), (c.is & Digit) != 0);
    EXPECT_EQ(IsLetterOrDigit(c.c), (c.is & (Letter | Digit)) != 0);
    EXPECT_EQ(IsWhiteSpace(c.c), (c.is & Space) != 0);
    EXPECT_EQ(IsUpper(c.c), (c.is & Upper) != 0);
    EXPECT_EQ(IsLower(c.c), (c.is & Lower) != 0);
    EXPECT_EQ(IsPunctuation(c.c), (c.is & Punct) != 0);
    EXPECT_EQ(IsControl(c.c), (c.is & Control) != 0);
  }
}

TEST(TextGraphemes, ClustersAreUserPerceivedCharacters) {
  struct Case {
    const char* name;
    std::string_view text;
    std::vector<int> boundaries;
  };
  // Boundaries include 0 and the full length. The family is three emoji of 2 units plus two
  // joiners of 1, so 8 units with no boundary inside. Each flag is two regional indicators of 2
  // units, which puts a boundary at 4 between the flags.
  const Case cases[] = {
      {"empty", "", {0}},
      {"ascii", "ab", {0, 1, 2}},
      {"combining acute", "e\xCC\x81x", {0, 2, 3}},
      {"astral",
       "a\xF0\x9F\x98\x80"
       "b",
       {0, 1, 3, 4}},
      {"family ZWJ sequence",
       "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7",
       {0, 8}},
      {"skin tone", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD!", {0, 4, 5}},
      {"two flags", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", {0, 4, 8}},
      {"CR LF", "\r\na", {0, 2, 3}},
      {"Hangul jamo", "\xE1\x84\x80\xE1\x85\xA1", {0, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GraphemeBoundaries(c.text), c.boundaries);
    // The UTF-16 overload must find the same boundaries as the UTF-8 one. The converted string is
    // a temporary that lives to the end of the full expression, so the view stays valid during the
    // call.
    EXPECT_EQ(GraphemeBoundaries(std::u16string_view(Utf8ToUtf16(c.text))), c.boundaries);
    // There is one boundary more than there are clusters, and the empty text has the single
    // boundary 0, hence zero clusters.
    EXPECT_EQ(GraphemeCount(c.text), static_cast<int>(c.boundaries.size()) - 1);
  }
}

TEST(TextGraphemes, CaretStepsOverWholeClusters) {
  // a | e + combining acute | U+1F600 | b: clusters start at 0, 1, 3, 5; length 6.
  const std::string_view text =
      "ae\xCC\x81\xF0\x9F\x98\x80"
      "b";
  // Both steps are strict: from a boundary they move to the neighbouring one, as 3 gives 5 and 1.
  // From inside a cluster they go to its own edges, as 2 gives 3 and 1. At the ends of the text
  // they stay put, with 6 giving 6 and 0 giving 0.
  const int next[] = {1, 3, 3, 5, 5, 6, 6};
  const int previous[] = {0, 0, 1, 1, 3, 3, 5};
  for (int index = 0; index <= 6; ++index) {
    EXPECT_EQ(NextGraphemeBoundary(text, index), next[index]) << index;
    EXPECT_EQ(PreviousGraphemeBoundary(text, index), previous[index]) << index;
  }
  EXPECT_THROW(NextGraphemeBoundary(text, 7), ArgumentOutOfRangeException);
  EXPECT_THROW(PreviousGraphemeBoundary(text, -1), ArgumentOutOfRangeException);
  // In an empty text, index 0 is start and end at once, so it is valid and returns itself.
  EXPECT_EQ(NextGraphemeBoundary(std::u16string_view(u""), 0), 0);
}

}  // namespace
}  // namespace base
