// Enumeration-keyed maps, flag texts, the opaque pair, decimals and the failing value's position.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/Decimal.h"
#include "base/JsonException.h"
#include "base/TimeOnly.h"
#include "base/wire/Context.h"
#include "base/wire/EnumMap.h"
#include "base/wire/OpaquePair.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"

namespace shapes_fixture {

// The tests read numbers that no member carries: 7 as a Block key, and 3 as a Functions value,
// which is Port (1) and Rail (2) joined.
QX_ENUM_STYLED(Block, std::int32_t, base::EnumStyle<base::EnumOpen>, A = 0, B = 1, C = 2, D = 3)
QX_ENUM_STYLED(Functions, std::int32_t, base::EnumStyle<base::EnumOpen | base::EnumFlags>, None = 0, Port = 1,
               Rail = 2, Multimodal = 4)

using Occupancy = base::wire::EnumMap<Block, std::int32_t>;
using Pair = base::wire::OpaquePair<base::wire::NullableText, base::TimeOnly>;

// FromDay has an explicit default, so an element that leaves it out is written back with
// "fromDay":0.
struct Tier {
  QX_WIRE_RECORD(Tier);
  QX_MEMBER(std::int32_t, FromDay) = 0;
  QX_MEMBER(base::Decimal, DailyRate);
};

struct Schedule {
  QX_WIRE_RECORD(Schedule);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::RecordList<Tier>, Tiers);
};

}  // namespace shapes_fixture

