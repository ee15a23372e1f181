/*
 * Exercises the path of a charge line: its input is checked, a rate is described or picked from
 * candidates, and finished charges are netted. Refusal returns a sentence for bad input typed by a
 * user, while a null argument or a foreign candidate throws. Most cases start from one sound line
 * or one sample candidate and change a detail, so a failure points at that detail.
 */
#include "modules/haulvane/contracts/charges/ChargeRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "modules/haulvane/contracts/NullArgument.h"
#include "modules/haulvane/contracts/charges/Charge.h"

namespace modules::haulvane {
namespace {

using base::Decimal;

// One sentence covers three faults: code, quantity and rate share a single check.
const std::string kAmountsSentence =
    "Each charge needs a code, a quantity above zero, and a rate of zero or more.";
// The sentence spells out the same units, in the same order, as the Units check expects, so a new
// unit has to be added in both places.
const std::string kUnitSentence = "A charge's unit is one of container, move, day, mile, hour or each.";
const std::string kPayeeSentence =
    "An expense line needs its payee \u2014 the driver or subcontractor it pays.";

// A line that passes every rule: code C-1, one move at 10.
ChargeLineInput SoundLine() {
  // Direction and payee keep their defaults. The line passes without a payee, so the default
  // direction cannot be Expense.
  return ChargeLineInput{.ChargeCodeId = "C-1", .Qty = Decimal(1), .Unit = "move", .Rate = Decimal(10)};
}

std::optional<std::string> RefusalOf(std::vector<std::optional<ChargeLineInput>> lines) {
  return ChargeRules::Refusal(base::wire::MakeList(std::move(lines)));
}

TEST(ChargeRules, EachRuleIsTriedOnEveryLineBeforeTheNext) {
  // Takes a fresh copy of the sound line, applies one change and returns it, so cases never affect
  // one another.
  const auto with = [](auto change) {
    ChargeLineInput line = SoundLine();
    change(line);
    return line;
  };
  // Units are compared by case, so "Mile" is refused, although spaces around " mile " are
  // forgiven.
  const ChargeLineInput mileUpper = with([](ChargeLineInput& l) { l.Unit = "Mile"; });
  const ChargeLineInput blankCode = with([](ChargeLineInput& l) { l.ChargeCodeId = "  "; });
  struct Case {
    const char* name;
    std::vector<std::optional<ChargeLineInput>> lines;
    std::optional<std::string> refusal;
  };
  // With unit Mile on line one and a blank code on line two, the amounts sentence wins, because
  // that rule runs over both lines before the unit rule starts. The unit rule likewise comes
  // before the payee rule. A blank or missing unit passes, a rate of 0 passes, and a quantity of 0
  // does not.
  const Case cases[] = {
      {"no lines", {}, std::nullopt},
      {"rate 0", {with([](ChargeLineInput& l) { l.Rate = Decimal(); })}, std::nullopt},
      {"rate -0.01", {with([](ChargeLineInput& l) { l.Rate = Decimal::Parse("-0.01"); })}, kAmountsSentence},
      {"quantity 0", {with([](ChargeLineInput& l) { l.Qty = Decimal(); })}, kAmountsSentence},
      {"no code", {with([](ChargeLineInput& l) { l.ChargeCodeId = std::nullopt; })}, kAmountsSentence},
      {"unit Mile, then a blank code", {mileUpper, blankCode}, kAmountsSentence},
      {"unit Mile alone", {mileUpper}, kUnitSentence},
      {"unit ' mile '", {with([](ChargeLineInput& l) { l.Unit = " mile "; })}, std::nullopt},
      {"unit ''", {with([](ChargeLineInput& l) { l.Unit = ""; })}, std::nullopt},
      {"unit of spaces", {with([](ChargeLineInput& l) { l.Unit = "   "; })}, std::nullopt},
      {"no unit", {with([](ChargeLineInput& l) { l.Unit = std::nullopt; })}, std::nullopt},
      {"income without payee", {with([](ChargeLineInput& l) { l.PayeeId = std::nullopt; })}, std::nullopt},
      {"expense, payee of spaces",
       {with([](ChargeLineInput& l) {
         l.Direction = ChargeDirection::Expense;
         l.PayeeId = "  ";
       })},
       kPayeeSentence},
      {"an expense without payee, then a bad unit: the unit rule comes first",
       {with([](ChargeLineInput& l) { l.Direction = ChargeDirection::Expense; }), mileUpper},
       kUnitSentence},
      {"a null line is passed over", {std::nullopt, SoundLine()}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(RefusalOf(c.lines), c.refusal) << c.name;
  // Vectors compare in order, so the sequence of units is part of the expectation.
  EXPECT_EQ(ChargeRules::Units(),
            (std::vector<std::string>{"container", "move", "day", "mile", "hour", "each"}));
}

// Candidates differ by rate id alone, so in the pick test R-1, R-2 and R-9 are told apart by that
// field.
RateResolution Candidate(const char* rateId) {
  return RateResolution{
      .RateId = rateId,
      .TariffId = "T-7",
      .Rank = 2,
      .MatchedEnd = RateEndpoint{.Type = RateEndpointType::Terminal, .Ref = "APM"},
      .Amount = Decimal::Parse("1250.5"),
      .Origin = RateEndpoint{.Type = RateEndpointType::Terminal, .Ref = "APM"},
      .Destination = RateEndpoint{.Type = RateEndpointType::City, .Ref = "Joliet", .State = "IL"}};
}

TEST(ChargeRules, DescribeNamesTariffEndsDatesAndAmount) {
  RateResolution candidate = Candidate("R-1");
  // Without dates the range reads from "start" to "open". The amount gets a thousands comma and
  // two decimals: 1250.5 becomes 1,250.50.
  EXPECT_EQ(ChargeRules::Describe(&candidate),
            "T-7 \u00B7 APM \u2192 Joliet, IL \u00B7 start \u2013 open \u00B7 1,250.50");
  // Four changes are checked in one text. A start date prints as year-month-day, an empty state
  // drops its comma, a missing origin becomes a dash, and -0.005 rounds away from zero to -0.01,
  // where rounding half to even would give zero.
  candidate.From = base::DateOnly(2025, 3, 1);
  candidate.Destination->State = "";
  candidate.Origin = std::nullopt;
  candidate.Amount = Decimal::Parse("-0.005");
  EXPECT_EQ(ChargeRules::Describe(&candidate),
            "T-7 \u00B7 \u2014 \u2192 Joliet \u00B7 2025-03-01 \u2013 open \u00B7 -0.01");
}

TEST(ChargeRules, NeedsPickOnlyWithoutARateAndWithSeveralCandidates) {
  // Makes the given number of identical candidates; NeedsPick looks at how many there are, not
  // whether they differ.
  const auto line = [](std::optional<Decimal> rate, std::size_t candidates) {
    return RatedLine{.Rate = rate,
                     .Candidates = base::wire::MakeList(
                         std::vector<std::optional<RateResolution>>(candidates, Candidate("R-1")))};
  };
  // A rate that is already set settles the line, however many candidates remain.
  EXPECT_FALSE(line(Decimal(5), 3).NeedsPick());
  EXPECT_FALSE(line(std::nullopt, 1).NeedsPick());
  EXPECT_TRUE(line(std::nullopt, 2).NeedsPick());
  EXPECT_FALSE(RatedLine{}.NeedsPick());
}

TEST(ChargeRules, PickedPricesTheLineByAnEqualCandidate) {
  // Refusal and Candidates are filled in so that the comparison below can show them being cleared.
  const RatedLine line{.Key = "k1",
                       .Provenance = "Unrated",
                       .Refusal = "Two rates apply.",
                       .Candidates = base::wire::MakeList<std::optional<RateResolution>>(
                           {Candidate("R-1"), std::nullopt, Candidate("R-2")})};
  const RateResolution again = Candidate("R-2");  // another instance, equal by value
  const RatedLine picked = ChargeRules::Picked(&line, &again);
  // Picked keeps the key, takes the candidate's amount as the rate and names the rate in
  // Provenance. The refusal and the candidates are gone, which is why NeedsPick is false
  // afterwards.
  EXPECT_EQ(picked, (RatedLine{.Key = "k1", .Rate = Decimal::Parse("1250.5"), .Provenance = "Rated by R-2"}));
  EXPECT_FALSE(picked.NeedsPick());

  const RateResolution foreign = Candidate("R-9");
  try {
    ChargeRules::Picked(&line, &foreign);
    // Reached if Picked returns normally. ADD_FAILURE records that and carries on, so the check
    // after the try block still runs.
    ADD_FAILURE() << "a foreign candidate was picked";
  } catch (const base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "candidate");
    // Searching backwards from position 0 can match nowhere else, so this tests how the message
    // starts and leaves its ending free.
    EXPECT_EQ(e.Message().rfind("R-9 is not one of this line's candidates.", 0), 0u) << e.Message();
  }
  const RatedLine without{.Key = "k2"};
  // A line with no candidates at all throws too, as nothing can equal the picked one.
  EXPECT_THROW(ChargeRules::Picked(&without, &again), base::ArgumentException);
}

TEST(ChargeRules, NetCountsIncomeForAndExpenseAgainst) {
  const auto net = [](std::vector<std::optional<Charge>> charges) {
    return Charge::Net(base::wire::MakeList(std::move(charges)));
  };
  const Charge income{.Direction = ChargeDirection::Income, .Amount = Decimal(100)};
  const Charge expense{.Direction = ChargeDirection::Expense, .Amount = Decimal(30)};
  // 100 of income less 30 of expense gives 70, and the null entry adds nothing. Amounts are stored
  // positive; the sign comes from the direction.
  EXPECT_EQ(net({income, expense, std::nullopt}), Decimal(70));
  EXPECT_EQ(net({expense}), Decimal(-30));
  EXPECT_EQ(net({}), Decimal());
}

TEST(ChargeRules, MissingArgumentsAreNamed) {
  using test::NullArgumentName;
  const RateResolution candidate = Candidate("R-1");
  const RatedLine line;
  EXPECT_EQ(NullArgumentName([] { ChargeRules::Refusal(nullptr); }), "lines");
  EXPECT_EQ(NullArgumentName([] { ChargeRules::Describe(nullptr); }), "candidate");
  // The other argument is valid in both Picked calls, so the name reported can come only from the
  // null one.
  EXPECT_EQ(NullArgumentName([&] { ChargeRules::Picked(nullptr, &candidate); }), "line");
  EXPECT_EQ(NullArgumentName([&] { ChargeRules::Picked(&line, nullptr); }), "candidate");
  EXPECT_EQ(NullArgumentName([] { Charge::Net(nullptr); }), "charges");
}

}  // namespace
}  // namespace modules::haulvane
