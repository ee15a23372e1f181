#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/NestedJson.h"
#include "base/Utf16.h"
#include "base/wire/Context.h"
#include "base/wire/Kinds.h"

namespace base {
namespace {

// The exception a text raises, or a failure when it reads.
JsonException ParseFailure(std::string_view text, const JsonReaderOptions& options = {}) {
  try {
    JsonReader::Parse(text, options);
  } catch (const JsonException& e) {
    return e;
  }
  ADD_FAILURE() << "read without error: " << text.substr(0, 80);
  return JsonException("none");
}

using test::Nested;

TEST(JsonReaderTest, KeepsNumberTextAsWritten) {
  for (const char* text : {"11.5", "1e2", "-0", "1.10", "0", "-1.5E+300", "1E400", "0.000001",
                           "123456789012345678901234567890"}) {
    SCOPED_TRACE(text);
    const JsonValue value = JsonReader::Parse(std::string("[") + text + "]");
    EXPECT_EQ(value.Items().at(0).GetNumberText(), text);
  }
}

TEST(JsonReaderTest, KeepsMemberOrderAndDuplicatesAndFindsTheLast) {
  const JsonValue value = JsonReader::Parse(R"({"b":1,"a":2,"b":3,"c":null})");
  const auto& members = value.Members();
  ASSERT_EQ(members.size(), 4u);
  std::vector<std::string> names;
  for (const auto& member : members) names.push_back(member.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "b", "c"}));
  EXPECT_EQ(members[0].Value.GetNumberText(), "1");
  EXPECT_EQ(value.Find("b")->GetNumberText(), "3");

  // A null member is found; a missing one is not.
  ASSERT_NE(value.Find("c"), nullptr);
  EXPECT_EQ(value.Find("c")->Kind(), JsonValueKind::Null);
  EXPECT_EQ(value.Find("d"), nullptr);
  EXPECT_EQ(value.Find("B"), nullptr);  // names compare ordinally
}

TEST(JsonReaderTest, ReadsEveryKind) {
  const JsonValue value = JsonReader::Parse(
      " {\"s\":\"x\",\"n\":-2,\"t\":true,\"f\":false,\"z\":null,"
      "\"a\":[[],{}],\"o\":{\"k\":[1]}}\r\n\t");
  EXPECT_EQ(value.Find("s")->GetString(), "x");
  EXPECT_EQ(value.Find("n")->GetInt32(), -2);
  EXPECT_TRUE(value.Find("t")->GetBoolean());
  EXPECT_FALSE(value.Find("f")->GetBoolean());
  EXPECT_TRUE(value.Find("z")->IsNull());
  EXPECT_TRUE(value.Find("a")->Items().at(0).Items().empty());
  EXPECT_TRUE(value.Find("a")->Items().at(1).Members().empty());
  EXPECT_EQ(value.Find("o")->Find("k")->Items().at(0).GetInt64(), 1);
  EXPECT_EQ(JsonReader::Parse("\"top\"").GetString(), "top");
  EXPECT_EQ(JsonReader::Parse("null").Kind(), JsonValueKind::Null);
}

TEST(JsonReaderTest, SkipsByteOrderMarkAndCountsPositionsAfterIt) {
  EXPECT_EQ(JsonReader::Parse("\xEF\xBB\xBF{\"a\":1}").Find("a")->GetInt32(), 1);
  const JsonException e = ParseFailure("\xEF\xBB\xBFx");
  EXPECT_EQ(e.BytePositionInLine(), 0);
  // Only at the start.
  EXPECT_EQ(ParseFailure("[\xEF\xBB\xBF]").BytePositionInLine(), 1);
}

