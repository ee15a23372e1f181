/*
 * Drives the quote editor page through loading, field edits, saves and status moves against one
 * in-memory object that fills each of its port parameters. Open builds an editor, subscribes to
 * its events and runs its load to the end; Save and Move run the editor's tasks on the same
 * dispatcher. The tests then look at three things: what reached the ports, the sentence the editor
 * shows, and the flags it closed with. Editors opened within one test share the ports and the
 * closed list, so entries pile up in call order and later expectations count the earlier ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/frames/CollectionTab.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/screens/editors/ChargesTab.h"
#include "modules/haulvane/screens/editors/QuoteEditorPage.h"
#include "modules/haulvane/screens/editors/QuoteFakes.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/StatusBadge.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace haulvane_editors_test {
namespace {

// The stored quote most tests start from. Its Sent status and its count of 4 are asserted later,
// and it sets neither BookingRef nor ChangedAt, so either value in a later save must have come
// from a port's answer.
Quote AQuote() {
  Quote quote;
  quote.Ref = "Q-12";
  quote.Kind = QuoteKind::Quote;
  quote.CustomerOrganizationId = "ORG-1";
  quote.Equipment = "40HC";
  quote.ContainersExpected = 4;
  quote.Status = QuoteStatus::Sent;
  return quote;
}

class QuoteEditorPageTest : public ::testing::Test {
 protected:
  // Subscribes before LoadAsync runs, so work announced during the load is collected too. The load
  // is checked with EXPECT because a gtest ASSERT can only be used in a function that returns
  // void.
  std::shared_ptr<QuoteEditorPage> Open(std::optional<Quote> quote, std::optional<std::string> tab = {}) {
    auto editor = std::make_shared<QuoteEditorPage>(ports, std::move(quote), ports, ports, ports);
    editor->SetDispatcher(dispatcher);
    editor->SetOpenTab(std::move(tab));
    subscriptions.push_back(
        editor->Working.SubscribeScoped([this](base::Task<> task) { work.push_back(task); }));
    subscriptions.push_back(editor->Closed.SubscribeScoped([this](bool flag) { closed.push_back(flag); }));
    EXPECT_EQ(RunOn(*dispatcher, editor->LoadAsync()), nullptr);
    return editor;
  }
  // A null result means the task ended without an exception. It does not mean the quote was sent:
  // a refusal also ends normally and shows up in LastRefusal.
  std::exception_ptr Save(QuoteEditorPage& editor) { return RunOn(*dispatcher, editor.SaveAsync()); }
  std::exception_ptr Move(QuoteEditorPage& editor, std::string target) {
    return RunOn(*dispatcher, editor.MoveAsync(std::move(target)));
  }
  // Puts rows in through Show instead of through edits, so a test can place a blank size or a
  // quantity that is not a number.
  void Lines(QuoteEditorPage& editor, std::vector<markup::CollectionTab::Line> rows) {
    editor.Containers()->Show(&rows);
  }

  std::shared_ptr<FakeQuotePorts> ports = std::make_shared<FakeQuotePorts>();
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::vector<base::Task<>> work;
  // One entry per Closed event: true after a save or a stored move, false after a cancel with
  // nothing stored.
  std::vector<bool> closed;
  // Holds the scoped subscriptions for the length of the test. Being declared last they are
  // destroyed first, before the vectors their handlers write to.
  std::vector<base::EventSubscription> subscriptions;
};

TEST_F(QuoteEditorPageTest, MissingPortsAreRefusedInOrder) {
  EXPECT_THROW(QuoteEditorPage(ports, std::nullopt, ports, ports, nullptr), base::ArgumentNullException);
  try {
    // With all ports missing, the commands port is the one named, so it is checked first.
    QuoteEditorPage(nullptr, std::nullopt, nullptr, nullptr, nullptr);
  } catch (const base::ArgumentNullException& e) {
    EXPECT_NE(std::string(e.what()).find("the quote editor saves through IQuoteCommands"), std::string::npos);
  }
  try {
    // Commands are given now, and the error names the transitions although the first port is null
    // as well.
    QuoteEditorPage(nullptr, std::nullopt, nullptr, nullptr, ports);
  } catch (const base::ArgumentNullException& e) {
    EXPECT_NE(std::string(e.what()).find("transitions"), std::string::npos);
  }
  // No conversion port is allowed.
  EXPECT_NO_THROW(QuoteEditorPage(ports, std::nullopt, nullptr, ports, ports));
}

TEST_F(QuoteEditorPageTest, ANewQuoteSavesAsADraftToCreate) {
  auto editor = Open(std::nullopt);
  EXPECT_EQ(editor->Title(), "New quote");
  ASSERT_NE(editor->Form()->StatusBadge(), nullptr);
  // The badge exists for a new quote but has no status yet; Draft appears only in the saved
  // record.
  EXPECT_EQ(editor->Form()->StatusBadge()->Current(), nullptr);
  EXPECT_EQ(editor->Kind()->SelectedItem(), "Quote");
  EXPECT_EQ(editor->Form()->Field<tirsane::TextBox>("ctrs")->Text(), "");
  EXPECT_TRUE(editor->Form()->Field<tirsane::TextBox>("ref")->IsEnabled());
  ASSERT_EQ(Save(*editor), nullptr);
  ASSERT_EQ(ports->saves.size(), 1u);
  EXPECT_TRUE(ports->saves[0].Create);
  EXPECT_EQ(ports->saves[0].Quote->Status, QuoteStatus::Draft);
  EXPECT_EQ(ports->saves[0].Quote->Kind, QuoteKind::Quote);
  // The count box was left empty, and empty is stored as 0.
  EXPECT_EQ(ports->saves[0].Quote->ContainersExpected, 0);
  EXPECT_EQ(closed, std::vector<bool>{true});
}

TEST_F(QuoteEditorPageTest, ContainersExpectedAreDigitsOnly) {
  auto editor = Open(AQuote());
  EXPECT_EQ(editor->Form()->Field<tirsane::TextBox>("ctrs")->Text(), "4");
  // The reference can be typed for a new quote and is locked once the quote exists.
  EXPECT_FALSE(editor->Form()->Field<tirsane::TextBox>("ref")->IsEnabled());
  struct Case {
    std::string typed;
    std::int32_t stored;
  };
  // Blanks around the digits are dropped and an empty box means 0. Text that cannot be read as a
  // count gives -1, which keeps it apart from empty: a sign, a trailing letter, or 99999999999,
  // which is above the 32-bit limit of 2147483647.
  for (const Case& c :
       std::vector<Case>{{" 12 ", 12}, {"", 0}, {"-3", -1}, {"12a", -1}, {"99999999999", -1}}) {
    editor->Form()->Field<tirsane::TextBox>("ctrs")->SetText(c.typed);
    EXPECT_EQ(editor->Read().ContainersExpected, c.stored) << "'" << c.typed << "'";
  }
}

TEST_F(QuoteEditorPageTest, ContainerLinesAreCheckedBeforeAnythingIsSent) {
  auto editor = Open(AQuote());
  // Quantities "0" and "x" are both read as 1 by ContainerLines, so neither line is lost.
  Lines(*editor, {{{"size", "40HC"}, {"qty", "0"}}, {{"size", "20GP"}, {"qty", "x"}, {"note", "reefer"}}});
  const auto lines = editor->ContainerLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Qty, 1);
  EXPECT_EQ(lines[1].Qty, 1);
  EXPECT_EQ(lines[1].Note, "reefer");

  // A size of one blank counts as missing. The save ends without an exception, sends nothing and
  // leaves the editor open.
  Lines(*editor, {{{"size", " "}, {"qty", "2"}}});
  ASSERT_EQ(Save(*editor), nullptr);
  EXPECT_TRUE(ports->saves.empty());
  EXPECT_EQ(editor->LastRefusal(), "Each container line needs a size and a quantity of one or more.");
  EXPECT_TRUE(closed.empty());

  // A price sheet refuses new lines, and one still holding lines is refused on save.
  Lines(*editor, {{{"size", "40HC"}, {"qty", "2"}}});
  editor->Kind()->SetSelectedIndex(1);
  EXPECT_EQ(editor->Containers()->AddRefusal(), "A price sheet holds no containers.");
  EXPECT_FALSE(editor->Containers()->CanAdd());
  ASSERT_EQ(Save(*editor), nullptr);
  EXPECT_TRUE(ports->saves.empty());
  EXPECT_EQ(editor->LastRefusal(), "A price sheet holds no containers.");
  // Back on the first kind the container line is valid again, so the next save gets past the
  // container check and reaches the charges.
  editor->Kind()->SetSelectedIndex(0);
  EXPECT_EQ(editor->Containers()->AddRefusal(), std::nullopt);

  // Charge lines are checked after the containers.
  std::vector<markup::CollectionTab::Line> charges = {{{"chargeCode", ""}, {"qty", "1"}, {"rate", "1"}}};
  // Quantity and rate are valid here; the empty code alone causes the refusal.
  editor->Charges()->Tab()->Show(&charges);
  ASSERT_EQ(Save(*editor), nullptr);
  EXPECT_TRUE(ports->saves.empty());
  EXPECT_EQ(editor->LastRefusal(),
            "Each charge needs a code, a quantity above zero, and a rate of zero or more.");
}

TEST_F(QuoteEditorPageTest, DuplicateCopiesTheLastLineWithOneContainer) {
  auto editor = Open(AQuote());
  // Index -1 names no row, so the last line is the one copied. With no lines at all nothing is
  // added and the form stays clean.
  editor->Containers()->ActRequested.Invoke("duplicate", -1);
  EXPECT_TRUE(editor->Containers()->Values().empty());
  EXPECT_FALSE(editor->Form()->Frame()->IsDirty());

  Lines(*editor, {{{"size", "40HC"}, {"qty", "3"}, {"note", "hazmat"}}});
  editor->Containers()->ActRequested.Invoke("duplicate", -1);
  const auto& rows = editor->Containers()->Values();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].at("size"), "40HC");
  // The source line holds 3, but the copy starts at 1 while size and note carry over.
  EXPECT_EQ(rows[1].at("qty"), "1");
  EXPECT_EQ(rows[1].at("note"), "hazmat");
  EXPECT_TRUE(editor->Form()->Frame()->IsDirty());
}

TEST_F(QuoteEditorPageTest, StatusMovesShowOnTheBadgeAndDecideHowTheEditorCloses) {
  auto fresh = Open(std::nullopt);
  // A quote that was never saved cannot be moved: the request ends quietly and no port is called.
  ASSERT_EQ(Move(*fresh, "Accepted"), nullptr);
  EXPECT_TRUE(ports->moves.empty());

  auto refused = Open(AQuote());
  ports->moveRefusal = "A quote past its date cannot be accepted.";
  ASSERT_EQ(Move(*refused, "Accepted"), nullptr);
  EXPECT_EQ(refused->Hint(), *ports->moveRefusal);
  EXPECT_EQ(refused->Status(), QuoteStatus::Sent);
  // The refused move stored nothing, so cancelling closes with false.
  refused->Form()->Frame()->CancelRequested.Invoke();
  EXPECT_EQ(closed, std::vector<bool>{false});

  ports->moveRefusal.reset();
  auto editor = Open(AQuote());
  ASSERT_EQ(Move(*editor, "accepted"), nullptr);
  // This one entry is the refused move above, which the fake records as well. The lower-case
  // "accepted" added none, so status names are matched by exact case.
  EXPECT_EQ(ports->moves.size(), 1u);
  ASSERT_EQ(Move(*editor, "Accepted"), nullptr);
  ASSERT_NE(editor->Form()->StatusBadge()->Current(), nullptr);
  EXPECT_EQ(editor->Form()->StatusBadge()->Current()->Tone, tirsane::StatusTone::Pass);
  EXPECT_EQ(editor->Status(), QuoteStatus::Accepted);
  // The accepted move was stored, so even leaving by Back closes with true.
  editor->Form()->Frame()->BackRequested.Invoke();
  EXPECT_EQ(closed, (std::vector<bool>{false, true}));
}

TEST_F(QuoteEditorPageTest, AConversionStaysOpenAndTheNextSaveKeepsTheBooking) {
  auto editor = Open(AQuote());
  ASSERT_EQ(Move(*editor, "Converted"), nullptr);
  EXPECT_EQ(ports->conversions, 1);
  EXPECT_EQ(editor->Hint(), "Booked as B-7.");
  EXPECT_TRUE(closed.empty());
  ASSERT_EQ(Save(*editor), nullptr);
  ASSERT_EQ(ports->saves.size(), 1u);
  // AQuote has no booking, so "B-7" was taken over from the conversion's answer. Without that,
  // this save would wipe the booking from the quote.
  EXPECT_EQ(ports->saves[0].Quote->BookingRef, "B-7");
  EXPECT_EQ(ports->saves[0].Quote->Status, QuoteStatus::Converted);
  EXPECT_FALSE(ports->saves[0].Create);

  // Built by hand because Open passes a conversion port. Without one the editor still loads, and
  // the move ends in a sentence instead of an exception.
  auto unbooked = std::make_shared<QuoteEditorPage>(ports, AQuote(), nullptr, ports, ports);
  unbooked->SetDispatcher(dispatcher);
  ASSERT_EQ(RunOn(*dispatcher, unbooked->LoadAsync()), nullptr);
  ASSERT_EQ(RunOn(*dispatcher, unbooked->MoveAsync("Converted")), nullptr);
  EXPECT_EQ(unbooked->Hint(), "Bookings are not stored in this host, so a quote cannot be booked.");
}

TEST_F(QuoteEditorPageTest, AMoveMakesTheStoredQuoteTheBaseOfTheNextSave) {
  auto editor = Open(AQuote());
  ASSERT_EQ(Move(*editor, "Accepted"), nullptr);
  ASSERT_EQ(Save(*editor), nullptr);
  ASSERT_EQ(ports->saves.size(), 1u);
  EXPECT_EQ(ports->saves[0].Quote->Status, QuoteStatus::Accepted);
  // This time is set by the fake's TransitionAsync and nowhere in AQuote, so the save is built on
  // the quote the move returned and not on the one first opened.
  EXPECT_EQ(ports->saves[0].Quote->ChangedAt, base::DateTimeOffset::FromUnixTimeSeconds(1797588000));
}

TEST_F(QuoteEditorPageTest, LoadsChargesAndOpensTheTabAskedFor) {
  ports->codes = {};
  ports->own = {ChargeOf("CH-1", "CC-1", "1", "410", "Rated by R-1")};
  ports->containers = {};
  QuoteContainer line;
  line.QuoteRef = "Q-12";
  line.Seq = 1;
  line.Size = "40HC";
  line.Qty = 3;
  ports->containers = {line};
  auto editor = Open(AQuote(), "Charges");
  EXPECT_EQ(editor->Form()->Frame()->TabLabels()[editor->Form()->Frame()->Tabs()->SelectedIndex()],
            "Charges");
  EXPECT_EQ(editor->Charges()->Tab()->Values().size(), 1u);
  ASSERT_EQ(editor->Containers()->Values().size(), 1u);
  EXPECT_EQ(editor->Containers()->Values()[0].at("qty"), "3");
  // Filling the tabs from the ports must not count as an edit.
  EXPECT_FALSE(editor->Form()->Frame()->IsDirty());

  // The charge code call now faults, yet Open still expects a load without an exception; just the
  // adding of charges is refused.
  ports->codesNotComposed = true;
  auto bare = Open(AQuote());
  EXPECT_EQ(bare->Charges()->Tab()->AddRefusal(), QuoteEditorPage::NotComposedCodes);
}

}  // namespace
}  // namespace haulvane_editors_test
