/*
 * Checks the JSON value type through its typed accessors, its factory functions and its copy, move
 * and sharing behaviour. Numbers reach the accessor tests as parsed text, so the tables state what
 * a given spelling yields. A number that does not suit the requested type makes TryGet return
 * false and Get throw FormatException, while asking for the wrong kind of value throws
 * InvalidOperationException. The last two tests cover ownership: assigning a descendant over its
 * own ancestor, and reading values after the parsed document is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "base/JsonReader.h"
#include "base/JsonValue.h"

namespace base {
namespace {

// Parsing keeps the spelling of a number, such as "1e2", and the spelling is part of what the
// integer accessors judge.
JsonValue NumberOf(const std::string& text) {
  return JsonReader::Parse(text);
}

TEST(JsonValueTest, IntegerAccessorsAreStrict) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> int32;
    std::optional<std::int64_t> int64;
    std::optional<std::uint64_t> uint64;
  };
  // "1.0" and "1e2" are whole numbers, yet a fraction or an exponent makes them fail all three
  // types. "-0" reads as 0 when signed but is refused as unsigned, like every other row with a
  // minus sign. The remaining rows sit around the limits: 2147483648 no longer fits int32,
  // 9223372036854775808 fits only uint64, and 18446744073709551616 fits nothing.
  const Case cases[] = {
      {"1", 1, 1, 1u},
      {"-1", -1, -1, std::nullopt},
      {"-0", 0, 0, std::nullopt},
      {"1.0", std::nullopt, std::nullopt, std::nullopt},
      {"1e2", std::nullopt, std::nullopt, std::nullopt},
      {"2147483647", 2147483647, 2147483647, 2147483647u},
      {"2147483648", std::nullopt, 2147483648, 2147483648u},
      {"-2147483648", std::numeric_limits<std::int32_t>::min(), -2147483648LL, std::nullopt},
      {"-2147483649", std::nullopt, -2147483649LL, std::nullopt},
      {"999999999999999999", std::nullopt, 999999999999999999, 999999999999999999u},
      {"-999999999999999999", std::nullopt, -999999999999999999, std::nullopt},
      {"1000000000000000000", std::nullopt, 1000000000000000000, 1000000000000000000u},
      {"-1000000000000000000", std::nullopt, -1000000000000000000, std::nullopt},
      {"9223372036854775807", std::nullopt, std::numeric_limits<std::int64_t>::max(), 9223372036854775807u},
      {"9223372036854775808", std::nullopt, std::nullopt, 9223372036854775808u},
      {"18446744073709551615", std::nullopt, std::nullopt, std::numeric_limits<std::uint64_t>::max()},
      {"18446744073709551616", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const JsonValue value = NumberOf(c.text);
    std::int32_t int32 = 7;
    std::int64_t int64 = 7;
    std::uint64_t uint64 = 7;
    EXPECT_EQ(value.TryGetInt32(int32), c.int32.has_value());
    EXPECT_EQ(value.TryGetInt64(int64), c.int64.has_value());
    EXPECT_EQ(value.TryGetUInt64(uint64), c.uint64.has_value());
    if (c.int32) {
      EXPECT_EQ(value.GetInt32(), *c.int32);
    }
    if (c.int64) {
      EXPECT_EQ(value.GetInt64(), *c.int64);
    }
    if (c.uint64) {
      EXPECT_EQ(value.GetUInt64(), *c.uint64);
    }
    // The value is a number, just not one of this type, so the refusal is FormatException and not
    // the wrong-kind error.
    if (!c.int32) {
      EXPECT_THROW(value.GetInt32(), FormatException);
    }
    if (!c.uint64) {
      EXPECT_THROW(value.GetUInt64(), FormatException);
    }
  }
}

TEST(JsonValueTest, DoubleAccessor) {
  struct Case {
    const char* text;
    std::optional<double> expected;
  };
  // Overflow and underflow differ: 1e400 is refused, while 1e-400 is accepted as zero. "4.9e-324"
  // equals the literal 5e-324 because both round to the smallest positive double.
  const Case cases[] = {
      {"1", 1.0},
      {"11.5", 11.5},
      {"1e2", 100.0},
      {"1E+15", 1e15},
      {"-1.5e-3", -0.0015},
      {"0.1", 0.1},
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"4.9e-324", 5e-324},
      {"1e-400", 0.0},  // underflow reads as zero
      {"1e400", std::nullopt},
      {"-1e400", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // No row expects 7, so the equality below also shows that the accessor stored its result.
    double value = 7;
    EXPECT_EQ(NumberOf(c.text).TryGetDouble(value), c.expected.has_value());
    if (c.expected) {
      EXPECT_EQ(value, *c.expected);
    }
  }
  // Minus zero compares equal to zero, so only the sign bit can show that the sign survived, here
  // for a literal "-0" and for a negative number too small for a double.
  EXPECT_TRUE(std::signbit(NumberOf("-0").GetDouble()));
  EXPECT_TRUE(std::signbit(NumberOf("-1e-400").GetDouble()));
  EXPECT_THROW(NumberOf("1e400").GetDouble(), FormatException);
}

TEST(JsonValueTest, AccessorsRefuseTheWrongKind) {
  // The text looks like a number but stays a string: GetInt32 refuses it and does not convert.
  const JsonValue text = JsonValue::String("1");
  try {
    text.GetInt32();
    // Reached when nothing was thrown, which would otherwise let the test pass unnoticed.
    FAIL();
  } catch (const InvalidOperationException& e) {
    EXPECT_STREQ(
        e.what(),
        "The requested operation requires an element of type 'Number', but the target element has type "
        "'String'.");
  }
  // A default-constructed value is null, which counts as a wrong kind like any other.
  EXPECT_THROW(JsonValue().GetString(), InvalidOperationException);
  EXPECT_THROW(JsonValue().GetBoolean(), InvalidOperationException);
  EXPECT_THROW(JsonValue::Array().Find("a"), InvalidOperationException);
  EXPECT_THROW(JsonValue::Object().Items(), InvalidOperationException);
  EXPECT_THROW(NumberOf("1").GetString(), InvalidOperationException);
}

TEST(JsonValueTest, BuildsValues) {
  EXPECT_EQ(JsonValue::Number(42).GetNumberText(), "42");
  EXPECT_EQ(JsonValue::Number(std::numeric_limits<std::int64_t>::min()).GetNumberText(),
            "-9223372036854775808");
  EXPECT_EQ(JsonValue::Number(std::numeric_limits<std::uint64_t>::max()).GetNumberText(),
            "18446744073709551615");
  EXPECT_EQ(JsonValue::Number(0.1).GetNumberText(), "0.1");
  EXPECT_EQ(JsonValue::Number(-0.0).GetNumberText(), "-0");
  EXPECT_EQ(JsonValue::Number(1e15).GetNumberText(), "1E+15");
  EXPECT_EQ(JsonValue::Number(1.5f).GetNumberText(), "1.5");
  // JSON has no spelling for NaN or infinity, so they are refused when the value is built and not
  // first when it is written.
  EXPECT_THROW(JsonValue::Number(std::nan("")), ArgumentException);
  EXPECT_THROW(JsonValue::Number(-HUGE_VAL), ArgumentException);
  // The text is kept as given; going through a double would lose the trailing zero.
  EXPECT_EQ(JsonValue::NumberFromText("1.10").GetNumberText(), "1.10");
  // Each string breaks the JSON number grammar: nothing at all, a sign without digits, a leading
  // zero, a missing digit beside the point, a plus sign, an empty exponent, a name, surrounding
  // spaces and hex.
  for (const char* bad : {"", "-", "01", "1.", ".5", "+1", "1e", "NaN", " 1", "1 ", "0x10"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(JsonValue::NumberFromText(bad), ArgumentException);
  }
  EXPECT_TRUE(JsonValue::Boolean(true).GetBoolean());
  EXPECT_EQ(JsonValue::Boolean(false).Kind(), JsonValueKind::False);
  EXPECT_EQ(JsonValue().Kind(), JsonValueKind::Null);
}

TEST(JsonValueTest, CopiesDeeplyAndAssignsFromItsOwnChildren) {
  JsonValue original = JsonValue::Object({{"a", JsonValue::Array({JsonValue::String("x"), JsonValue()})}});
  JsonValue copy = original;
  // Writes two levels down in the copy; the original must still read "x", so nested contents
  // cannot be shared between the two.
  copy.Members()[0].Value.Items()[0] = JsonValue::String("changed");
  EXPECT_EQ(original.Find("a")->Items()[0].GetString(), "x");

  // Assigning a value its own descendant must not read freed memory.
  original = original.Members()[0].Value;
  EXPECT_EQ(original.Items().size(), 2u);
  // The source lives inside the array that the assignment replaces, so its contents have to be
  // taken out before that array is released.
  original = std::move(original.Items()[0]);
  EXPECT_EQ(original.GetString(), "x");

  JsonValue moved = std::move(copy);
  EXPECT_TRUE(copy.IsNull());  // NOLINT(bugprone-use-after-move): moved-from values are null
  EXPECT_EQ(moved.Find("a")->Items()[0].GetString(), "changed");
}

// A parsed document's values are views into it: copies of the document share it, a value copied out of
// it or edited owns its contents, and a shared value keeps the document alive on its own.
TEST(JsonValueTest, ParsedValuesOutliveTheirDocumentOnlyAsCopiesOrShares) {
  // Held in an optional so that reset() can destroy the document at a chosen point. The name is
  // escaped in the source and comes back as the UTF-8 bytes C3 A9.
  std::optional<JsonValue> document = JsonReader::Parse(R"({"list":[{"name":"caf\u00e9"}, 2.50],"s":"t"})");
  const JsonValue sharedCopy = *document;
  const JsonValue copied = document->Find("list")->Items()[0];
  const JsonValue shared = document->Share(*document->Find("list"));
  const JsonValue notInIt = document->Share(copied);  // a value of its own stays a copy
  JsonValue edited = *document;
  edited.Members().push_back({"added", JsonValue::Boolean(true)});
  // The checks below run after the document itself is gone, so a value that merely pointed into it
  // would now read freed memory.
  document.reset();

  EXPECT_EQ(sharedCopy.Find("s")->GetString(), "t");
  EXPECT_EQ(copied.Find("name")->GetString(), "caf\xC3\xA9");
  EXPECT_EQ(shared.Items().size(), 2u);
  EXPECT_EQ(shared.Items()[1].GetNumberText(), "2.50");
  EXPECT_EQ(notInIt.Find("name")->GetString(), "caf\xC3\xA9");
  EXPECT_EQ(edited.Members().size(), 3u);
  EXPECT_EQ(sharedCopy.Members().size(), 2u);  // the edit was made on a private copy
  EXPECT_EQ(edited.Find("list")->Items()[0].Find("name")->GetString(), "caf\xC3\xA9");
}

}  // namespace
}  // namespace base
