#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/JsonPull.h"
#include "base/JsonReader.h"
#include "base/JsonWriter.h"
#include "base/NestedJson.h"

namespace base {
namespace {

// How a walk over the text takes the objects and arrays it meets: going inside each, keeping each as a
// document of its own, or skipping each (then only whether the text reads is compared).
enum class Walk { Enter, Capture, Skip };

// A copy of its own: a scalar as the reader gives it views the reader's text.
JsonValue Own(const JsonValue& value) {
  return value;
}

JsonValue PullAll(JsonPull& reader, Walk walk, bool root) {
  const JsonValueKind kind = reader.Peek();
  if (kind != JsonValueKind::Object && kind != JsonValueKind::Array) return Own(reader.Scalar());
  if (!root && walk == Walk::Capture) return reader.Capture();
  if (!root && walk == Walk::Skip) {
    reader.Skip();
    return JsonValue();
  }
  if (kind == JsonValueKind::Array) {
    std::vector<JsonValue> items;
    reader.EnterArray();
    while (reader.NextItem()) items.push_back(PullAll(reader, walk, false));
    return JsonValue::Array(std::move(items));
  }
  std::vector<JsonMember> members;
  reader.EnterObject();
  std::string_view name;
  while (reader.NextMember(name)) {
    JsonName kept(name);
    members.push_back({std::move(kept), PullAll(reader, walk, false)});
  }
  return JsonValue::Object(std::move(members));
}

// The text written back compactly, or the failure's message (which names its line and position).
std::string Pulled(std::string_view text, Walk walk, int maxDepth = 64) {
  try {
    JsonPull reader(text, maxDepth);
    const JsonValue value = PullAll(reader, walk, true);
    reader.End();
    return walk == Walk::Skip ? "read" : JsonWriter::Serialize(value);
  } catch (const JsonException& e) {
    return e.Message();
  }
}

std::string Parsed(std::string_view text, Walk walk, int maxDepth = 64) {
  try {
    const JsonValue value = JsonReader::Parse(text, {.MaxDepth = maxDepth});
    return walk == Walk::Skip ? "read" : JsonWriter::Serialize(value);
  } catch (const JsonException& e) {
    return e.Message();
  }
}

void ExpectSameAsParse(std::string_view text, int maxDepth = 64) {
  for (const Walk walk : {Walk::Enter, Walk::Capture, Walk::Skip}) {
    SCOPED_TRACE(testing::Message() << "walk " << static_cast<int>(walk) << ": "
                                    << testing::PrintToString(std::string(text.substr(0, 80))));
    EXPECT_EQ(Pulled(text, walk, maxDepth), Parsed(text, walk, maxDepth));
  }
}

using test::Nested;

// The inline steps take only what is plainly well formed and leave the rest to the parser, so every
// text reads to the same value or fails with the same sentence at the same place, whichever way its
// objects and arrays are taken.
TEST(JsonPullTest, ReadsAndFailsAsTheParserDoes) {
  const char* texts[] = {
      // Well formed: every kind, blanks everywhere, escapes and non-ASCII in names and values, numbers
      // as written, duplicates, a byte-order mark.
      R"({"s":"x","n":-2.50e+3,"t":true,"f":false,"z":null,"a":[[],{}],"o":{"k":[1,"2",{"3":[]}]}})",
      " \r\n\t{ \"a\" \t:\n [ 1 , 2 ] , \"b\" : { } }\n ",
      (R"({"e\n\u00e9\ud83d\ude00":"\"\\\/\b\f\n\r\t\u0000","caf\u00e9":"caf)"
       "\xC3\xA9 \xF0\x9F\x98\x80\"}"),
      R"({"b":1,"a":2,"b":3})",
      "\xEF\xBB\xBF[\"top\"]",
      "\"only\"",
      "-0",
      "null",
      "[0,1,-1,1.10,1e2,1E-2,123456789012345678901234567890]",
      "{\"a long member name, longer than one sixteen-byte chunk\":\"and a long value, longer too\"}",
      // Malformed, at each step the inline paths take or hand on.
      "",
      "  \n ",
      "{",
      "[",
      "{\"a\"",
      "{\"a\":",
      "{\"a\":1",
      "{\"a\":1,",
      "[1,",
      "[1,]",
      "{\"a\":1,}",
      "[1 2]",
      "{\"a\":1 \"b\":2}",
      "[1}",
      "{\"a\":1]",
      "{\"a\":[1}}",
      "{} x",
      "1 2",
      "{1:2}",
      "{\"a\" 1}",
      "{\"a\":}",
      "[,1]",
      "01",
      "[-]",
      "[1.e5]",
      "[12a]",
      "[+1]",
      "[NaN]",
      "[tru]",
      "[nul]",
      "{\"a\":fals}",
      "truex",
      "nullnull",
      "\"abc",
      "[\"a\nb\"]",
      "{\"a\nb\":1}",
      R"(["\x"])",
      R"({"\x":1})",
      R"(["\u12G4"])",
      "[\"ab\xC3\x28\"]",
      "{\"ab\xC3\":1}",
      "[\"ab\x80\"]",
      "/* c */ 1",
      "[1]/",
      "[\n  1,\n  x]",
      "{\"a\":\"x\\ny\\nz\",\n \"b\": tru}",
      "[\"\xEF\xBB\xBF\"]x",
      // Strings of 15 and 16 bytes, the longest the reader checks in one chunk and the shortest it does
      // not, with a fault or an escape in their last byte.
      "[\"aaaaaaaaaaaaaaa\",\"aaaaaaaaaaaaaaaa\"]",
      "[\"aaaaaaaaaaaaaa\x80\"]",
      "[\"aaaaaaaaaaaaaaa\x80\"]",
      "[\"aaaaaaaaaaaaaa\x01\"]",
      "[\"aaaaaaaaaaaaaa\\n\",\"a\\\"\"]",
      // Whole numbers, which the reader takes itself when a ',', '}' or ']' follows.
      "[0,-0,7,-12,1234567890123456789012]",
      "{\"a\":-5}",
      "[00]",
      "[-01]",
      "[01,2]",
      "[-,1]",
      "[1-]",
      "[3 ,4 ]",
      "[5\n]",
  };
  for (const char* text : texts) ExpectSameAsParse(text);
  // A zero byte inside the text is no end of it.
  ExpectSameAsParse(std::string("[1,\0]", 5));
  ExpectSameAsParse(std::string("{\"a\0\":1}", 8));
}

TEST(JsonPullTest, LimitsDepthAsTheParserDoesWhereverTheValueIsTaken) {
  for (const int maxDepth : {0, 1, 5, 64, 1000, 5000}) {
    SCOPED_TRACE(maxDepth);
    const int limit = maxDepth == 0 ? 64 : std::min(maxDepth, 1000);
    for (const int depth : {limit - 1, limit, limit + 1}) {
      ExpectSameAsParse(Nested(depth, '[', ']'), maxDepth);
      std::string objects;
      for (int i = 0; i < depth; ++i) objects += "{\"a\":";
      objects += "1" + std::string(static_cast<std::size_t>(std::max(depth, 0)), '}');
      ExpectSameAsParse(objects, maxDepth);
    }
  }
  ExpectSameAsParse(std::string(100'000, '['));
  EXPECT_THROW(JsonPull("[]", -1), ArgumentOutOfRangeException);
}

// A member found by its key is the member NextMember would read, and a key that does not match leaves
// the reader where it was, so NextMember then reads what follows as ever.
TEST(JsonPullTest, FindsAMemberByItsKeyOnlyWhenItsNameIsWrittenExactly) {
  const std::string chunk(16, 'c');
  struct Case {
    std::string text;
    std::string key;
    bool found;
  };
  const Case cases[] = {
      {R"({"title":1})", "title", true},
      {R"({ "title": 1})", "title", true},
      {"{\n  \"title\": 1}", "title", true},
      {R"({"titles":1})", "title", false},
      {R"({"titl":1})", "title", false},
      {R"({"Title":1})", "title", false},
      {R"({"\u0074itle":1})", "title", false},  // the same name, escaped
      {R"({"title" :1})", "title", false},      // a blank before the colon
      {R"({"title",1})", "title", false},
      {R"({"title":)", "title", false},  // the text ends before the value
      {R"({"title")", "title", false},
      {R"({"tit)", "title", false},
      {R"({})", "title", false},
      {R"({"":1})", "", true},
      // Keys of 16, 17, 32 and 33 bytes with their quotes and colon, found and missed in their last byte.
      {"{\"" + chunk.substr(0, 13) + "\":1}", chunk.substr(0, 13), true},
      {"{\"" + chunk.substr(0, 13) + "x\":1}", chunk.substr(0, 13), false},
      {"{\"" + chunk.substr(0, 13) + "\";1}", chunk.substr(0, 13), false},
      {"{\"" + chunk.substr(0, 14) + "\":1}", chunk.substr(0, 14), true},
      {"{\"" + chunk.substr(0, 14) + "\";1}", chunk.substr(0, 14), false},
      {"{\"" + chunk + chunk.substr(0, 13) + "\":1}", chunk + chunk.substr(0, 13), true},
      {"{\"" + chunk + chunk.substr(0, 13) + "\";1}", chunk + chunk.substr(0, 13), false},
      {"{\"" + chunk + chunk.substr(0, 14) + "\":1}", chunk + chunk.substr(0, 14), true},
      {"{\"" + chunk + chunk.substr(0, 14) + "\":1}", chunk + chunk.substr(0, 13) + "d", false},
      {"{\"" + chunk + "d" + chunk.substr(0, 13) + "\":1}", chunk + chunk.substr(0, 14), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    JsonPull reader(c.text, 64);
    reader.EnterObject();
    const std::size_t before = reader.Position();
    ASSERT_EQ(reader.NextMemberIs(JsonPull::Key(c.key)), c.found);
    if (c.found) {
      EXPECT_EQ(reader.Position(), c.text.rfind('1'));
      continue;
    }
    EXPECT_EQ(reader.Position(), before);
    EXPECT_EQ(Pulled(c.text, Walk::Enter), Parsed(c.text, Walk::Enter));
  }

  // After the first member, the separator is the key's to take too; at the end, nothing is.
  const std::string text = R"({"a":1 , "b":2})";
  JsonPull reader(text, 64);
  reader.EnterObject();
  ASSERT_TRUE(reader.NextMemberIs(JsonPull::Key("a")));
  reader.Skip();
  EXPECT_FALSE(reader.NextMemberIs(JsonPull::Key("a")));
  ASSERT_TRUE(reader.NextMemberIs(JsonPull::Key("b")));
  reader.Skip();
  EXPECT_FALSE(reader.NextMemberIs(JsonPull::Key("b")));
  std::string_view name;
  EXPECT_FALSE(reader.NextMember(name));
  reader.End();

  // Names the text may write escaped have keys that match nothing, so they are always read.
  for (const char* name : {"a\"b", "a\\b", "a\nb", "caf\xC3\xA9", "\x7F"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(JsonPull::Key(name).Usable());
    const std::string raw = std::string("{\"") + name + "\":1}";
    JsonPull escaped(raw, 64);
    escaped.EnterObject();
    EXPECT_FALSE(escaped.NextMemberIs(JsonPull::Key(name)));
  }
  EXPECT_TRUE(JsonPull::Key("a b~").Usable());
}

// Values kept from the text hold its copy: they outlive the reader, and each kept value is its own
// document.
TEST(JsonPullTest, CapturedValuesOutliveTheReader) {
  std::vector<JsonValue> kept;
  {
    const std::string text = R"([{"a":["x\n",2]},[true],"s"])";
    JsonPull reader(text, 64);
    reader.EnterArray();
    ASSERT_TRUE(reader.NextItem());
    kept.push_back(reader.Capture());
    ASSERT_TRUE(reader.NextItem());
    kept.push_back(reader.Capture());
    ASSERT_TRUE(reader.NextItem());
    EXPECT_EQ(reader.Position(), text.find("\"s\""));
    EXPECT_EQ(reader.Depth(), 1);
    kept.push_back(Own(reader.Scalar()));
    EXPECT_FALSE(reader.NextItem());
    reader.End();
    EXPECT_EQ(reader.Depth(), 0);
    EXPECT_EQ(reader.Position(), reader.Size());
  }
  EXPECT_EQ(JsonWriter::Serialize(kept[0]), R"({"a":["x\n",2]})");
  EXPECT_EQ(kept[0].Find("a")->Items()[0].GetString(), "x\n");
  EXPECT_EQ(kept[0].Share(kept[0].Find("a")->Items()[1]).GetInt32(), 2);
  EXPECT_TRUE(kept[1].Items()[0].GetBoolean());
  EXPECT_EQ(kept[2].GetString(), "s");
}

}  // namespace
}  // namespace base
