/*
 * Checks the streaming JSON writer and the Serialize function for whole values: escaping, compact
 * and indented layout, refusal of calls in an illegal order, the depth limit, and round trips
 * through the reader. A helper runs a function of writer calls against a fresh writer and returns
 * the text, so its cases share no state. Expected text is compared exactly, because escapes,
 * number spelling and white space are all part of the result. Misuse has to throw while the calls
 * run, since the helper makes no finishing call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/JsonWriter.h"

namespace base {
namespace {

// The string is declared before the writer that refers to it, so it outlives the writer.
// Exceptions from the calls pass through to the test, which the misuse cases rely on.
std::string Written(const std::function<void(JsonWriter&)>& write, const JsonWriterOptions& options = {}) {
  std::string out;
  JsonWriter writer(out, options);
  write(writer);
  return out;
}

TEST(JsonWriterTest, EscapesStrings) {
  struct Case {
    // A std::string keeps the embedded NUL in one of the rows, given its explicit length of 3.
    // Literals such as "a\xFF" "b" are split because the hex escape would otherwise take the b as
    // another digit.
    std::string text;
    std::string byDefault;
    std::string relaxed;
  };
  // By default all non-ASCII text and characters such as < and & are escaped; the relaxed form
  // leaves those alone but still escapes quotes, backslashes and control characters. Bytes F0 9F
  // 98 80 are U+1F600, beyond 16 bits, so the default form needs the surrogate pair D83D DE00. A
  // surrogate encoded as ED A0 80 is invalid UTF-8 and gives one replacement character per byte,
  // while the cut-off C3 gives one.
  const Case cases[] = {
      {"plain / text", "plain / text", "plain / text"},
      {"\"", "\\u0022", "\\\""},
      {"\\", "\\\\", "\\\\"},
      {"\b\f\n\r\t", "\\b\\f\\n\\r\\t", "\\b\\f\\n\\r\\t"},
      {std::string("\0\x01\x1F", 3), "\\u0000\\u0001\\u001F", "\\u0000\\u0001\\u001F"},
      {"&'+<>`", "\\u0026\\u0027\\u002B\\u003C\\u003E\\u0060", "&'+<>`"},
      {"\x7F", "\\u007F", "\\u007F"},
      {"\xC2\x85", "\\u0085", "\\u0085"},  // a C1 control character
      {"caf\xC3\xA9", "caf\\u00E9", "caf\xC3\xA9"},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "\\u65E5\\u672C", "\xE6\x97\xA5\xE6\x9C\xAC"},
      {"\xF0\x9F\x98\x80", "\\uD83D\\uDE00", "\xF0\x9F\x98\x80"},
      {"\xEF\xBF\xBF", "\\uFFFF", "\xEF\xBF\xBF"},
      {"a\xFF"
       "b",
       "a\\uFFFDb",
       "a\xEF\xBF\xBD"
       "b"},  // invalid UTF-8 is replaced
      {"a\xC3", "a\\uFFFD", "a\xEF\xBF\xBD"},
      {"\xED\xA0\x80", "\\uFFFD\\uFFFD\\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(Written([&](JsonWriter& w) { w.WriteString(c.text); }), "\"" + c.byDefault + "\"");
    EXPECT_EQ(Written([&](JsonWriter& w) { w.WriteString(c.text); }, {.Escaping = JsonEscaping::Relaxed}),
              "\"" + c.relaxed + "\"");
    // Names are escaped the same way, and what is written reads back as the (repaired) text.
    const std::string object = Written([&](JsonWriter& w) {
      w.WriteStartObject();
      w.WritePropertyName(c.text);
      w.WriteNull();
      w.WriteEndObject();
    });
    EXPECT_EQ(object, "{\"" + c.byDefault + "\":null}");
    // The two escaping styles must decode to the same text. Comparing with c.text would fail for
    // the rows whose invalid bytes were replaced.
    EXPECT_EQ(JsonReader::Parse(object).Members().at(0).Name,
              JsonReader::Parse("\"" + c.relaxed + "\"").GetString());
  }
}

TEST(JsonWriterTest, WritesEveryKindCompactly) {
  const std::string out = Written([](JsonWriter& w) {
    w.WriteStartObject();
    w.WritePropertyName("s");
    w.WriteString("x");
    w.WritePropertyName("i");
    w.WriteNumber(-42);
    w.WritePropertyName("u");
    // Above the largest int64, so this value has to travel as unsigned all the way to the text.
    w.WriteNumber(std::uint64_t{18446744073709551615u});
    w.WritePropertyName("d");
    w.WriteNumber(0.1);
    w.WritePropertyName("big");
    w.WriteNumber(1e15);
    w.WritePropertyName("raw");
    // A number passed as text keeps its spelling, so the trailing zero of 1.10 appears in the
    // output.
    w.WriteNumber("1.10");
    w.WritePropertyName("b");
    w.WriteBoolean(true);
    w.WritePropertyName("n");
    w.WriteNull();
    w.WritePropertyName("a");
    w.WriteStartArray();
    // Raw text is copied with its own spaces even in compact mode. It still counts as one array
    // element, so a comma separates it from the next.
    w.WriteRawValue(" {\"k\" : [1, 2]} ");
    w.WriteStartArray();
    w.WriteEndArray();
    w.WriteEndArray();
    w.WriteEndObject();
  });
  EXPECT_EQ(out,
            R"({"s":"x","i":-42,"u":18446744073709551615,"d":0.1,"big":1E+15,"raw":1.10,"b":true,"n":null,)"
            R"("a":[ {"k" : [1, 2]} ,[]]})");
}

TEST(JsonWriterTest, IndentsTwoSpacesPerLevel) {
  const JsonValue value = JsonReader::Parse(R"({"a":1,"b":[true,null,[]],"c":{},"d":{"e":"f","g":[{}]}})");
  // The lines of the literal start in the first column because their white space is part of the
  // expected text. Empty arrays and objects stay on one line as [] and {}.
  const char* expected = R"({
  "a": 1,
  "b": [
    true,
    null,
    []
  ],
  "c": {},
  "d": {
    "e": "f",
    "g": [
      {}
    ]
  }
})";
  EXPECT_EQ(JsonWriter::Serialize(value, {.Indented = true}), expected);

  // The streaming calls give the same text, and the line break is configurable.
  const auto streamed = [](JsonWriter& w) {
    w.WriteStartArray();
    w.WriteNumber(1);
    w.WriteStartObject();
    w.WritePropertyName("k");
    w.WriteStartArray();
    w.WriteEndArray();
    w.WriteEndObject();
    w.WriteEndArray();
  };
  EXPECT_EQ(Written(streamed, {.Indented = true}), "[\n  1,\n  {\n    \"k\": []\n  }\n]");
  EXPECT_EQ(Written(streamed, {.Indented = true, .NewLine = "\r\n"}),
            "[\r\n  1,\r\n  {\r\n    \"k\": []\r\n  }\r\n]");
  // Text such as "x" between tokens would make the output invalid JSON, so it is not accepted as a
  // line break.
  EXPECT_THROW(Written(streamed, {.Indented = true, .NewLine = "x"}), ArgumentOutOfRangeException);
}

TEST(JsonWriterTest, RefusesCallsThatWouldBreakTheDocument) {
  // The last call of each sequence is the illegal one: a name outside an object, a second root
  // value, a value without a name, two names in a row, an object closed after a bare name, a name
  // in an array, the wrong closing bracket, and a close with nothing open.
  const std::function<void(JsonWriter&)> misuses[] = {
      [](JsonWriter& w) { w.WritePropertyName("a"); },
      [](JsonWriter& w) {
        w.WriteNull();
        w.WriteNull();
      },
      [](JsonWriter& w) {
        w.WriteStartObject();
        w.WriteNumber(1);
      },
      [](JsonWriter& w) {
        w.WriteStartObject();
        w.WritePropertyName("a");
        w.WritePropertyName("b");
      },
      [](JsonWriter& w) {
        w.WriteStartObject();
        w.WritePropertyName("a");
        w.WriteEndObject();
      },
      [](JsonWriter& w) {
        w.WriteStartArray();
        w.WritePropertyName("a");
      },
      [](JsonWriter& w) {
        w.WriteStartObject();
        w.WriteEndArray();
      },
      [](JsonWriter& w) { w.WriteEndObject(); },
  };
  for (std::size_t i = 0; i < std::size(misuses); ++i) {
    SCOPED_TRACE(i);
    EXPECT_THROW(Written(misuses[i]), InvalidOperationException);
  }
  for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    try {
      Written([&](JsonWriter& w) { w.WriteNumber(bad); });
      // Records the failure and goes on, so the remaining values are still tried.
      ADD_FAILURE() << bad;
    } catch (const ArgumentException& e) {
      EXPECT_STREQ(
          e.what(),
          "Number values such as NaN and infinity cannot be written as valid JSON. (Parameter 'value')");
    }
  }
  EXPECT_THROW(Written([](JsonWriter& w) { w.WriteNumber("01"); }), ArgumentException);
  EXPECT_THROW(Written([](JsonWriter& w) { w.WriteNumber("NaN"); }), ArgumentException);
  // Raw text must be exactly one complete JSON value: not empty, not cut off, not two values, and
  // no name without its value. The error is JsonException, unlike the ArgumentException for a bad
  // number text.
  for (const char* badRaw : {"", "[1,", "1 2", "{\"a\"}", "nul"}) {
    SCOPED_TRACE(badRaw);
    EXPECT_THROW(Written([&](JsonWriter& w) { w.WriteRawValue(badRaw); }), JsonException);
  }
}

TEST(JsonWriterTest, LimitsDepth) {
  std::string out;
  JsonWriter writer(out);
  // Opening exactly MaxDepth arrays is allowed; the next start call, for level 1001, is the one
  // that throws.
  for (int i = 0; i < JsonWriter::MaxDepth; ++i) writer.WriteStartArray();
  EXPECT_EQ(writer.CurrentDepth(), 1000);
  EXPECT_THROW(writer.WriteStartObject(), InvalidOperationException);

  // A value built by hand deeper than that is refused too, rather than recursing without bound.
  JsonValue deep;
  // The loop runs MaxDepth + 1 times and so wraps a null in 1001 arrays. Its first item is 1000
  // deep, exactly at the limit, and must still serialize.
  for (int i = 0; i <= JsonWriter::MaxDepth; ++i) deep = JsonValue::Array({std::move(deep)});
  EXPECT_THROW(JsonWriter::Serialize(deep), InvalidOperationException);
  EXPECT_NO_THROW(JsonWriter::Serialize(deep.Items()[0]));
}

TEST(JsonWriterTest, ReadWriteReadIsStable) {
  // Awkward but valid input: a repeated name, an empty name, a leading byte order mark with
  // spaces, and an integer too long for 64 bits.
  const char* documents[] = {
      R"({"b":1,"a":[1.10,-0,1e2,1E+400,11.5],"b":null,"s":"\u00e9\ud83d\ude00<&>\"\\\/\n","e":{},"l":[]})",
      R"([[[[]]],{"":{"":""}},true,false,null,0,"\u0000\u001f\u007f\u2028"])",
      "\xEF\xBB\xBF  \"caf\xC3\xA9 \xF0\x9F\x98\x80\"  ",
      "123456789012345678901234567890",
  };
  for (const char* document : documents) {
    SCOPED_TRACE(document);
    for (const JsonWriterOptions& options :
         {JsonWriterOptions{}, JsonWriterOptions{.Indented = true},
          JsonWriterOptions{.Indented = true, .Escaping = JsonEscaping::Relaxed}}) {
      // The first pass may change the spelling of escapes and the white space; from then on
      // reading and writing must change nothing.
      const std::string first = JsonWriter::Serialize(JsonReader::Parse(document), options);
      const std::string second = JsonWriter::Serialize(JsonReader::Parse(first), options);
      EXPECT_EQ(first, second);
    }
  }
  // The loop would also accept output that is stable but wrong, so one result is spelled out. Both
  // "b" members stay, in order, 1E+400 survives although it overflows a double, and the escaped
  // slash comes back plain.
  EXPECT_EQ(JsonWriter::Serialize(JsonReader::Parse(documents[0])),
            R"({"b":1,"a":[1.10,-0,1e2,1E+400,11.5],"b":null,)"
            R"("s":"\u00E9\uD83D\uDE00\u003C\u0026\u003E\u0022\\/\n","e":{},"l":[]})");
}

}  // namespace
}  // namespace base
