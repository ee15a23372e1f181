/*
 * Pins how a fault record turns its fields into derived values and text, with no services
 * involved. The first test feeds stack traces through FaultFingerprint::Of and then checks that
 * Fault::Fingerprint gives the same kind of result from the fault's own type and trace. The second
 * builds records by hand and compares totals, worst level, defaults and exact ToString output. The
 * strings are compared whole, so a changed separator or member order in a record shows up here.
 */
#include <gtest/gtest.h>

#include "modules/monitor/contracts/AlertThreshold.h"
#include "modules/monitor/contracts/Fault.h"
#include "modules/monitor/contracts/FaultCounts.h"
#include "modules/monitor/contracts/FaultFingerprint.h"
#include "modules/monitor/contracts/FaultGroup.h"
#include "modules/monitor/contracts/FaultQuery.h"
#include "modules/monitor/contracts/FaultRules.h"
#include "modules/monitor/contracts/LevelCounts.h"

namespace modules::monitor {
namespace {

TEST(FaultFingerprint, TypeAndTheFirstThreeFramesWithoutSourceLocations) {
  struct Case {
    const char* label;
    std::optional<std::string> trace;
    const char* fingerprint;
  };
  // The fingerprint is the type plus at most three frames, joined with " | ". In "five lines" the
  // inner exception marker is skipped without using up a frame, so F.G is third and H.I is
  // dropped. A trace without frames gives the bare type.
  const Case cases[] = {
      {"no trace", std::nullopt, "E"},
      {"no frame lines", "boom\n--- End of inner exception ---\n", "E"},
      {"five lines",
       "   at A.B() in /s/a.cs:line 1\n   at C.D()\n--- End of inner exception ---\n"
       "   at F.G() in /s/f.cs:line 9\n   at H.I()",
       "E | at A.B() | at C.D() | at F.G()"},
      {"CR LF and other indentation",
       "\tat A.B() in /s/a.cs:line 1\r\n at C.D()\r\n--- End of inner exception ---\r\n"
       "        at F.G() in /s/f.cs:line 9\r\n\r\n   at H.I()\r\n",
       "E | at A.B() | at C.D() | at F.G()"},
      {"other line numbers and paths", "at A.B() in /t/x.cs:line 77\nat C.D()\nat F.G() in /u/f.cs:line 2",
       "E | at A.B() | at C.D() | at F.G()"},
      {"not frames", "At A.B()\nat:A.B()\natA.B()", "E"},
  };
  for (const auto& c : cases) EXPECT_EQ(FaultFingerprint::Of("E", c.trace), c.fingerprint) << c.label;
  EXPECT_EQ(FaultFingerprint::Of("Other", "at A.B()"), "Other | at A.B()");

  Fault fault{.Type = "System.InvalidOperationException", .StackTrace = "  at A.B() in /a.cs:line 3"};
  EXPECT_EQ(fault.Fingerprint(), "System.InvalidOperationException | at A.B()");
}

TEST(FaultRecords, DerivedMembersDefaultsAndTextForms) {
  // Positional order is critical, error, warning. Worst is empty when all three are zero.
  const LevelCounts none{0, 0, 0};
  EXPECT_EQ(none.Total(), 0);
  EXPECT_FALSE(none.Worst());
  const LevelCounts some{0, 3, 9};
  // 0 + 3 + 9 = 12, and Worst is Error because severity decides, not the larger warning count.
  EXPECT_EQ(some.Total(), 12);
  EXPECT_EQ(some.Worst(), FaultLevel::Error);
  EXPECT_EQ(LevelCounts({1, 0, 0}).Worst(), FaultLevel::Critical);
  EXPECT_EQ(LevelCounts({0, 0, 2}).Worst(), FaultLevel::Warning);
  EXPECT_EQ(none.ToString(), "LevelCounts { Critical = 0, Error = 0, Warning = 0, Total = 0, Worst =  }");
  EXPECT_EQ(some.ToString(),
            "LevelCounts { Critical = 0, Error = 3, Warning = 9, Total = 12, Worst = Error }");

  EXPECT_EQ(FaultOrigin({"Quarnix Admin", "Monitor", std::nullopt}).ToString(),
            "Quarnix Admin \u00B7 Monitor");
  // An empty surface still gets its separator, while an absent one is left out together with it.
  EXPECT_EQ(FaultOrigin({"A", "M", ""}).ToString(), "A \u00B7 M \u00B7 ");
  EXPECT_EQ(FaultOrigin({"A", "M", "Tirsane.M.X"}).ToString(), "A \u00B7 M \u00B7 Tirsane.M.X");

  const Fault fault{.Id = "1",
                    .Origin = {"A", "M", std::nullopt},
                    .Level = FaultLevel::Error,
                    .Type = "E",
                    .Message = "boom",
                    .At = base::DateTimeOffset(2026, 12, 15, 19, 28, 24, base::TimeSpan())};
  // A fault built without a context holds an empty map, not a null pointer.
  ASSERT_TRUE(fault.Context);
  EXPECT_TRUE(fault.Context->empty());
  EXPECT_EQ(
      fault.ToString(),
      "Fault { Id = 1, Origin = A \u00B7 M, Level = Error, Type = E, Message = boom, StackTrace = , At = "
      "12/15/2026 19:28:24 +00:00, Context = Map<String, String>, Version = , Fingerprint = E }");
  // A number outside the enum is printed as its digits instead of failing.
  EXPECT_EQ(FaultLevelName(static_cast<FaultLevel>(7)), "7");

  const FaultQuery query;
  EXPECT_FALSE(query.App || query.Module || query.MinLevel);
  EXPECT_FALSE(query.IncludeResolved);
  EXPECT_EQ(query.Take, 100);
  EXPECT_EQ(FaultCountsQuery().Days, 7);

  EXPECT_EQ(AlertThreshold::Default().ToString(),
            "AlertThreshold { MinLevel = Error, MinOccurrences = 5, Quiet = 01:00:00 }");
  EXPECT_EQ(FaultCounts::Empty().Open.Total(), 0);
  // ByApp and NewByDay are dereferenced here, so Empty() has to supply real, empty collections.
  EXPECT_TRUE(FaultCounts::Empty().ByApp->empty() && FaultCounts::Empty().NewByDay->empty());

  const FaultGroup group{.Fingerprint = "F", .Type = "System.X", .Message = "boom"};
  EXPECT_EQ(FaultRules::CopyText(group), "F\nSystem.X\nboom");
}

}  // namespace
}  // namespace modules::monitor
