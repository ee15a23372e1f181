/*
 * Checks the texts shown for a terminal row, the search over them, and the list of what a terminal
 * still lacks. A row pairs the stored terminal with a port and an operator that may or may not
 * have been resolved, and the tests fill these in step by step, so each expectation depends on the
 * edits before it. Cells, summary and search draw on the same row, and the search also finds the
 * placeholder words that the cells show.
 */
#include "modules/haulvane/contracts/terminals/TerminalFacts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/HaulvaneRelayJson.h"
#include "modules/haulvane/contracts/NullArgument.h"
#include "modules/haulvane/contracts/terminals/TerminalRules.h"

namespace modules::haulvane {
namespace {

// An em dash in UTF-8, kept as a std::string so that the expected sentences can be joined with +.
const std::string kDash = "\xE2\x80\x94";

// Port, operator and calling lines stay unset, so a row begins with nothing resolved.
TerminalRow RowOf(Terminal terminal) {
  TerminalRow row;
  row.Terminal = std::move(terminal);
  return row;
}

Terminal TerminalOf(std::string name, std::string operatorId = "") {
  Terminal terminal;
  terminal.Id = "T1";
  terminal.Name = std::move(name);
  terminal.OperatorOrganizationId = std::move(operatorId);
  return terminal;
}

Place PortOf(std::string locode, std::string name) {
  Place port;
  port.Locode = std::move(locode);
  port.Name = std::move(name);
  return port;
}

using test::NullArgumentName;

// What counts is whether an id is present, not what it contains: two spaces are enough, and only
// null means otherwise.
TEST(Terminal, ComesFromTheCatalogueWithAnyCatalogueId) {
  Terminal terminal;
  EXPECT_FALSE(terminal.FromCatalogue());
  terminal.CatalogueId = "  ";
  EXPECT_TRUE(terminal.FromCatalogue());
  terminal.CatalogueId.reset();
  EXPECT_FALSE(terminal.FromCatalogue());
}

// The names come in a fixed order, and filling one member removes its name without moving the
// others. Null members read from JSON count as missing just as the empty defaults do.
TEST(TerminalRules, NamesWhatATerminalStillLacksInOrder) {
  using Names = std::vector<std::string>;
  Terminal terminal;
  EXPECT_EQ(TerminalRules::StillMissing(&terminal), (Names{"operator", "time zone", "gate hours"}));
  terminal.TimeZone = "America/Los_Angeles";
  EXPECT_EQ(TerminalRules::StillMissing(&terminal), (Names{"operator", "gate hours"}));
  terminal.OperatorOrganizationId = " ";  // spaces count as filled
  // The literal is split because a hex escape takes in every hex digit that follows; joined up,
  // the "17" would become part of the escape.
  terminal.Gate =
      "07:00\xE2\x80\x93"
      "17:00";
  EXPECT_EQ(TerminalRules::StillMissing(&terminal), Names{});
  const Terminal nulls = HaulvaneRelayJson::Default().Deserialize<Terminal>(
      R"({"operatorOrganizationId":null,"timeZone":null,"gate":null})");
  EXPECT_EQ(TerminalRules::StillMissing(&nulls), (Names{"operator", "time zone", "gate hours"}));
}

// Each cell has three stages. The port goes from "no port" to the terminal's own code as typed,
// then to the resolved port's code and name. The operator goes from "to pick" with no id, to "not
// in Accounting" with an id but no usable name, then to the name.
TEST(TerminalFacts, CellsFallBackToTheirPlaceholders) {
  TerminalRow row = RowOf(TerminalOf("Pier 400"));
  EXPECT_EQ(TerminalFacts::PortCell(&row), "no port");
  EXPECT_EQ(TerminalFacts::OperatorCell(&row), "to pick");
  row.Terminal->PortLocode = "uslax";
  row.Terminal->OperatorOrganizationId = "ORG-9";
  EXPECT_EQ(TerminalFacts::PortCell(&row), "uslax");
  EXPECT_EQ(TerminalFacts::OperatorCell(&row), "not in Accounting");
  row.Port = PortOf("USLAX", "Los Angeles");
  row.Operator = OrganizationSummary{.Name = ""};  // resolved without a name
  EXPECT_EQ(TerminalFacts::PortCell(&row), "USLAX \xC2\xB7 Los Angeles");
  EXPECT_EQ(TerminalFacts::OperatorCell(&row), "not in Accounting");
  row.Operator->Name = "APM Terminals";
  EXPECT_EQ(TerminalFacts::OperatorCell(&row), "APM Terminals");
  const TerminalRow bare;  // a row whose terminal arrived null
  EXPECT_EQ(TerminalFacts::PortCell(&bare), "no port");
  EXPECT_EQ(TerminalFacts::OperatorCell(&bare), "to pick");
}

// Lines() and LineCalls() give an empty list when nothing was set, never null. The count includes
// null entries, so two names and a null make 3.
TEST(TerminalFacts, CountsLinesOfARowWithoutThem) {
  TerminalRow row = RowOf(TerminalOf("Pier 400"));
  EXPECT_EQ(TerminalFacts::LineCount(&row), 0);
  ASSERT_NE(row.Lines(), nullptr);
  ASSERT_NE(row.LineCalls(), nullptr);
  EXPECT_TRUE(row.Lines()->empty());
  EXPECT_TRUE(row.LineCalls()->empty());
  row.LinesCalling = base::wire::MakeList<base::wire::NullableText>({"Maersk", std::nullopt, "CMA CGM"});
  EXPECT_EQ(TerminalFacts::LineCount(&row), 3);
  EXPECT_EQ(row.Lines(), row.LinesCalling);
}

// The sentence uses the dash, not the cell's "no port", for a missing port, but shares the
// operator cell's placeholders. Code and gate are trimmed, and a resolved port contributes its
// name alone, without the code.
TEST(TerminalFacts, SummarySentence) {
  TerminalRow row = RowOf(TerminalOf("Pier 400"));
  EXPECT_EQ(TerminalFacts::Summary(&row), "Marine at " + kDash + ", registered as to pick. Gate " + kDash +
                                              ". Appointments through " + kDash + ".");
  row.Terminal->Kind = TerminalKind::RailRamp;
  row.Terminal->PortLocode = " USLAX ";
  row.Terminal->Gate = " 07:00-17:00 ";
  row.Terminal->AppointmentSystem = "eModal";
  row.Terminal->OperatorOrganizationId = "ORG-9";
  EXPECT_EQ(
      TerminalFacts::Summary(&row),
      "Rail ramp at USLAX, registered as not in Accounting. Gate 07:00-17:00. Appointments through eModal.");
  row.Port = PortOf("USLAX", "Los Angeles");
  row.Operator = OrganizationSummary{.Name = "Harbor Ops"};
  EXPECT_EQ(
      TerminalFacts::Summary(&row),
      "Rail ramp at Los Angeles, registered as Harbor Ops. Gate 07:00-17:00. Appointments through eModal.");
  row.Port->Name = "";  // a port without a name falls back to the locode
  // The first 19 characters run up to and including the comma, so a stray space after the code
  // would fail here.
  EXPECT_EQ(TerminalFacts::Summary(&row).substr(0, 19), "Rail ramp at USLAX,");
}

// A kind outside the enum is written as its number. Dash() trims its text and puts the dash only
// where nothing is left.
TEST(TerminalFacts, LabelsAndDashes) {
  EXPECT_EQ(TerminalFacts::KindLabel(TerminalKind::Marine), "Marine");
  EXPECT_EQ(TerminalFacts::KindLabel(TerminalKind::RailRamp), "Rail ramp");
  EXPECT_EQ(TerminalFacts::KindLabel(TerminalKind::Depot), "Depot");
  EXPECT_EQ(TerminalFacts::KindLabel(TerminalKind::Cfs), "CFS");
  EXPECT_EQ(TerminalFacts::KindLabel(static_cast<TerminalKind>(9)), "9");
  EXPECT_EQ(TerminalFacts::Dash("   "), kDash);
  EXPECT_EQ(TerminalFacts::Dash(""), kDash);
  EXPECT_EQ(TerminalFacts::Dash(" Gate 4 "), "Gate 4");
}

// The query is trimmed, ignores case and may match any part of a text. A null or blank query
// matches the row.
TEST(TerminalFacts, MatchesByNameFirmsAndTheCellsPlaceholdersIncluded) {
  TerminalRow row = RowOf(TerminalOf("Pier 400"));
  row.Terminal->Firms = "Y258";
  struct Case {
    base::wire::NullableText query;
    bool matches;
  };
  const Case cases[] = {
      {std::nullopt, true}, {"  ", true},      {" pier ", true},      {"y25", true},
      {"NO PORT", true},    {"to pick", true}, {"accounting", false}, {"oakland", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TerminalFacts::Matches(&row, c.query), c.matches) << base::wire::TextOf(c.query);
  // Setting the operator id changes the cell from "to pick" to "not in Accounting", so the words
  // found by the search change too. In the same way a resolved port makes "no port" stop matching.
  row.Terminal->OperatorOrganizationId = "ORG-9";
  EXPECT_TRUE(TerminalFacts::Matches(&row, "not in accounting"));
  row.Port = PortOf("USLAX", "Los Angeles");
  EXPECT_TRUE(TerminalFacts::Matches(&row, "angeles"));
  EXPECT_FALSE(TerminalFacts::Matches(&row, "no port"));
}

// A null pointer is refused under the parameter's name. For Matches this holds even with an empty
// query, which leaves nothing to search for.
TEST(TerminalFacts, RefusesMissingArgumentsNamingThem) {
  EXPECT_EQ(NullArgumentName([] { TerminalFacts::PortCell(nullptr); }), "row");
  EXPECT_EQ(NullArgumentName([] { TerminalFacts::OperatorCell(nullptr); }), "row");
  EXPECT_EQ(NullArgumentName([] { TerminalFacts::LineCount(nullptr); }), "row");
  EXPECT_EQ(NullArgumentName([] { TerminalFacts::Summary(nullptr); }), "row");
  EXPECT_EQ(NullArgumentName([] { TerminalFacts::Matches(nullptr, ""); }), "row");
  EXPECT_EQ(NullArgumentName([] { TerminalRules::StillMissing(nullptr); }), "terminal");
}

}  // namespace
}  // namespace modules::haulvane
