/*
 * Pins the rules by which the haulage context reads and writes JSON: which spellings it refuses,
 * how missing differs from null, the exact text it writes, how deep it reads and how it words a
 * failure. Most tests use Shipment, a record declared here with members of many kinds, which Read
 * fills from JSON and Serialize turns back into text. Later tests turn to geometry records, the
 * slot key and the context's own samples, whose written documents also go to Python's JSON reader.
 */
#include "modules/haulvane/contracts/HaulvaneRelayJson.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "application/relay/GeometryRecords.h"
#include "base/Decimal.h"
#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/SlotKey.h"
#include "support/RunProgram.h"
#include "support/WireSamples.h"

// Records shaped like the haulage ones: text with and without a default, money, counts, an open
// enumeration, times, a nested record, the relay's bounds, lists that do and do not take null.
namespace haulvane_frame {

// Being open, the enumeration accepts numbers that have no enumerator: state 7 is read, kept and
// written as 7. The name "Confirmed" as text is refused all the same.
QX_ENUM_STYLED(Status, std::int32_t, base::EnumStyle<base::EnumOpen>, Booked = 0, Confirmed = 1,
               Cancelled = 2)

struct Party {
  QX_WIRE_RECORD(Party);
  QX_MEMBER(base::wire::NullableText, Ref);
};

// Members are written in the order declared here, with the computed label last.
// WritesTheValueForms compares the whole text, so adding or moving a member means changing that
// expected document too.
struct Shipment {
  QX_WIRE_RECORD(Shipment);
  QX_MEMBER(base::wire::NullableText, Ref);
  // The default stands twice for two different paths: WhenMissing serves a document without the
  // member, the initializer serves a Shipment built in code. Keep the two equal, or a record would
  // depend on how it was made.
  QX_MEMBER(base::wire::NullableText, Vessel, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::Decimal, Rate);
  QX_MEMBER(std::int32_t, Qty, WhenMissing(1)) = 1;
  QX_MEMBER(std::int64_t, Weight) = 0;
  QX_MEMBER(double, Ratio) = 0;
  QX_MEMBER(Status, State) = Status::Booked;
  QX_MEMBER(base::TimeOnly, Window);
  QX_MEMBER(base::DateTimeOffset, At);
  QX_MEMBER(base::DateOnly, Day);
  QX_MEMBER(std::optional<Party>, Payer);
  QX_MEMBER(application::GeoBounds, Bounds);
  QX_MEMBER(base::wire::RecordList<Party>, Parties);
  QX_MEMBER(base::wire::List<Status>, History);
  QX_MEMBER(base::wire::List<base::TimeOnly>, Windows);
  // Label is written but not read back. An incoming "label" is skipped whatever its shape, and the
  // value comes from Payer each time.
  QX_COMPUTED(Label);

  // A computed member needing a member of an absent record gives empty text.
  std::string Label() const { return Payer ? base::wire::TextOf(Payer->Ref) : std::string(); }
};

}  // namespace haulvane_frame

