/*
 * Fixes the JSON form in which Monitor types cross the relay, using the shared context from
 * MonitorRelayJson::Default. The tests go from the set of declared types, through exact output, to
 * what reading accepts and refuses. Writing includes nulls and computed members, whereas reading
 * fills absent members with defaults and recomputes what is derived. Both ends depend on these
 * texts, so a change in a string here is a change of the wire format.
 */
#include "modules/monitor/contracts/MonitorRelayJson.h"

#include <gtest/gtest.h>

#include <memory>

#include "application/relay/RelayJsonTypes.h"
#include "base/JsonException.h"
#include "modules/monitor/contracts/AlertThreshold.h"
#include "modules/monitor/contracts/FaultCounts.h"
#include "modules/monitor/contracts/FaultQuery.h"
#include "support/WireRoundTrip.h"

namespace modules::monitor {
namespace {

const base::wire::Context& Json() {
  return MonitorRelayJson::Default();
}

TEST(MonitorRelayJson, DeclaresExactlyTheTwentySevenTypes) {
  // Declaring another type for the wire changes this number, so it has to be updated together with
  // the context.
  EXPECT_EQ(Json().Declared().size(), 27u);
  EXPECT_NE(Json().Find<FaultGroupList>(), nullptr);
  EXPECT_NE(Json().Find<std::optional<base::TimeSpan>>(), nullptr);
  // Find reports an undeclared type with a null pointer, whereas Require below throws and names
  // the type, with std::int64_t shown as "long".
  EXPECT_EQ(Json().Find<double>(), nullptr);
  try {
    application::RelayJsonTypes::Require<std::int64_t>(Json());
    ADD_FAILURE() << "an undeclared type resolved";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_EQ(std::string(e.Message()),
              "MonitorRelayJson has no metadata for long; declare it with [JsonSerializable].");
  }
}

using test_support::WireContextRow;
using test_support::WireRoundTrip;

// Runs the shared WireRoundTrip suite over the Monitor context, with Named supplying the test
// names.
INSTANTIATE_TEST_SUITE_P(Monitor, WireRoundTrip,
                         ::testing::Values(WireContextRow{"monitor", &MonitorRelayJson::Default, 27}),
                         WireRoundTrip::Named);

TEST(MonitorRelayJson, WritesEveryMemberWithNullsAndDerivedValues) {
  EXPECT_EQ(Json().Serialize(FaultQuery()),
            R"({"app":null,"module":null,"minLevel":null,"includeResolved":false,"take":100})");
  EXPECT_EQ(Json().Deserialize<FaultQuery>("{}"), FaultQuery());
  EXPECT_EQ(Json().Serialize(LevelCounts{0, 0, 0}),
            R"({"critical":0,"error":0,"warning":0,"total":0,"worst":null})");
  // Total and worst are computed while writing. Levels travel as numbers: 0 is warning, 1 is error
  // and 2 is critical, so worst is 1 here.
  EXPECT_EQ(Json().Serialize(LevelCounts{0, 3, 9}),
            R"({"critical":0,"error":3,"warning":9,"total":12,"worst":1})");
  EXPECT_EQ(Json().Serialize(AlertThreshold::Default()),
            R"({"minLevel":1,"minOccurrences":5,"quiet":"01:00:00"})");

  // The extra 500 milliseconds show how fractions are written: 24.5 seconds, without trailing
  // zeros.
  const Fault fault{.Id = "1",
                    .Origin = {"A", "M", std::nullopt},
                    .Level = FaultLevel::Critical,
                    .Type = "E",
                    .Message = "m",
                    .At = base::DateTimeOffset(2026, 12, 15, 19, 28, 24, base::TimeSpan()) +
                          base::TimeSpan::FromMilliseconds(500)};
  EXPECT_EQ(
      Json().Serialize(fault),
      R"({"id":"1","origin":{"app":"A","module":"M","surface":null},"level":2,"type":"E","message":"m",)"
      R"("stackTrace":null,"at":"2026-12-15T19:28:24.5+00:00","context":{},"version":null,)"
      R"("fingerprint":"E"})");
  EXPECT_EQ(Json().Serialize(base::TimeSpan::FromDays(30)), R"("30.00:00:00")");
}

TEST(MonitorRelayJson, ReadsMembersExactlyAndRefusesWrongForms) {
  // A fingerprint in the input is ignored. "forged" is dropped and the value is computed again
  // from the type and trace, so a sender cannot choose the group a fault falls into.
  const Fault read = Json().Deserialize<Fault>(
      R"j({"type":"E","stackTrace":"at A.B()","fingerprint":"forged","at":"2026-12-15T19:28:24Z"})j");
  EXPECT_EQ(read.Fingerprint(), "E | at A.B()");
  EXPECT_EQ(read.At.OffsetMinutes(), 0);
  ASSERT_TRUE(read.Context);
  EXPECT_TRUE(read.Context->empty());
  // An absent context reads as an empty map, but an explicit null stays null, so code that
  // receives a fault has to check the pointer.
  EXPECT_FALSE(Json().Deserialize<Fault>(R"({"context":null})").Context);
  // Context keys differing only in case are separate entries, kept in the order read. The indexing
  // below is by position, and a null value is kept as an empty optional.
  const Fault keys = Json().Deserialize<Fault>(R"({"context":{"Request.Path":"/a","request.path":null}})");
  ASSERT_EQ(keys.Context->size(), 2u);
  EXPECT_EQ((*keys.Context)[0],
            std::make_pair(std::string("Request.Path"), std::optional<std::string>("/a")));
  EXPECT_EQ((*keys.Context)[1].first, "request.path");
  EXPECT_FALSE((*keys.Context)[1].second);

  EXPECT_EQ(Json().Deserialize<FaultGroup>(R"({"level":1})").Level, FaultLevel::Error);
  // An unlisted level number is kept and written back unchanged, not refused.
  EXPECT_EQ(Json().Deserialize<FaultGroup>(R"({"level":7})").Level, static_cast<FaultLevel>(7));
  EXPECT_EQ(Json().Serialize(Json().Deserialize<FaultGroup>(R"({"level":7})")).find(R"("level":7)") !=
                std::string::npos,
            true);
  // Member names are case-sensitive. "Level" is not matched, so the level stays at its default,
  // Warning, instead of becoming 2.
  const FaultGroup bare = Json().Deserialize<FaultGroup>(R"({"Level":2,"fingerprint":"F"})");
  EXPECT_EQ(bare.Level, FaultLevel::Warning);
  EXPECT_EQ(bare.Fingerprint, "F");
  EXPECT_FALSE(bare.Acknowledged || bare.Resolved || bare.Acknowledgement || bare.Resolution);

  const FaultCountsQuery window = Json().Deserialize<FaultCountsQuery>(
      R"({"newSince":"2026-12-08T00:30:00+00:00","arrivingSince":"2026-12-14T23:30:00+00:00","today":"2026-12-15"})");
  EXPECT_EQ(window.Days, 7);
  EXPECT_FALSE(window.App);
  EXPECT_EQ(window.Today, base::DateOnly(2026, 12, 15));

  // Each entry breaks one rule. 1e2 equals 100 but is not in plain integer form, 2147483648 is one
  // above the largest 32-bit signed integer, and null does not fit a plain number or flag.
  const char* refused[] = {
      R"({"level":"Error"})",
      R"({"level":"1"})",
      R"({"count":"3"})",
      R"({"count":3.5})",
      R"({"count":null})",
      R"({"count":1e2})",
      R"({"count":2147483648})",
      R"({"acknowledged":null})",
      R"({"firstSeen":"yesterday"})",
      R"([])",
  };
  for (const char* json : refused)
    EXPECT_THROW(Json().Deserialize<FaultGroup>(json), base::JsonException) << json;
  // A date member takes the date alone, so even a midnight time after it is refused.
  EXPECT_THROW(Json().Deserialize<FaultCountsQuery>(R"({"today":"2026-12-15T00:00:00"})"),
               base::JsonException);
  EXPECT_THROW(Json().Deserialize<std::optional<base::TimeSpan>>("7"), base::JsonException);
  EXPECT_EQ(Json().Deserialize<std::optional<base::TimeSpan>>(R"("7")"), base::TimeSpan::FromDays(7));
  EXPECT_EQ(Json().Deserialize<std::optional<base::TimeSpan>>(R"("02:30")"),
            base::TimeSpan::FromMinutes(150));
  EXPECT_FALSE(Json().Deserialize<std::optional<base::TimeSpan>>("null"));
  // Spaces around a time span are not trimmed.
  EXPECT_THROW(Json().Deserialize<std::optional<base::TimeSpan>>(R"(" 02:30")"), base::JsonException);
}

}  // namespace
}  // namespace modules::monitor
