#include "modules/haulvane/contracts/quotes/QuoteRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/NullArgument.h"
#include "modules/haulvane/contracts/quotes/QuoteContainer.h"
#include "modules/haulvane/contracts/quotes/QuoteSaved.h"

namespace modules::haulvane {
namespace {

using QuoteLines = std::vector<QuoteRules::ContainerLine>;

TEST(QuoteRules, ContainerLinesOfQuotesAndPriceSheets) {
  const std::string priceSheet = "A price sheet holds no containers.";
  const std::string unsound = "Each container line needs a size and a quantity of one or more.";
  struct Case {
    const char* name;
    QuoteKind kind;
    QuoteLines lines;
    std::optional<std::string> refusal;
  };
  const Case cases[] = {
      {"price sheet without lines", QuoteKind::PriceSheet, {}, std::nullopt},
      {"price sheet with a sound line", QuoteKind::PriceSheet, {{"40HC", 1, std::nullopt}}, priceSheet},
      {"price sheet with unsound lines",
       QuoteKind::PriceSheet,
       {{"", 0, ""}, {"  ", -1, std::nullopt}},
       priceSheet},
      {"quantity 0", QuoteKind::Quote, {{"40HC", 0, "x"}}, unsound},
      {"size of two blanks", QuoteKind::Quote, {{"  ", 2, std::nullopt}}, unsound},
      {"no size", QuoteKind::Quote, {{std::nullopt, 2, std::nullopt}}, unsound},
      {"negative quantity", QuoteKind::Quote, {{"40HC", -1, std::nullopt}}, unsound},
      {"an unsound line after a sound one", QuoteKind::Quote, {{"20GP", 3, ""}, {"40HC", 0, ""}}, unsound},
      {"sound line without a note", QuoteKind::Quote, {{"40HC", 1, std::nullopt}}, std::nullopt},
      {"quote without lines", QuoteKind::Quote, {}, std::nullopt},
      {"a kind without a member", static_cast<QuoteKind>(7), {{"40HC", 1, ""}}, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QuoteRules::ContainersRefusal(c.kind, base::wire::MakeList(c.lines)), c.refusal) << c.name;
  EXPECT_EQ(test::NullArgumentName([] { QuoteRules::ContainersRefusal(QuoteKind::Quote, nullptr); }),
            "lines");
}

TEST(QuoteRecords, ComputedMembers) {
  EXPECT_EQ((QuoteContainer{.QuoteRef = "Q-7", .Seq = 12}.Id()), "Q-7:12");
  EXPECT_EQ((QuoteContainer{.QuoteRef = "Q-7", .Seq = -1}.Id()), "Q-7:-1");
  EXPECT_EQ((QuoteContainer{.QuoteRef = std::nullopt, .Seq = 3}.Id()), ":3");
  EXPECT_TRUE(Quote{}.PartyList()->empty());
  const auto none = base::wire::MakeList(std::vector<std::optional<RecordParty>>{});
  EXPECT_EQ(Quote{.Parties = none}.PartyList(), none);
  EXPECT_TRUE((QuoteSaved{.Quote = Quote{}, .Refusal = "No."}.Stored()));
  EXPECT_FALSE(QuoteSaved{}.Stored());
}

}  // namespace
}  // namespace modules::haulvane