namespace modules::haulvane {
namespace {

using application::GeoBounds;
using application::GeometryFeature;
using haulvane_frame::Shipment;
using haulvane_frame::Status;

const base::wire::Context& RelayJson() {
  return HaulvaneRelayJson::Default();
}

Shipment Read(const std::string& json) {
  return RelayJson().Deserialize<Shipment>(json);
}

// Every value form accepted or refused as the frame lays down, one member at a time.
TEST(HaulvaneRelayJson, RefusesWhatTheValueFormsRefuse) {
  // Each document has one bad member, so a throw can have no other cause. Integers take neither a
  // fraction nor an exponent, even when the value is whole: 12.0 and 1.2e1 both fail for qty.
  // 2147483648 is one more than a 32-bit integer holds, and 2023 has no 29 February.
  const char* refused[] = {
      R"({"rate":"12.50"})",
      R"({"rate":null})",
      R"({"qty":"7"})",
      R"({"qty":12.0})",
      R"({"qty":1.2e1})",
      R"({"qty":2147483648})",
      R"({"bounds":null})",
      R"({"bounds":{"north":null}})",
      R"({"history":[null]})",
      R"({"windows":[null]})",
      R"({"state":"Confirmed"})",
      R"({"state":null})",
      R"({"window":"24:00"})",
      R"({"window":" 08:30"})",
      R"({"window":"-08:30"})",
      R"({"window":"1.08:30"})",
      R"({"at":"2024-05-01T08:30:00+15:00"})",
      R"({"at":"2024-05-01 08:30:00"})",
      R"({"day":"2023-02-29"})",
      R"({"day":"2024-02-29T00:00:00"})",
      R"({"ratio":null})",
      R"({"ratio":"1"})",
  };
  for (const char* json : refused) EXPECT_THROW(Read(json), base::JsonException) << json;
}

TEST(HaulvaneRelayJson, ReadsTheValueForms) {
  EXPECT_EQ(Read(R"({"rate":10.5})").Rate, base::Decimal::Parse("10.50"));
  // The number refused for the 32-bit qty fits the 64-bit weight.
  EXPECT_EQ(Read(R"({"weight":2147483648})").Weight, 2147483648);
  // A double does take the exponent form that an integer member refuses.
  EXPECT_EQ(Read(R"({"ratio":1.2e1})").Ratio, 12.0);
  EXPECT_EQ(Read(R"({"state":7})").State, static_cast<Status>(7));
  EXPECT_EQ(Read(R"({"window":"8:30"})").Window, base::TimeOnly(8, 30));
  EXPECT_EQ(Read(R"({"at":"2024-05-01T08:30:00Z"})").At,
            base::DateTimeOffset(2024, 5, 1, 8, 30, 0, base::TimeSpan()));
  // Seconds may be left out, and so may the minutes of the offset: +02 means two hours.
  EXPECT_EQ(Read(R"({"at":"2024-05-01T08:30+02"})").At.Offset(), base::TimeSpan::FromHours(2));
  // A date alone means midnight at the machine's own offset. The expected value is built from a
  // DateTime without an offset, so the check holds in whatever time zone it runs.
  const base::DateTimeOffset alone = Read(R"({"at":"2024-05-01"})").At;
  EXPECT_EQ(alone, base::DateTimeOffset(base::DateTime(2024, 5, 1, 0, 0, 0)));  // midnight, local offset
  EXPECT_EQ(alone.Hour(), 0);
  EXPECT_EQ(Read(R"({"day":"2024-02-29"})").Day, base::DateOnly(2024, 2, 29));
}

TEST(HaulvaneRelayJson, NullAndMissingFollowTheNullRule) {
  const Shipment missing = Read("{}");
  EXPECT_EQ(missing.Ref, std::nullopt);
  EXPECT_EQ(missing.Vessel, std::string());  // missing: the declared empty text
  EXPECT_EQ(missing.Qty, 1);
  EXPECT_EQ(missing.Payer, std::nullopt);
  EXPECT_EQ(missing.Label(), "");
  // A record list takes null elements, while the lists of Status and TimeOnly refuse them. The
  // null keeps its place, so P1 stays at index 1 here and in the written text.
  const Shipment nulls = Read(R"({"vessel":null,"payer":null,"parties":[null,{"ref":"P1"}]})");
  EXPECT_EQ(nulls.Vessel, std::nullopt);  // present and null: none, not the default
  EXPECT_EQ(nulls.Payer, std::nullopt);
  // ASSERT and not EXPECT, because the next lines index the list and would run past the end of a
  // shorter one.
  ASSERT_EQ(nulls.Parties->size(), 2u);
  EXPECT_FALSE((*nulls.Parties)[0]);
  EXPECT_EQ((*nulls.Parties)[1]->Ref, "P1");
  const std::string written = RelayJson().Serialize(nulls);
  EXPECT_NE(written.find(R"("vessel":null)"), std::string::npos) << written;
  EXPECT_NE(written.find(R"("parties":[null,{"ref":"P1"}])"), std::string::npos) << written;
}

TEST(HaulvaneRelayJson, ReadsMembersByExactNameAndSkipsTheRest) {
  // A repeated name takes its last value, so ref goes from "A" to "C". Names are case-sensitive:
  // "Ref" is an unknown member and its "B" is dropped. Unknown members are skipped whole, however
  // deeply they nest.
  const Shipment read = Read(
      R"({"ref":"A","Ref":"B","ref":"C","label":{"x":[1,{"y":null}]},"unknown":[[{}]],"payer":{"ref":"P","z":{}}})");
  EXPECT_EQ(read.Ref, "C");
  EXPECT_EQ(read.Payer->Ref, "P");
  EXPECT_EQ(read.Label(), "P");
}

TEST(HaulvaneRelayJson, WritesTheValueForms) {
  Shipment shipment;
  shipment.Ref = "<\xC3\xA9\"\n";
  shipment.Rate = base::Decimal::Parse("12.50");
  shipment.Ratio = 1e15;
  shipment.State = static_cast<Status>(7);
  // Half a second is written with seven digits in a TimeOnly, as .5000000, whereas a date-time
  // drops trailing zeros.
  shipment.Window = base::TimeOnly(7, 30, 0, 500);
  // The TimeSpan counts ticks of 100 nanoseconds, so 2,500,000 of them are a quarter of a second,
  // written as .25.
  shipment.At = base::DateTimeOffset(2024, 5, 1, 8, 30, 0, base::TimeSpan()) + base::TimeSpan(2'500'000);
  shipment.Day = base::DateOnly(2024, 2, 29);
  shipment.Bounds = {1, 2, 3, 4};
  EXPECT_EQ(
      RelayJson().Serialize(shipment),
      R"({"ref":"\u003C\u00E9\u0022\n","vessel":"","rate":12.50,"qty":1,"weight":0,"ratio":1E+15,"state":7,)"
      R"("window":"07:30:00.5000000","at":"2024-05-01T08:30:00.25+00:00","day":"2024-02-29","payer":null,)"
      R"("bounds":{"west":1,"south":2,"east":3,"north":4},"parties":null,"history":null,"windows":null,)"
      R"("label":""})");
  // Changes the captured shipment on each call and returns the parsed text of "at". Parsing undoes
  // escapes, so whether the plus sign is written plain has to be checked on the raw document
  // further down.
  const auto writtenAt = [&](const base::DateTimeOffset& at) {
    shipment.At = at;
    return std::string(RelayJson().Parse(RelayJson().Serialize(shipment)).Find("at")->GetString());
  };
  const base::DateTimeOffset at(2024, 5, 1, 8, 30, 0, base::TimeSpan());
  EXPECT_EQ(writtenAt(at), "2024-05-01T08:30:00+00:00");
  EXPECT_EQ(writtenAt(at + base::TimeSpan(5'000'000)), "2024-05-01T08:30:00.5+00:00");
  EXPECT_EQ(writtenAt(at + base::TimeSpan(2'500'000)), "2024-05-01T08:30:00.25+00:00");
  // Only a date-time keeps its sign plain; a text shaped like one is escaped as every text is.
  shipment.At = at;
  shipment.Ref = "2024-05-01T08:30:00+00:00";
  const std::string written = RelayJson().Serialize(shipment);
  EXPECT_NE(written.find(R"("ref":"2024-05-01T08:30:00\u002B00:00")"), std::string::npos) << written;
  EXPECT_NE(written.find(R"("at":"2024-05-01T08:30:00+00:00")"), std::string::npos) << written;
  EXPECT_EQ(RelayJson().Serialize(0.00001), "1E-05");
  // JSON has no form for NaN. Writing it fails with ArgumentException, not with the JsonException
  // that bad input gives.
  shipment.Ratio = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(RelayJson().Serialize(shipment), base::ArgumentException);
}

TEST(HaulvaneRelayJson, RefusesDepthBombsWithASentence) {
  // 65 levels are already too many. The second text goes far deeper, to show that the reader gives
  // up with an ordinary exception and does not exhaust the stack.
  const std::string deep = std::string(65, '[') + std::string(65, ']');
  const std::string bomb = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string* json : {&deep, &bomb}) {
    try {
      RelayJson().Deserialize<base::wire::List<std::int32_t>>(*json);
      ADD_FAILURE() << "read";
    } catch (const base::JsonException& e) {
      EXPECT_NE(e.Message().find("depth"), std::string::npos) << e.Message();
    }
  }
}

TEST(HaulvaneRelayJson, FailuresNameThePathLineAndPosition) {
  try {
    // Line numbers, byte positions and list indexes count from zero. The number 12 stands on the
    // third line, hence 2, after ten bytes of that line, hence 10, in the second party, hence [1].
    Read("{\"parties\": [\n  {\"ref\": \"P1\"},\n  {\"ref\": 12}]}");
    FAIL() << "read";
  } catch (const base::JsonException& e) {
    EXPECT_EQ(e.Message(),
              "The JSON value of kind Number could not be converted to String. Path: $.parties[1].ref. "
              "LineNumber: 2 "
              "| BytePositionInLine: 10.");
  }
}

TEST(HaulvaneRelayJson, GeometryTravelsAsTheRelayWritesIt) {
  const auto feature = RelayJson().Deserialize<GeometryFeature>(
      R"({"id":"f1","name":null,"bounds":{"west":-1.5,"south":2,"east":3},"geometryJson":"{\"type\":\"Point\"}"})");
  EXPECT_EQ(feature.Name, std::nullopt);
  EXPECT_EQ(feature.PropertiesJson, std::nullopt);
  EXPECT_EQ(feature.GeometryJson, R"({"type":"Point"})");
  // The input has no north, so it reads as 0. Missing parts of the bounds are allowed, but null in
  // place of the bounds is refused below.
  EXPECT_EQ(feature.Bounds, (GeoBounds{-1.5, 2, 3, 0}));
  EXPECT_THROW(RelayJson().Deserialize<GeometryFeature>(R"({"bounds":null})"), base::JsonException);
  EXPECT_THROW(RelayJson().Deserialize<GeoBounds>("null"), base::JsonException);
  EXPECT_EQ(RelayJson().Serialize(GeometryFeature{}),
            R"({"id":null,"name":null,"bounds":{"west":0,"south":0,"east":0,"north":0},"geometryJson":null,)"
            R"("propertiesJson":null})");
  const GeometryFeature full{
      "f2", "Quay <1>", {-122.5, 37.25, -122.25, 37.5}, R"({"type":"LineString"})", R"({"k":"v"})"};
  // The name holds angle brackets and the two JSON members hold quotes, so equality also proves
  // that escaping is undone on reading.
  EXPECT_EQ(RelayJson().Deserialize<GeometryFeature>(RelayJson().Serialize(full)), full);
  EXPECT_EQ(RelayJson().Deserialize<GeoBounds>(RelayJson().Serialize(full.Bounds)), full.Bounds);
}

// Neither the terminal nor the time of a SlotKey reaches the JSON, and reading gives a default key
// even when item1 is present. A key therefore cannot be recovered from a written document.
TEST(HaulvaneRelayJson, TheSlotKeyTravelsAsAnEmptyObject) {
  const SlotKey key{std::string("T1"), base::TimeOnly(9, 0)};
  EXPECT_EQ(RelayJson().Serialize(key), "{}");
  EXPECT_EQ(RelayJson().Deserialize<SlotKey>(R"({"item1":"T1"})"), SlotKey());
  EXPECT_THROW(RelayJson().Deserialize<SlotKey>("null"), base::JsonException);
}

TEST(HaulvaneRelayJson, AnswersForDeclaredTypesOnly) {
  const auto* bounds = RelayJson().Find<GeoBounds>();
  ASSERT_NE(bounds, nullptr);
  // Both a hit and a miss are asked for twice: the hit must return the same address, and the miss
  // must still be null the second time.
  EXPECT_EQ(RelayJson().Find<GeoBounds>(), bounds);
  EXPECT_EQ(RelayJson().Find<std::uint32_t>(), nullptr);
  EXPECT_EQ(RelayJson().Find<std::uint32_t>(), nullptr);
  EXPECT_NE(RelayJson().Find<SlotKey>(), nullptr);
  EXPECT_NE(RelayJson().Find<std::optional<base::Decimal>>(), nullptr);
  EXPECT_EQ(RelayJson().TypeNameOf<base::Decimal>(), "Decimal");
}

TEST(HaulvaneRelayJson, EveryDeclaredTypeSurvivesWritingAndReading) {
  // Matching against IsEmpty prints the faults themselves when there are some, which a bare count
  // would not.
  EXPECT_THAT(test_support::WireSamples::RoundTripFaults(RelayJson()), testing::IsEmpty());
}

TEST(HaulvaneRelayJson, AnIndependentJsonReaderAcceptsEveryWrittenDocument) {
  if (!test_support::HasPython())
    GTEST_SKIP() << "python3 is not installed; the independent check is skipped.";
  std::vector<std::string> documents;
  for (test_support::WrittenSample& written : test_support::WireSamples::Written(RelayJson()))
    documents.push_back(std::move(written.Json));
  // Adds what this frame is good at: escaped text, a null list element and an enumeration number
  // without a name. The next lines add a tiny negative decimal and a double written with an
  // exponent.
  Shipment shipment = Read(R"({"ref":"<\u00e9\"\n","parties":[null,{}],"history":[7],"windows":["8:30"]})");
  shipment.Rate = base::Decimal::Parse("-0.0000000000000000000000000001");
  shipment.Ratio = 1e-7;
  documents.push_back(RelayJson().Serialize(shipment));
  // All documents go to Python in one call, and 0 is the result for a batch it accepted.
  EXPECT_EQ(test_support::PythonJsonCheck(documents, "haulvane-frame"), 0)
      << "Python refused a written document";
}

}  // namespace
}  // namespace modules::haulvane