namespace shapes_fixture {
namespace {

// The context is a function-local static, built on the first call and shared by the tests in this
// suite. FailurePosition is the one option set, so failure messages end with a line and byte
// position while the other rules stay at their defaults.
const base::wire::Context& Json() {
  static base::wire::Context context("Shapes", {.FailurePosition = true});
  return context;
}

// Walks the map in stored order, so the expected strings check order as well as content. Each
// entry ends in a space, including the last. The map is dereferenced without a check, so a null
// map must be compared directly instead of being passed here.
std::string Entries(const Occupancy& map) {
  std::string text;
  for (const auto& [key, value] : *map)
    text += std::to_string(static_cast<int>(key)) + "=" + std::to_string(value) + " ";
  return text;
}

TEST(WireEnumMap, KeysTravelAsMemberNamesOrNumbers) {
  EXPECT_EQ(Json().Serialize(base::wire::MakeEnumMap<Block, std::int32_t>({{Block::A, 3}, {Block::C, 1}})),
            R"({"A":3,"C":1})");
  // Names match without regard to case and with surrounding spaces trimmed, and a number in quotes
  // works as a key too: "a" gives 0, " B " gives 1 and "3" gives D.
  EXPECT_EQ(Entries(Json().Deserialize<Occupancy>(R"({"a":1," B ":2,"3":4})")), "0=1 1=2 3=4 ");
  // Having no name for 7, the map writes the key back as the same number, so the entry survives
  // the round trip.
  const auto unnamed = Json().Deserialize<Occupancy>(R"({"7":5})");
  EXPECT_EQ(Entries(unnamed), "7=5 ");
  EXPECT_EQ(Json().Serialize(unnamed), R"({"7":5})");
  // A comma-separated key joins its members' bits even though Block is not declared with flags: B
  // is 1 and C is 2, which gives 3.
  EXPECT_EQ(Entries(Json().Deserialize<Occupancy>(R"({"B, C":1})")), "3=1 ");
  // A repeated key keeps its first place and its last value.
  EXPECT_EQ(Entries(Json().Deserialize<Occupancy>(R"({"C":1,"A":2,"c":3})")), "2=3 0=2 ");
  EXPECT_EQ(Json().Deserialize<Occupancy>("null"), nullptr);
  EXPECT_EQ(Json().Serialize(Occupancy()), "null");
  // In order: a name no member has, one past the largest 32-bit value, an empty key, an empty part
  // between commas, a fraction, null for a plain integer value, and an array where an object is
  // needed.
  for (const char* bad : {R"({"E":1})", R"({"2147483648":1})", R"({"":1})", R"({"B,,C":1})", R"({"1.5":1})",
                          R"({"A":null})", "[]"})
    EXPECT_THROW(Json().Deserialize<Occupancy>(bad), base::JsonException) << bad;
  // The smallest 32-bit value is still accepted, so the range check must not shut out its lower
  // end.
  EXPECT_EQ(Entries(Json().Deserialize<Occupancy>(R"({"-2147483648":1})")), "-2147483648=1 ");
}

TEST(WireEnum, FlagsTravelAsTheirBitsAndShowTheirNames) {
  const auto both = static_cast<Functions>(3);
  EXPECT_EQ(Json().Serialize(both), "3");
  EXPECT_EQ(Json().Deserialize<Functions>("3"), both);
  // Text writes into a string the caller owns, so the lambda supplies one and returns it.
  const auto text = [](Functions value) {
    std::string out;
    base::wire::ValueKind<Functions>::Text(out, value);
    return out;
  };
  EXPECT_EQ(text(both), "Port, Rail");
  EXPECT_EQ(text(static_cast<Functions>(7)), "Port, Rail, Multimodal");
  EXPECT_EQ(text(Functions::None), "None");
  // 9 is 8 + 1. Port covers the 1, but the unmatched 8 makes the whole value fall back to its
  // number instead of a partial list of names.
  EXPECT_EQ(text(static_cast<Functions>(9)), "9");  // a bit no member has
}

TEST(WireOpaquePair, TravelsAsAnEmptyObject) {
  const Pair pair{std::string("T1"), base::TimeOnly(8, 30)};
  EXPECT_EQ(Json().Serialize(pair), "{}");
  EXPECT_EQ(Json().Serialize(base::wire::MakeList<Pair>({pair, pair})), "[{},{}]");
  // Even members with fitting names and values are skipped, so the result equals a default pair.
  // What the pair held is lost on a round trip.
  EXPECT_EQ(Json().Deserialize<Pair>(R"({"item1":"T1","Item2":"08:30:00","x":[1]})"), Pair());
  EXPECT_EQ(Json().Deserialize<Pair>("{}").Item2, base::TimeOnly());
  // The content is ignored but the shape is not: anything other than an object is refused.
  for (const char* bad : {"null", "[]", "\"T1\""})
    EXPECT_THROW(Json().Deserialize<Pair>(bad), base::JsonException);
}

TEST(WireDecimal, KeepsItsScaleAndReadsOnlyNumbers) {
  EXPECT_EQ(Json().Serialize(base::Decimal::Parse("12.50")), "12.50");
  EXPECT_EQ(Json().Serialize(base::Decimal::Parse("-0.05")), "-0.05");
  // Equality compares the amount, not the scale, so 10.5 equals 10.50. The scale has to be checked
  // through ToString.
  const auto read = Json().Deserialize<base::Decimal>("10.5");
  EXPECT_EQ(read.ToString(), "10.5");
  EXPECT_EQ(read, base::Decimal::Parse("10.50"));
  // The exponent moves the point without dropping digits: 1.250 has three decimals, and e1 takes
  // one away, leaving 12.50.
  EXPECT_EQ(Json().Deserialize<base::Decimal>("1.250e1").ToString(), "12.50");
  // A quoted number is refused here, and 1e29 fails although it is a valid JSON number.
  for (const char* bad : {"\"12.50\"", "null", "1e29", "true"})
    EXPECT_THROW(Json().Deserialize<base::Decimal>(bad), base::JsonException) << bad;
  EXPECT_EQ(Json().Deserialize<std::optional<base::Decimal>>("null"), std::nullopt);
}

TEST(WireReadFailure, NamesThePathLineAndBytePosition) {
  // Lines and bytes are both counted from 0. The bad value is on the fourth line, hence 3, after 4
  // spaces, 15 bytes up to the second member's name, 11 for the name with its quotes, and 2 for
  // the colon and space: 32, the value's opening quote.
  const std::string text =
      "{\n  \"name\": \"Standard\",\n  \"tiers\": [{\"dailyRate\": 10},\n    {\"fromDay\": 3, "
      "\"dailyRate\": \"12.50\"}]\n}";
  try {
    Json().Deserialize<Schedule>(text);
    FAIL() << "read";
  } catch (const base::JsonException& e) {
    EXPECT_EQ(e.Message(),
              "The JSON value of kind String could not be converted to Decimal. Path: $.tiers[1].dailyRate. "
              "LineNumber: 3 | BytePositionInLine: 32.");
    EXPECT_EQ(e.LineNumber(), 3);
    EXPECT_EQ(e.BytePositionInLine(), 32);
  }
  // Of two members of one name, the one that failed is named.
  try {
    Json().Deserialize<Schedule>(R"({"tiers":[null,{"fromDay":"1"}],"tiers":[]})");
    FAIL() << "read";
  } catch (const base::JsonException& e) {
    EXPECT_EQ(e.Message(),
              "The JSON value of kind String could not be converted to Int32. Path: $.tiers[1].fromDay. "
              "LineNumber: 0 | BytePositionInLine: 26.");
  }
  // A context that does not ask keeps the sentence as it was.
  static base::wire::Context plain("Plain", {});
  try {
    plain.Deserialize<Schedule>(R"({"tiers":[{"dailyRate":null}]})");
    FAIL() << "read";
  } catch (const base::JsonException& e) {
    EXPECT_EQ(e.Message(),
              "The JSON value of kind Null could not be converted to Decimal. Path: $.tiers[0].dailyRate.");
  }
}

TEST(WireRecordList, KeepsNullElements) {
  // The null stays as an empty element, so later elements keep their indexes, and 1.0 is written
  // back with its decimal.
  const auto schedule = Json().Deserialize<Schedule>(R"({"tiers":[null,{"dailyRate":1.0}]})");
  ASSERT_EQ(schedule.Tiers->size(), 2u);
  EXPECT_FALSE((*schedule.Tiers)[0]);
  EXPECT_EQ(Json().Serialize(schedule), R"({"name":null,"tiers":[null,{"fromDay":0,"dailyRate":1.0}]})");
}

}  // namespace
}  // namespace shapes_fixture
