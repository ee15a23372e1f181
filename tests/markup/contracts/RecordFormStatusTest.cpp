/*
 * Parses small JSON contracts and compares the model and the complete list of problems with what
 * is expected, for the header status and for parties tabs. WithStatus puts a header status beside
 * a tab that raises no problems of its own, and WithParties puts extra members into a parties tab,
 * so an expected list holds only messages about the part under test. Most bad input is reported
 * through Problems() while the contract stays readable, so the tests go on to query moves, roles
 * and writes on the same object. A number inside a transition list is the exception, because there
 * parsing throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "markup/contracts/RecordFormContract.h"

namespace markup {
namespace {

using Lines = std::vector<std::string>;
using Moves = std::vector<RecordFormTransition>;

// This tab has to stay free of problems: the tests compare Problems() with complete lists, so a
// complaint about the tab would break the status cases that expect an empty list.
constexpr const char* kTab = R"("tabs": [{"label": "Main", "sections": [{"label": "S", "fields": [
    {"key": "a", "control": "TextBox", "width": 120}]}]}])";

// The argument is pasted in as raw JSON, not as a quoted string, so it must be a complete value
// such as an object with its braces.
RecordFormContract WithStatus(const std::string& headerStatus) {
  return RecordFormContract::Parse(R"({"headerStatus": )" + headerStatus + ", " + kTab + "}");
}

// A bare member without surrounding braces, so callers add the comma and the closing brace.
// "Booked · Book" splits into target Booked and label Book, while "Cancelled" has no separator and
// serves as both. The null and the empty string under Booked are skipped without a problem, which
// leaves that state one move.
constexpr const char* kTransitions =
    R"("transitions": {"Draft": ["Booked · Book", "Cancelled"], "Booked": ["Done · Complete", null, ""]})";

TEST(RecordFormStatusTest, SettableMovesAndWhatAPersonMayTake) {
  const auto open = WithStatus(R"({"control": "StatusBadge", "settable": true, "default": "Draft", )" +
                               std::string(kTransitions) + "}");
  EXPECT_TRUE(open.Problems().empty());
  const auto& status = *open.HeaderStatus();
  EXPECT_TRUE(status.Moves());
  EXPECT_EQ(status.Default, "Draft");
  // With "settable": true there is no byPerson list to narrow the moves, so a person gets what the
  // transitions offer from the state, in their written order.
  EXPECT_EQ(status.PersonMoves("Draft"), (Moves{{"Booked", "Book"}, {"Cancelled", "Cancelled"}}));
  EXPECT_EQ(status.PersonMoves("Booked"), (Moves{{"Done", "Complete"}}));
  // State names are matched with case, and an unknown state gives an empty list, not an error.
  EXPECT_TRUE(status.PersonMoves("draft").empty());

  struct Case {
    const char* name;
    std::string byPerson;
    Moves fromDraft;
    Lines problems;
  };
  // An entry is checked against the moves of every state, but PersonMoves filters one state.
  // "Done" therefore raises no problem, since Booked offers it, yet Draft gives nothing. "Booked ·
  // Cancel" is refused because its target exists but not with that label, and " Cancelled ·
  // Cancelled " matches once the blanks are trimmed. The number and the blank string are reported
  // under their own index.
  for (const Case& c : std::vector<Case>{
           {"a target alone matches To", R"(["Booked"])", {{"Booked", "Book"}}, {}},
           {"a target alone matches Label", R"(["Book"])", {{"Booked", "Book"}}, {}},
           {"to and label must both match",
            R"(["Booked · Cancel", " Cancelled · Cancelled "])",
            {{"Cancelled", "Cancelled"}},
            {"headerStatus.settable.byPerson[0]: 'Booked · Cancel' is not a move the transitions offer from "
             "any state"}},
           {"entries that are not moves",
            R"([3, "  ", "Done"])",
            {},
            {"headerStatus.settable.byPerson[0]: a move is written \"To · Menu label\" (or just \"To\")",
             "headerStatus.settable.byPerson[1]: a move is written \"To · Menu label\" (or just \"To\")"}},
       }) {
    SCOPED_TRACE(c.name);
    const auto contract = WithStatus(R"({"control": "StatusBadge", "settable": {"byPerson": )" + c.byPerson +
                                     R"(, "byEvents": "Arrival books it"}, )" + kTransitions + "}");
    EXPECT_EQ(contract.Problems(), c.problems);
    EXPECT_EQ(contract.HeaderStatus()->PersonMoves("Draft"), c.fromDraft);
    EXPECT_EQ(contract.HeaderStatus()->ByEvents, "Arrival books it");
  }
}

TEST(RecordFormStatusTest, HeaderStatusRules) {
  // Names a graph without listing transitions, so there is nothing in the contract to check a move
  // against.
  const std::string graphOnly = R"("graph": "orderLifecycle")";
  struct Case {
    const char* name;
    std::string headerStatus;
    Lines problems;
    // The expected Moves(), which follows from the control and the settable value: a StatusBadge
    // with settable true or an object gives true even when problems are reported or no transitions
    // are listed.
    bool moves;
  };
  // "Flying" passes because only a graph is named; with transitions present, an unknown move would
  // be a problem as in the test above. The string "true" does not count as settable, so that badge
  // neither moves nor is asked for transitions.
  for (const Case& c : std::vector<Case>{
           {"a settable object without byPerson",
            R"({"control": "StatusBadge", "settable": {"byEvents": 4}, )" + std::string(kTransitions) + "}",
            {"headerStatus.settable.byPerson: a settable object lists the moves a person makes; without it "
             "nobody "
             "can move the status",
             "headerStatus.settable.byEvents: says in words which moves events make; a Number is not that"},
            true},
           {"an empty byPerson",
            R"({"control": "StatusBadge", "settable": {"byPerson": []}, )" + std::string(kTransitions) + "}",
            {"headerStatus.settable.byPerson: empty — a settable object names at least one move a person "
             "makes"},
            true},
           {"a move of no status with only a graph",
            R"({"control": "StatusBadge", "settable": {"byPerson": ["Flying"]}, )" + graphOnly + "}",
            {},
            true},
           {"a Badge offers no moves",
            R"({"control": "Badge", "settable": true, )" + std::string(kTransitions) + "}",
            {},
            false},
           {"another control",
            R"({"control": "Pill", "settable": true})",
            {"headerStatus.control: 'Pill' is not StatusBadge or Badge"},
            false},
           {"a settable StatusBadge with neither transitions nor graph",
            R"({"control": "StatusBadge", "settable": true})",
            {"headerStatus: a settable StatusBadge names its transitions (or the graph that holds them)"},
            true},
           {"settable given as a string", R"({"control": "StatusBadge", "settable": "true"})", {}, false},
       }) {
    SCOPED_TRACE(c.name);
    const auto contract = WithStatus(c.headerStatus);
    EXPECT_EQ(contract.Problems(), c.problems);
    EXPECT_EQ(contract.HeaderStatus()->Moves(), c.moves);
  }

  // An empty ByPerson does not act as a filter, so both Draft moves come back.
  const auto withoutByPerson =
      WithStatus(R"({"control": "StatusBadge", "settable": {}, )" + std::string(kTransitions) + "}");
  EXPECT_TRUE(withoutByPerson.HeaderStatus()->ByPerson.empty());
  EXPECT_EQ(withoutByPerson.HeaderStatus()->PersonMoves("Draft").size(), 2u);
  // PersonMoves reads the listed transitions only; a graph name alone gives it no moves to return.
  EXPECT_TRUE(WithStatus(R"({"control": "StatusBadge", "settable": true, )" + graphOnly + "}")
                  .HeaderStatus()
                  ->PersonMoves("Draft")
                  .empty());
  // A repeated state replaces the earlier list instead of adding to it, so A is gone and B and C
  // remain. Held is dropped because its value is not a list, which leaves one state. The control
  // was not given and falls back to Badge.
  const auto twice = WithStatus(R"({"transitions": {"Draft": ["A"], "Draft": ["B", "C"], "Held": 3}})");
  EXPECT_EQ(twice.HeaderStatus()->Transitions.size(), 1u);
  EXPECT_EQ(twice.HeaderStatus()->PersonMoves("Draft"), (Moves{{"B", "B"}, {"C", "C"}}));
  EXPECT_EQ(twice.HeaderStatus()->Control, "Badge");
  // A null in a transition list is skipped, but a number makes Parse throw, so the caller gets no
  // contract to ask for problems.
  EXPECT_THROW(WithStatus(R"({"transitions": {"Draft": [1]}})"), base::InvalidOperationException);
}

// The text before the argument ends in a comma, so at least one member must be passed or the JSON
// is malformed.
RecordFormContract WithParties(const std::string& keys) {
  return RecordFormContract::Parse(R"({"tabs": [{"label": "Parties", "kind": "parties", )" + keys + "}]}");
}

TEST(RecordFormStatusTest, PartiesTabs) {
  struct Case {
    const char* name;
    std::string keys;
    Lines problems;
  };
  // Roles given as strings are reported one by one and then leave no usable role, hence the third
  // message. Whether a role has a write is tested only when saveWrites is present: payer passes
  // without it and fails with it. The empty role gets just the message about its key. Bad card
  // fields are quoted by value, without an index.
  for (
      const Case& c : std::vector<Case>{
          {"no roles", R"("emptyState": "None")", {"tabs[0].roles: a parties tab names its roles"}},
          {"roles as strings",
           R"("roles": ["booker", "contact"])",
           {"tabs[0].roles[0]: a role is an object { key, label, required }",
            "tabs[0].roles[1]: a role is an object { key, label, required }",
            "tabs[0].roles: a parties tab names its roles"}},
          {"no saveWrites tests no role key", R"("roles": [{"key": "booker"}, {"key": "payer"}])", {}},
          {"a role without its write and one without a key",
           R"("saveWrites": {"fields": {"booker": "bookedBy"}}, "roles": [{"key": "booker"}, {"key": "payer"}, {}])",
           {"tabs[0].roles[1]: 'payer' writes no field — saveWrites.fields names none for it",
            "tabs[0].roles[2]: a role names its key"}},
          {"card fields that are not objects",
           R"("roles": [{"key": "booker"}], "cardFields": [{"label": "VAT"}, "Phone", 12])",
           {"tabs[0].cardFields: 'Phone' is not a card field { label, derive, mono }",
            "tabs[0].cardFields: '12' is not a card field { label, derive, mono }"}},
      }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WithParties(c.keys).Problems(), c.problems);
  }

  const auto contract = WithParties(R"("saveWrites": {"fields": {"booker": "bookedBy", "payer": ["a", 1],
      "booker": "bookerId"}}, "roles": [{"key": "booker", "label": "Booked by", "required": true,
      "sameFieldAs": "Order › Customer › Organisation"}, {"key": "payer", "whenEmpty": "The booker pays"}],
      "card": {"organization": {"picker": "LookupBox"}, "contact": {"options": {"source": "contacts",
      "holds": "contact_id"}}}, "cardFieldsReadOnly": "Edit the party itself")");
  const RecordFormParties& parties = *contract.Tabs()[0].Parties;
  // The fields object names booker twice and the later value wins.
  EXPECT_EQ(parties.Writes.at("booker"), "bookerId");
  // A write that is not a string is kept as its JSON text, including the space after the comma.
  EXPECT_EQ(parties.Writes.at("payer"), "[\"a\", 1]");
  ASSERT_EQ(parties.Roles.size(), 2u);
  EXPECT_TRUE(parties.Roles[0].Required);
  EXPECT_EQ(parties.Roles[0].SameFieldAs, "Order › Customer › Organisation");
  // The payer role has no label, so its key stands in.
  EXPECT_EQ(parties.Roles[1].Label, "payer");
  EXPECT_EQ(parties.Roles[1].WhenEmpty, "The booker pays");
  // The organization card has only a picker and is left unset, while the contact card has options
  // and is kept.
  EXPECT_FALSE(parties.Organization);
  ASSERT_TRUE(parties.Contact);
  EXPECT_EQ(parties.Contact->Holds, "contact_id");
  EXPECT_EQ(parties.ReadOnlyNote, "Edit the party itself");
  EXPECT_FALSE(contract.Tabs()[0].Collection);
}

}  // namespace
}  // namespace markup