TEST(JsonReaderTest, DecodesEscapes) {
  struct Case {
    const char* json;
    std::string expected;
  };
  const Case cases[] = {
      {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
      {R"("\u00e9\u00E9")", "\xC3\xA9\xC3\xA9"},
      {R"("\u0000")", std::string(1, '\0')},
      {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
      {R"("\ud83d")", "\xEF\xBF\xBD"},    // lone high surrogate
      {R"("\ude00x")", "\xEF\xBF\xBDx"},  // lone low surrogate
      {R"("\ud83d\u0041")",
       "\xEF\xBF\xBD"
       "A"},  // high followed by a non-surrogate
      {R"("\ud83d\ud83d\ude00")", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
      {"\"caf\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF\"",
       "caf\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF"},
      {"\"a long plain run of ASCII text, longer than a machine word\"",
       "a long plain run of ASCII text, longer than a machine word"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(JsonReader::Parse(c.json).GetString(), c.expected);
  }
}

TEST(JsonReaderTest, RefusesInvalidUtf8InStrings) {
  for (const char* bad : {"\xC3", "\xC3\x28", "\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                          "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xFF", "\xE6\x97"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(bad)));
    const JsonException e = ParseFailure(std::string("\"ab") + bad + "cdefghijkl\"");
    EXPECT_EQ(e.Message(), "Cannot read invalid UTF-8 JSON text. LineNumber: 0 | BytePositionInLine: 3.");
  }
}

TEST(JsonReaderTest, ReportsMalformedTextWithPosition) {
  struct Case {
    const char* json;
    const char* reason;
    std::int64_t line;
    std::int64_t position;
  };
  const Case cases[] = {
      {"",
       "The input does not contain any JSON tokens. Expected the input to start with a valid JSON token, "
       "while isFinalBlock is true.",
       0, 0},
      {"  \n ",
       "The input does not contain any JSON tokens. Expected the input to start with a valid JSON "
       "token, while isFinalBlock is true.",
       1, 1},
      {"[1,]",
       "The JSON array contains a trailing comma at the end which is not supported in this mode. "
       "Change the reader options.",
       0, 3},
      {R"({"a":1,})",
       "The JSON object contains a trailing comma at the end which is not supported in this "
       "mode. Change the reader options.",
       0, 7},
      {"[1 2]", "'2' is invalid after a value. Expected either ',', '}', or ']'.", 0, 3},
      {"{} x", "'x' is invalid after a single JSON value. Expected end of data.", 0, 3},
      {"1 2", "'2' is invalid after a single JSON value. Expected end of data.", 0, 2},
      {"[1}", "'}' is invalid without a matching open.", 0, 2},
      {"01", "Invalid leading zero before '1'.", 0, 1},
      {"-", "Expected a digit ('0'-'9'), but instead reached end of data.", 0, 1},
      {"[-a]",
       "'a' is invalid within a number, immediately after a sign character ('+' or '-'). Expected a "
       "digit ('0'-'9').",
       0, 2},
      {"1.e5",
       "'e' is invalid within a number, immediately after a decimal point ('.'). Expected a digit "
       "('0'-'9').",
       0, 2},
      {"1e", "Expected a digit ('0'-'9'), but instead reached end of data.", 0, 2},
      {"+1", "'+' is an invalid start of a value.", 0, 0},
      {".5", "'.' is an invalid start of a value.", 0, 0},
      {"12a", "'a' is invalid at the end of a number. Expected a delimiter.", 0, 2},
      {"NaN", "'N' is an invalid start of a value.", 0, 0},
      {"[Infinity]", "'I' is an invalid start of a value.", 0, 1},
      {"[tru]", "'tru]' is an invalid JSON literal. Expected the literal 'true'.", 0, 4},
      {"nul", "'nul' is an invalid JSON literal. Expected the literal 'null'.", 0, 3},
      {"'a'", "''' is an invalid start of a value.", 0, 0},
      {"\"abc", "Expected end of string, but instead reached end of data.", 0, 4},
      {"\"a\nb\"", "'0x0A' is invalid within a JSON string. The string should be correctly escaped.", 0, 2},
      {R"("\x")",
       "'x' is an invalid escapable character within a JSON string. The string should be correctly "
       "escaped.",
       0, 2},
      {R"("\u12G4")",
       "'G' is not a hex digit following '\\u' within a JSON string. The string should be "
       "correctly escaped.",
       0, 5},
      {R"({"a" 1})", "'1' is invalid after a property name. Expected a ':'.", 0, 5},
      {"{1:2}", "'1' is an invalid start of a property name. Expected a '\"'.", 0, 1},
      {"[",
       "Expected depth to be zero at the end of the JSON payload. There is an open JSON object or array "
       "that should be closed.",
       0, 1},
      {R"({"a":)",
       "Expected depth to be zero at the end of the JSON payload. There is an open JSON object or "
       "array that should be closed.",
       0, 5},
      {"[\n  1,\n  x]", "'x' is an invalid start of a value.", 2, 2},
      {"/* c */ 1", "'/' is an invalid start of a value.", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const JsonException e = ParseFailure(c.json);
    EXPECT_EQ(e.Message(), std::string(c.reason) + " LineNumber: " + std::to_string(c.line) +
                               " | BytePositionInLine: " + std::to_string(c.position) + ".");
    EXPECT_EQ(e.LineNumber(), c.line);
    EXPECT_EQ(e.BytePositionInLine(), c.position);
    EXPECT_EQ(e.FullTypeName(), "System.Text.Json.JsonException");
    EXPECT_EQ(e.ErrorKind(), JsonException::Kind::Invalid);
  }
}

TEST(JsonReaderTest, LimitsDepthTo64ByDefault) {
  EXPECT_NO_THROW(JsonReader::Parse(Nested(64, '[', ']')));
  EXPECT_EQ(
      ParseFailure(Nested(65, '[', ']')).Message(),
      "The maximum configured depth of 64 has been exceeded. Cannot read next JSON array. LineNumber: 0 | "
      "BytePositionInLine: 64.");

  std::string objects;
  for (int i = 0; i < 65; ++i) objects += "{\"a\":";
  objects += "1" + std::string(65, '}');
  EXPECT_EQ(
      ParseFailure(objects).Message(),
      "The maximum configured depth of 64 has been exceeded. Cannot read next JSON object. LineNumber: 0 | "
      "BytePositionInLine: 320.");
  // Callers act on the kind, whatever the sentence says.
  EXPECT_EQ(ParseFailure(objects).ErrorKind(), JsonException::Kind::TooDeep);
  EXPECT_EQ(ParseFailure(Nested(65, '[', ']')).ErrorKind(), JsonException::Kind::TooDeep);
  EXPECT_EQ(ParseFailure(Nested(64, '[', ']') + "x").ErrorKind(), JsonException::Kind::Invalid);
}

TEST(JsonReaderTest, DepthLimitIsConfigurableUpToTheHardLimit) {
  EXPECT_NO_THROW(JsonReader::Parse(Nested(5, '[', ']'), {.MaxDepth = 5}));
  EXPECT_THROW(JsonReader::Parse(Nested(6, '[', ']'), {.MaxDepth = 5}), JsonException);
  EXPECT_NO_THROW(JsonReader::Parse(Nested(64, '[', ']'), {.MaxDepth = 0}));
  EXPECT_THROW(JsonReader::Parse(Nested(65, '[', ']'), {.MaxDepth = 0}), JsonException);
  EXPECT_NO_THROW(JsonReader::Parse(Nested(1000, '[', ']'), {.MaxDepth = 5000}));
  EXPECT_THROW(JsonReader::Parse("[]", {.MaxDepth = -1}), ArgumentOutOfRangeException);
}

TEST(JsonReaderTest, RefusesADepthBombWhateverTheLimit) {
  for (int maxDepth : {0, 64, 1000, 1'000'000}) {
    SCOPED_TRACE(maxDepth);
    const int limit = maxDepth == 0 ? 64 : std::min(maxDepth, 1000);
    for (const std::string& bomb : {std::string(100'000, '['), Nested(100'000, '[', ']')}) {
      const JsonException e = ParseFailure(bomb, {.MaxDepth = maxDepth});
      EXPECT_EQ(e.Message(), "The maximum configured depth of " + std::to_string(limit) +
                                 " has been exceeded. Cannot read next JSON array. LineNumber: 0 | "
                                 "BytePositionInLine: " +
                                 std::to_string(limit) + ".");
    }
  }
}

// Every value counts, the root and the containers included, whether it is still waiting for its
// container to close or already moved into the document; the wire's reads from text keep the limit too.
TEST(JsonReaderTest, RefusesMoreValuesThanAsked) {
  struct Case {
    std::string text;
    std::size_t most;
    bool reads;
  };
  std::string flat = "[";
  for (int i = 0; i < 100000; ++i) flat += "0,";
  flat.back() = ']';
  const Case cases[] = {
      {"[1,2,3]", 4, true},    {"[1,2,3]", 3, false},    {"[[1],[2]]", 5, true},
      {"[[1],[2]]", 4, false}, {R"({"a":{}})", 2, true}, {R"({"a":{},"b":0})", 2, false},
      {flat, 100001, true},    {flat, 1000, false},      {flat, 0, true},
  };
  for (const auto& c : cases) {
    const std::string label = c.text.substr(0, 20) + " at most " + std::to_string(c.most);
    if (c.reads) {
      EXPECT_NO_THROW(JsonReader::Parse(c.text, {.MaxValues = c.most})) << label;
      continue;
    }
    const auto kind = [](const std::function<void()>& read) {
      try {
        read();
      } catch (const JsonException& failure) {
        return failure.ErrorKind();
      }
      return JsonException::Kind::Invalid;
    };
    EXPECT_EQ(kind([&] { JsonReader::Parse(c.text, {.MaxValues = c.most}); }), JsonException::Kind::TooLarge)
        << label;
    const wire::Context context("Limited", {.MaxValues = c.most});
    EXPECT_EQ(kind([&] { context.Deserialize<JsonValue>(c.text); }), JsonException::Kind::TooLarge) << label;
  }
}

TEST(JsonReaderTest, TrailingCommasAndCommentsOnlyWhenAsked) {
  const JsonReaderOptions relaxed{.AllowTrailingCommas = true, .CommentHandling = JsonCommentHandling::Skip};
  const JsonValue value = JsonReader::Parse(
      "// leading\n{\"a\": [1, 2,], /* between */ \"b\" /* x */ : {\"c\": 3,},}\n/* trailing */", relaxed);
  EXPECT_EQ(value.Find("a")->Items().size(), 2u);
  EXPECT_EQ(value.Find("b")->Find("c")->GetInt32(), 3);
  EXPECT_EQ(ParseFailure("[1,,]", relaxed).Message(),
            "',' is an invalid start of a value. LineNumber: 0 | BytePositionInLine: 3.");
  EXPECT_EQ(ParseFailure("[,]", relaxed).Message(),
            "',' is an invalid start of a value. LineNumber: 0 | BytePositionInLine: 1.");
  EXPECT_EQ(
      ParseFailure("1 /* open", relaxed).Message(),
      "Expected end of comment, but instead reached end of data. LineNumber: 0 | BytePositionInLine: 9.");
  EXPECT_EQ(ParseFailure("1 /", relaxed).BytePositionInLine(), 3);
  EXPECT_EQ(ParseFailure("/* a\nb */ x", relaxed).LineNumber(), 1);
}

// Strings are scanned sixteen bytes at a time: every interesting byte is tried at every offset of a
// chunk, and multi-byte characters across the chunk edges.
TEST(JsonReaderTest, ReadsStringsWhateverWhereTheirBytesFallInTheScan) {
  const std::string characters[] = {"\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x98\x80"};
  for (std::size_t lead = 0; lead < 40; ++lead) {
    const std::string prefix(lead, 'a');
    for (const std::string& character : characters) {
      SCOPED_TRACE(testing::Message() << "lead " << lead << ", " << character.size() << " bytes");
      const std::string body = prefix + character + "b" + character + character + std::string(20, 'c');
      EXPECT_EQ(JsonReader::Parse("\"" + body + "\"").GetString(), body);
      // A cut-off or malformed sequence and a control character are refused where they stand.
      const std::string cut = prefix + character.substr(0, character.size() - 1) + std::string(20, 'c');
      const JsonException bad = ParseFailure("\"" + cut + "\"");
      EXPECT_EQ(bad.Message(), "Cannot read invalid UTF-8 JSON text. LineNumber: 0 | BytePositionInLine: " +
                                   std::to_string(lead + 1) + ".");
      const JsonException control =
          ParseFailure("\"" + prefix + character + "\x01" + std::string(20, 'c') + "\"");
      EXPECT_EQ(control.BytePositionInLine(), static_cast<std::int64_t>(lead + 1 + character.size()));
    }
    // Escapes are decoded in place: the strings after one keep their own text.
    const JsonValue escaped = JsonReader::Parse("[\"" + prefix + "\\n\\u00e9\\ud83d\\ude00\\\"" + prefix +
                                                "\",\"" + prefix + "\"]");
    EXPECT_EQ(escaped.Items()[0].GetString(), prefix + "\n\xC3\xA9\xF0\x9F\x98\x80\"" + prefix);
    EXPECT_EQ(escaped.Items()[1].GetString(), prefix);
  }
}

// The wide check of UTF-8 agrees with a byte-at-a-time decode: lead bytes at both edges of every range,
// second bytes on both sides of each range that matters, zero to three continuation bytes after them,
// at the start of a chunk and across its edge, both before and after an escape (which moves the bytes it
// checks).
TEST(JsonReaderTest, ChecksUtf8AsADecoderDoesWhereverTheSequenceFalls) {
  const unsigned char leads[] = {0x80, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC,
                                 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
  const unsigned char seconds[] = {0x41, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC3};
  for (const unsigned char lead : leads) {
    for (const unsigned char second : seconds) {
      for (std::size_t more = 0; more <= 3; ++more) {
        const std::string sequence = std::string(1, static_cast<char>(lead)) + static_cast<char>(second) +
                                     std::string(more, '\x80') + "tail";
        for (const std::size_t offset : {0u, 1u, 2u, 12u, 13u, 14u, 15u, 16u, 17u}) {
          for (const std::string escape : {"", "\\n"}) {
            const std::string body = escape + std::string(offset, 'a') + sequence;
            const std::string decoded = (escape.empty() ? "" : "\n") + std::string(offset, 'a') + sequence;
            // Where a decoder first stops, in the text (the escape counted as written).
            std::size_t bad = escape.size() + offset;
            const auto* bytes = reinterpret_cast<const unsigned char*>(sequence.data());
            for (std::size_t at = 0; at < sequence.size();) {
              char32_t ignored;
              const int length =
                  bytes[at] < 0x80 ? 1 : DecodeUtf8Sequence(bytes + at, bytes + sequence.size(), ignored);
              if (length == 0) break;
              at += static_cast<std::size_t>(length);
              bad = at == sequence.size() ? std::string::npos : escape.size() + offset + at;
            }
            SCOPED_TRACE(testing::PrintToString(body));
            if (bad == std::string::npos) {
              EXPECT_EQ(JsonReader::Parse("\"" + body + "\"").GetString(), decoded);
            } else {
              EXPECT_EQ(ParseFailure("\"" + body + "\"").Message(),
                        "Cannot read invalid UTF-8 JSON text. LineNumber: 0 | BytePositionInLine: " +
                            std::to_string(bad + 1) + ".");
            }
          }
        }
      }
    }
  }
}

// Decoded escapes change the copy the values point into, never the positions of later faults.
TEST(JsonReaderTest, CountsLinesInTheTextAsGiven) {
  const JsonException e = ParseFailure("{\"a\":\"x\\ny\\nz\",\n \"b\": tru}");
  EXPECT_EQ(e.LineNumber(), 1);
  EXPECT_EQ(e.BytePositionInLine(), 9);
}

}  // namespace
}  // namespace base
