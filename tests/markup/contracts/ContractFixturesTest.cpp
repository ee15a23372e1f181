/*
 * Parses JSON fixtures into main view and record form contracts and checks the results in two
 * ways. The first two tests compare the complete lists of findings, for a good and a broken
 * fixture of each kind, with findings files read by ReadFindings. The other two pick single values
 * out of the good fixtures. The expected values repeat what the fixtures say, so a fixture and its
 * checks have to change together.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "markup/contracts/MainViewContract.h"
#include "markup/contracts/RecordFormContract.h"

namespace markup {
namespace {

std::string ReadFixture(const std::string& name) {
  // QX_MARKUP_TEST_DIR has to be defined by the build as the path of the test folder. Binary mode
  // keeps the bytes exactly as they are stored.
  std::ifstream file(std::string(QX_MARKUP_TEST_DIR) + "/contracts/" + name, std::ios::binary);
  // The fatal ASSERT form works only in functions that return void, so a file that cannot be
  // opened is reported by name and the function goes on to return empty text.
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
  // Points at the list under the latest heading and stays null until the first one, which is how a
  // finding placed too early is noticed. A heading that appears again continues its list.
  std::vector<std::string>* list = nullptr;
  std::istringstream lines(ReadFixture(name));
  for (std::string line; std::getline(lines, line);) {
    // Empty lines are dropped before line[0] is looked at. Headings must match the whole line, so
    // one with a trailing space would be taken as a finding.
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
  // The broken fixture has to yield a contract as well: what is wrong with it is reported through
  // the lists and not by a failed parse.
  for (const char* stem : {"orders", "broken"}) {
    SCOPED_TRACE(stem);
    const auto contract = MainViewContract::Parse(ReadFixture(std::string(stem) + ".view.json"));
    const Findings expected = ReadFindings(std::string(stem) + ".view.findings");
    // The lists compare by position, so a finding that is missing, added or moved fails the test.
    // The findings file must keep the order in which the contract reports them.
    EXPECT_EQ(contract.Problems(), expected.Problems);
    EXPECT_EQ(contract.NotDrawn(), expected.NotDrawn);
    EXPECT_EQ(contract.HostOwned(), expected.HostOwned);
  }
}

TEST(ContractFixturesTest, EachRecordFormFixtureParsesToItsHandWrittenFindings) {
  for (const char* stem : {"order", "broken"}) {
    SCOPED_TRACE(stem);
    const auto contract = RecordFormContract::Parse(ReadFixture(std::string(stem) + ".form.json"));
    const Findings expected = ReadFindings(std::string(stem) + ".form.findings");
    EXPECT_EQ(contract.Problems(), expected.Problems);
    EXPECT_EQ(contract.NotDrawn(), expected.NotDrawn);
    EXPECT_EQ(contract.HostOwned(), expected.HostOwned);
  }
}

TEST(ContractFixturesTest, TheOrderFormReadsEveryPart) {
  // Kept in a local because the references taken below, such as sections and lines, point into it.
  const auto contract = RecordFormContract::Parse(ReadFixture("order.form.json"));
  EXPECT_EQ(contract.Entity(), "order");
  EXPECT_EQ(contract.Subline(), "{customer} · {reference}");
  EXPECT_EQ(contract.Footer(), "Saved orders go to dispatch.");
  const RecordFormHeaderStatus& status = *contract.HeaderStatus();
  EXPECT_TRUE(status.Moves());
  // The moves depend on the current state: Draft offers two, while Booked, the target of the
  // first, offers only Cancelled.
  EXPECT_EQ(status.PersonMoves("Draft"),
            (std::vector<RecordFormTransition>{{"Booked", "Book"}, {"Cancelled", "Cancel"}}));
  EXPECT_EQ(status.PersonMoves("Booked"), (std::vector<RecordFormTransition>{{"Cancelled", "Cancel"}}));
  // A fatal check, because the code below indexes tabs 0 to 4 and must not run on a shorter list.
  ASSERT_EQ(contract.Tabs().size(), 5u);

  const auto& sections = contract.Tabs()[0].Sections;
  // Stops the test before sections 0 to 2 are indexed.
  ASSERT_EQ(sections.size(), 3u);
  EXPECT_EQ(sections[0].Rows().size(), 3u);
  EXPECT_EQ(sections[0].Fields[2].Options->Add->TakesKey, "name");
  EXPECT_EQ(sections[1].Fields[0].Kinds[1].ToKind().IdField(), "terminal_id");
  EXPECT_EQ(sections[1].Fields[1].Visibility, (RecordFormPredicate{"service", "Import", false}));
  EXPECT_EQ(sections[1].Fields[3].EnabledBy, "service");
  EXPECT_EQ(sections[2].Fields[0].ScaleRows->Literal, (std::vector<std::string>{"20ft", "40ft"}));
  EXPECT_EQ(sections[2].Fields[0].ResolvedWidth(), 1012);
  EXPECT_EQ(sections[2].Fields[3].DraftFor, "tags");
  // Fields() gives one flat list, so its size counts fields across sections and its last entry is
  // the last field of that list.
  EXPECT_EQ(contract.Fields().size(), 15u);
  EXPECT_EQ(contract.Fields().back()->Key, "containerCount");

  const RecordFormCollection& lines = *contract.Tabs()[1].Collection;
  EXPECT_TRUE(lines.Embedded);
  EXPECT_EQ(lines.Columns[1].Track, (tirsane::GridLength{2, tirsane::GridUnitType::Star, 120}));
  EXPECT_EQ(lines.Columns[3].Visibility, (RecordFormPredicate{"size", "40", false}));
  EXPECT_EQ(lines.Columns[5].Requirement, (RecordFormPredicate{"reefer", "true", false}));
  EXPECT_EQ(lines.Actions[2].Enabled, (RecordFormPredicate{"released", "true", true}));
  EXPECT_EQ(lines.Rules.size(), 2u);
  // Each entry starts with its place in the contract. The prefix "tabs[1]" is the same zero-based
  // index used to reach this collection.
  EXPECT_EQ(lines.HostOwned,
            (std::vector<std::string>{"tabs[1].movedFrom.carries: rate", "tabs[1].rule: any container"}));

  // A dialog holds a complete record form contract of its own, with its own tabs and save rule, so
  // it is read through the same methods as the outer form.
  const RecordFormContract& dialog = *contract.Tabs()[2].Collection->Dialog->Form;
  EXPECT_EQ(dialog.Tabs()[0].Label, "Add container");
  EXPECT_EQ(dialog.SaveRule(), "Name both ends.");
  const RecordFormPicker& picker = *contract.Tabs()[3].Collection->Picker;
  EXPECT_EQ(picker.Width, 320);
  EXPECT_TRUE(picker.Filter->NotLinked);
  const RecordFormParties& parties = *contract.Tabs()[4].Parties;
  EXPECT_EQ(parties.Roles.size(), 2u);
  // The map is reached through a const reference, so at() is used; a missing key throws and fails
  // the test instead of adding an entry.
  EXPECT_EQ(parties.Writes.at("payer"), "payerId");
  EXPECT_EQ(parties.Organization->Holds, "organization_id");
}

TEST(ContractFixturesTest, TheOrdersContractReadsEveryPart) {
  const auto contract = MainViewContract::Parse(ReadFixture("orders.view.json"));
  EXPECT_EQ(contract.Plural(), "Orders");
  EXPECT_EQ(contract.NewLabel(), "New order");
  EXPECT_TRUE(contract.CanCreate());
  EXPECT_EQ(contract.Kinds(), (std::vector<std::string>{"All", "Import", "Export"}));
  EXPECT_EQ(contract.KindsFilter(), "direction");
  EXPECT_EQ(contract.Derived().at("late"), "3");
  // Guards the indexed reads of columns 1 to 3 below.
  ASSERT_EQ(contract.Columns().size(), 5u);
  EXPECT_EQ(contract.Columns()[1].Track, (tirsane::GridLength{1, tirsane::GridUnitType::Star, 160}));
  // Floor gives the same 160 as the third value of the track checked on the line above.
  EXPECT_EQ(contract.Columns()[1].Floor, 160);
  EXPECT_EQ(contract.Columns()[2].Dot, "statusTone");
  EXPECT_TRUE(contract.Columns()[3].Right && contract.Columns()[3].Mono);
  EXPECT_EQ(contract.Ticks().SetActions, (std::vector<std::string>{"Assign driver", "Hold"}));
  // Offering delete and enabling it are separate: this contract shows the action but leaves it
  // disabled.
  EXPECT_TRUE(contract.Ticks().DeleteOffered());
  EXPECT_FALSE(contract.Ticks().DeleteEnabled);
  // The foot action can be absent, so this must stop the test before it is dereferenced.
  ASSERT_TRUE(contract.FootAction());
  EXPECT_EQ(contract.FootAction()->Condition, MainViewFootCondition{"Import"});
  EXPECT_EQ(contract.FootAction()->Name(), "book-collection");

  const MainViewBlade& blade = contract.Blade();
  EXPECT_EQ(blade.EmptyTitleFrom, "{count} {order|orders} open");
  // The count fills {count} and also picks one side of {order|orders}. With "1" the left, singular
  // word is taken, which gives "1 order open".
  EXPECT_EQ(contract.EmptyTitleFor("1"), "1 order open");
  EXPECT_EQ(contract.EmptyBody(), "Pick an order on the left to read it.");
  // Stops the test before actions 0 to 2 are read.
  ASSERT_EQ(blade.Actions.size(), 3u);
  EXPECT_EQ(blade.Actions[0].Name, "edit");
  EXPECT_EQ(blade.Actions[1].Name, "action-1");
  EXPECT_FALSE(blade.Actions[1].Enabled);
  EXPECT_EQ(blade.Actions[2].Name, "delete");
  // Sections are read up to index 5, so fewer than six must end the test here.
  ASSERT_EQ(blade.Sections.size(), 6u);
  EXPECT_EQ(blade.Sections[0].Glyph, "info");
  EXPECT_EQ(blade.Sections[1].Columns, (std::vector<std::string>{"Leg", "From", "To", "2"}));
  EXPECT_EQ(blade.Sections[5].Component, "RouteMap");
  EXPECT_EQ(blade.Incomplete, (MainViewIncomplete{"Missing for dispatch", {"chassis", "seal"}}));
  EXPECT_EQ(
      contract.Fill(contract.FootLeft(),
                    [](std::string_view token) -> std::optional<std::string> {
                      // The lambda is asked for a token's value and returns nullopt for names it
                      // does not know. The explicit empty optional gives the conditional its type,
                      // since nullopt and a string literal have none in common. With count as "1"
                      // and open as "0", the text reads "1 order · 0 open".
                      return token == "count" ? "1" : token == "open" ? "0" : std::optional<std::string>();
                    }),
      "1 order · 0 open");
}

}  // namespace
}  // namespace markup
