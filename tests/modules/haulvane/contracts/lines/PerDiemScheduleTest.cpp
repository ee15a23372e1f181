#include "modules/haulvane/contracts/lines/PerDiemSchedule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/lines/LineTerminal.h"

namespace modules::haulvane {
namespace {

const std::string kFreeDaysSentence = "Free days are a whole number of days, zero or more.";
const std::string kTierSentence =
    "Each tier needs a size, a first day of 1 or more, a last day on or after it, and a daily rate of zero "
    "or "
    "more.";
const std::string kOrderSentence =
    "Tiers of one size do not overlap; the last tier is open-ended. Per diem is days past free time \u00D7 "
    "the "
    "tier\u2019s daily rate, raised on PDM-210-DAY.";

PerDiemTier Tier(const char* size, std::int32_t from, std::optional<std::int32_t> to, int rate = 75) {
  return PerDiemTier{.SizeGroup = size, .FromDay = from, .ToDay = to, .DailyRate = base::Decimal(rate)};
}

TEST(PerDiemSchedule, RefusalChecksFreeDaysThenTiersThenTheirOrder) {
  struct Case {
    const char* name;
    std::int32_t freeDays;
    std::vector<std::optional<PerDiemTier>> tiers;
    std::optional<std::string> refusal;
  };
  const Case cases[] = {
      {"no tiers", 0, {}, std::nullopt},
      {"-1 free days before bad tiers", -1, {Tier("40hc", 0, std::nullopt)}, kFreeDaysSentence},
      {"lower-case size", 0, {Tier("40hc", 1, std::nullopt)}, kTierSentence},
      {"negative daily rate", 0, {Tier("20GP", 1, std::nullopt, -1)}, kTierSentence},
      {"first day 0", 0, {Tier("20GP", 0, std::nullopt)}, kTierSentence},
      {"last day before first", 0, {Tier("20GP", 5, 4), Tier("20GP", 6, std::nullopt)}, kTierSentence},
      {"no size", 0, {Tier("20GP", 1, std::nullopt), PerDiemTier{.FromDay = 1}}, kTierSentence},
      {"a null tier", 0, {std::nullopt}, kTierSentence},
      {"40HC 1-4, then 5 on", 0, {Tier("40HC", 1, 4), Tier("40HC", 5, std::nullopt)}, std::nullopt},
      {"40HC 1-4, then 8 on (a gap)", 0, {Tier("40HC", 1, 4), Tier("40HC", 8, std::nullopt)}, std::nullopt},
      {"20GP 6 on listed before 1-5", 0, {Tier("20GP", 6, std::nullopt), Tier("20GP", 1, 5)}, std::nullopt},
      {"20GP and 40GP each open",
       0,
       {Tier("20GP", 1, std::nullopt), Tier("40GP", 1, std::nullopt)},
       std::nullopt},
      {"All is a group of its own",
       0,
       {Tier("All", 1, std::nullopt), Tier("20GP", 1, std::nullopt)},
       std::nullopt},
      {"daily rate 0", 3, {Tier("45HC", 1, std::nullopt, 0)}, std::nullopt},
      {"40HC 1-5, then 5 on (the days touch)",
       0,
       {Tier("40HC", 1, 5), Tier("40HC", 5, std::nullopt)},
       kOrderSentence},
      {"20GP 1-10 alone", 0, {Tier("20GP", 1, 10)}, kOrderSentence},
      {"two open 20GP tiers",
       0,
       {Tier("20GP", 1, std::nullopt), Tier("20GP", 9, std::nullopt)},
       kOrderSentence},
      {"the second group is out of order",
       0,
       {Tier("40RH", 1, std::nullopt), Tier("20GP", 1, 3), Tier("20GP", 2, std::nullopt)},
       kOrderSentence},
  };
  for (const Case& c : cases) {
    const PerDiemSchedule schedule{.FreeDays = c.freeDays, .Tiers = base::wire::MakeList(c.tiers)};
    EXPECT_EQ(PerDiemSchedule::Refusal(&schedule), c.refusal) << c.name;
  }
  EXPECT_EQ(PerDiemSchedule::Refusal(nullptr), std::nullopt);
  const PerDiemSchedule noList{.FreeDays = 0};
  EXPECT_EQ(PerDiemSchedule::Refusal(&noList), std::nullopt);
  EXPECT_EQ(PerDiemSchedule::SizeGroups(),
            (std::vector<std::string>{"20GP", "40GP", "40HC", "45HC", "40RH", "All"}));
}

TEST(PerDiemSchedule, ALineTerminalIsKeyedByLineAndTerminal) {
  EXPECT_EQ((LineTerminal{.LineOrganizationId = "ORG-1", .TerminalId = "T-9"}.Id()), "ORG-1:T-9");
  EXPECT_EQ(LineTerminal{}.Id(), ":");
}

}  // namespace
}  // namespace modules::haulvane
