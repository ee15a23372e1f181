#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "markup/contracts/MainViewContract.h"

namespace markup {
namespace {

std::string ReadFixture(const std::string& name) {
  std::ifstream file(std::string(QX_MARKUP_TEST_DIR) + "/contracts/" + name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A findings file: "[Problems]", "[NotDrawn]" and "[HostOwned]" headings, each followed by its
// findings one a line; lines starting with # are comments.
struct Findings {
  std::vector<std::string> Problems, NotDrawn, HostOwned;
};

Findings ReadFindings(const std::string& name) {
  Findings findings;
  std::vector<std::string>* list = nullptr;
  std::istringstream lines(ReadFixture(name));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line == "[Problems]")
      list = &findings.Problems;
    else if (line == "[NotDrawn]")
      list = &findings.NotDrawn;
    else if (line == "[HostOwned]")
      list = &findings.HostOwned;
    else if (list)
      list->push_back(line);
    else
      ADD_FAILURE() << name << ": a finding before any heading: " << line;
  }
  return findings;
}

TEST(ContractFixturesTest, EachFixtureParsesToItsHandWrittenFindings) {
  for (const char* stem : {"orders", "broken"}) {
    SCOPED_TRACE(stem);
    const auto contract = MainViewContract::Parse(ReadFixture(std::string(stem) + ".view.json"));
    const Findings expected = ReadFindings(std::string(stem) + ".view.findings");
    EXPECT_EQ(contract.Problems(), expected.Problems);
    EXPECT_EQ(contract.NotDrawn(), expected.NotDrawn);
    EXPECT_EQ(contract.HostOwned(), expected.HostOwned);
  }
}

TEST(ContractFixturesTest, TheOrdersContractReadsEveryPart) {
  const auto contract = MainViewContract::Parse(ReadFixture("orders.view.json"));
  EXPECT_EQ(contract.Plural(), "Orders");
  EXPECT_EQ(contract.NewLabel(), "New order");
  EXPECT_TRUE(contract.CanCreate());
  EXPECT_EQ(contract.Kinds(), (std::vector<std::string>{"All", "Import", "Export"}));
  EXPECT_EQ(contract.KindsFilter(), "direction");
  EXPECT_EQ(contract.Derived().at("late"), "3");
  ASSERT_EQ(contract.Columns().size(), 5u);
  EXPECT_EQ(contract.Columns()[1].Track, tirsane::GridLength::Star(1));
  EXPECT_EQ(contract.Columns()[1].Floor, 160);
  EXPECT_EQ(contract.Columns()[2].Dot, "statusTone");
  EXPECT_TRUE(contract.Columns()[3].Right && contract.Columns()[3].Mono);
  EXPECT_EQ(contract.Ticks().SetActions, (std::vector<std::string>{"Assign driver", "Hold"}));
  EXPECT_TRUE(contract.Ticks().DeleteOffered());
  EXPECT_FALSE(contract.Ticks().DeleteEnabled);
  ASSERT_TRUE(contract.FootAction());
  EXPECT_EQ(contract.FootAction()->Condition, MainViewFootCondition{"Import"});
  EXPECT_EQ(contract.FootAction()->Name(), "book-collection");

  const MainViewBlade& blade = contract.Blade();
  EXPECT_EQ(blade.EmptyTitleFrom, "{count} {order|orders} open");
  EXPECT_EQ(contract.EmptyTitleFor("1"), "1 order open");
  EXPECT_EQ(contract.EmptyBody(), "Pick an order on the left to read it.");
  ASSERT_EQ(blade.Actions.size(), 3u);
  EXPECT_EQ(blade.Actions[0].Name, "edit");
  EXPECT_EQ(blade.Actions[1].Name, "action-1");
  EXPECT_FALSE(blade.Actions[1].Enabled);
  EXPECT_EQ(blade.Actions[2].Name, "delete");
  ASSERT_EQ(blade.Sections.size(), 6u);
  EXPECT_EQ(blade.Sections[0].Glyph, "info");
  EXPECT_EQ(blade.Sections[1].Columns, (std::vector<std::string>{"Leg", "From", "To", "2"}));
  EXPECT_EQ(blade.Sections[5].Component, "RouteMap");
  EXPECT_EQ(blade.Incomplete, (MainViewIncomplete{"Missing for dispatch", {"chassis", "seal"}}));
  EXPECT_EQ(
      contract.Fill(contract.FootLeft(),
                    [](std::string_view token) -> std::optional<std::string> {
                      return token == "count" ? "1" : token == "open" ? "0" : std::optional<std::string>();
                    }),
      "1 order · 0 open");
}

}  // namespace
}  // namespace markup
