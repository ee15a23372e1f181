#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/JsonSourceMap.h"

namespace base {
namespace {

TEST(JsonSourceMapTest, GivesEveryValueItsTextAsWritten) {
  const std::string text =
      "\xEF\xBB\xBF{ \"sort\": [1, 2],\n \"n\": 1.50, \"o\": {\"a\" : [ ]}, \"s\": \"x\\u0041\", "
      "\"t\": true, \"z\": null, \"sort\": {} }";
  const JsonSourceMap map = JsonSourceMap::Parse(text);
  const JsonValue& root = map.Root();
  const auto& members = root.Members();
  EXPECT_EQ(map.TextOf(root), text.substr(3));
  EXPECT_EQ(map.TextOf(members[0].Value), "[1, 2]");
  EXPECT_EQ(map.TextOf(members[0].Value.Items()[1]), "2");
  EXPECT_EQ(map.TextOf(members[1].Value), "1.50");
  EXPECT_EQ(map.TextOf(members[2].Value), "{\"a\" : [ ]}");
  EXPECT_EQ(map.TextOf(members[2].Value.Members()[0].Value), "[ ]");
  EXPECT_EQ(map.TextOf(members[3].Value), "\"x\\u0041\"");
  EXPECT_EQ(map.TextOf(members[4].Value), "true");
  EXPECT_EQ(map.TextOf(members[5].Value), "null");
  EXPECT_EQ(map.TextOf(*root.Find("sort")), "{}");  // the last duplicate, as lookups find it
  // Offsets count the byte-order mark: they index the text as given.
  EXPECT_EQ(map.SliceOf(root)->Offset, 3u);

  const JsonValue stranger;
  EXPECT_EQ(map.TextOf(stranger), "");
  EXPECT_FALSE(map.SliceOf(stranger));
}

TEST(JsonSourceMapTest, SlicesComeInTheOrderValuesBeginAndOnlyWhenAsked) {
  std::vector<JsonSourceSlice> slices{{99, 99}};
  JsonReaderOptions options;
  options.Slices = &slices;
  JsonReader::Parse("[\"a\", {\"b\": 2}]", options);
  EXPECT_EQ(slices, (std::vector<JsonSourceSlice>{{0, 15}, {1, 3}, {6, 8}, {12, 1}}));

  // The same faults as without slices.
  EXPECT_THROW(JsonSourceMap::Parse("[1,]"), JsonException);
  EXPECT_THROW(JsonSourceMap::Parse(std::string(100000, '[')), JsonException);
}

}  // namespace
}  // namespace base
