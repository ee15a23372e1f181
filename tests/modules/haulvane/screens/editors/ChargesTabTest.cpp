/*
 * Checks a charges tab from three sides: how charges become rows and are read back, how cell text
 * is parsed and multiplied, and how a rating run fills in missing rates. Wire connects the tab to
 * a fake rating port and collects the tasks it starts. Rate presses the header act and runs the
 * newest task to its end on the dispatcher. Lines that come back with several candidates are
 * queued and offered one dialog at a time on the scene. Charges must be shown before a run, since
 * results are matched to rows by index.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "markup/frames/CollectionTab.h"
#include "modules/haulvane/contracts/charges/ChargeCodeSummary.h"
#include "modules/haulvane/screens/editors/ChargesTab.h"
#include "modules/haulvane/screens/editors/EditorFakes.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/data/ListView.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace haulvane_editors_test {
namespace {

ChargeCodeSummary CodeOf(std::string id, std::string code, std::string name) {
  ChargeCodeSummary summary;
  summary.Id = std::move(id);
  summary.Code = std::move(code);
  summary.Name = std::move(name);
  return summary;
}

// An absent rate leaves Rate unset, which is how a line with several candidates and no decision is
// expressed. The key is the row's index as text, such as "1" for the second row.
RatedLine ResultOf(std::string key, std::optional<std::string> rate, std::string provenance,
                   std::vector<RateResolution> candidates) {
  RatedLine line;
  line.Key = std::move(key);
  if (rate) line.Rate = base::Decimal::Parse(*rate);
  line.Provenance = std::move(provenance);
  line.Candidates = ListOf<RateResolution>(std::move(candidates));
  return line;
}

std::string CellOf(const ChargesTab::Line& row, const std::string& key) {
  const auto found = row.find(key);
  return found == row.end() || !found->second ? std::string("<none>") : *found->second;
}

class ChargesTabTest : public ::testing::Test {
 protected:
  // The tab is built on the "Charges" collection of the quotes form, which has a "scope" column.
  // The scope fallbacks asserted below depend on that.
  ChargesTabTest() {
    form = FormOf("quotes.form.json");
    charges = std::make_shared<ChargesTab>(form->Collection("Charges"));
    codes = {CodeOf("CC-1", "LINEHAUL", "Line haul"), CodeOf("CC-2", "FUEL", "Fuel surcharge")};
  }

  // The callbacks look at the fixture's members when called, not when wired, so a test may replace
  // or clear rating afterwards. The started task is only stored here; Rate runs it. With withScene
  // false the tab is told there is no scene.
  void Wire(bool withScene = true) {
    charges->WireRating([this] { return rating; },
                        [] {
                          // The size here is the fallback for lines without a container of their
                          // own.
                          return ChargesTab::RatingContext{"LGB-ONT", "ORG-1", "40HC"};
                        },
                        [this](base::Task<> task) { work.push_back(std::move(task)); }, [this] { ++changes; },
                        [this] { return dispatcher; },
                        [this, withScene]() -> tirsane::UiScene* { return withScene ? &scene : nullptr; });
  }

  // Presses "Rate lines" and waits for the run it started.
  std::exception_ptr Rate() {
    // A disabled act adds no task. Without this comparison the code would rerun an older task, or
    // call back() on an empty vector. The returned exception makes a test that expects success
    // fail with a clear reason.
    const std::size_t before = work.size();
    charges->Tab()->PressHeaderAct("Rate lines");
    if (work.size() == before) return std::make_exception_ptr(std::runtime_error("no run started"));
    return RunOn(*dispatcher, work.back());
  }

  // Takes the last dialog on the scene, and gives null when there is none or when the element is
  // not a Dialog.
  std::shared_ptr<tirsane::Dialog> OpenDialog() const {
    if (scene.Dialogs().empty()) return nullptr;
    return std::dynamic_pointer_cast<tirsane::Dialog>(scene.Dialogs().back().Element);
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  tirsane::UiScene scene;
  std::shared_ptr<markup::RecordForm> form;
  std::shared_ptr<ChargesTab> charges;
  std::shared_ptr<FakeRating> rating = std::make_shared<FakeRating>();
  std::vector<ChargeCodeSummary> codes;
  std::vector<base::Task<>> work;
  // Counts the tab's change notices: one for a run that was applied, one for a rate that was
  // picked.
  int changes = 0;
};

TEST_F(ChargesTabTest, RowsCarryTheChargeAndMovedLinesTheirNewOwner) {
  // The quantity keeps its text, "2.50", while the rate "410" is shown with two decimals as
  // "410.00".
  Charge own = ChargeOf("CH-1", "CC-1", "2.50", "410", "Rated by R-9");
  own.Description = "Port to DC";
  own.Unit = "move";
  own.Scope = ChargeScope::PerContainer;
  own.ContainerLineId = "Q-1:1";
  Charge moved = ChargeOf("CH-2", "CC-404", "1", "55");
  moved.OwnerRef = "B-7";
  moved.State = ChargeState::Invoiced;
  moved.InvoiceId = "INV-3";
  moved.Direction = ChargeDirection::Expense;
  moved.PayeeId = "ORG-9";
  charges->Show(codes, {own}, {moved});
  const auto& rows = charges->Tab()->Values();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(CellOf(rows[0], "chargeCode"), "LINEHAUL");
  EXPECT_EQ(CellOf(rows[0], "qty"), "2.50");
  EXPECT_EQ(CellOf(rows[0], "rate"), "410.00");
  EXPECT_EQ(CellOf(rows[0], "scope"), "container");
  EXPECT_EQ(CellOf(rows[0], "state"), "Pending");
  EXPECT_EQ(CellOf(rows[0], "direction"), "income");
  EXPECT_EQ(CellOf(rows[0], "movedTo"), "<none>");
  // A code the choices do not hold shows its id.
  EXPECT_EQ(CellOf(rows[1], "chargeCode"), "CC-404");
  EXPECT_EQ(CellOf(rows[1], "movedTo"), "B-7");
  EXPECT_EQ(CellOf(rows[1], "state"), "Invoiced");
  EXPECT_EQ(CellOf(rows[1], "direction"), "expense");
  EXPECT_EQ(CellOf(rows[1], "scope"), "booking");

  // Moved and invoiced lines are locked by the contract's own rules.
  const auto movedRule = charges->Tab()->RowRule(rows[1]);
  ASSERT_TRUE(movedRule);
  EXPECT_EQ(movedRule->Reads, "Moved");
  EXPECT_TRUE(movedRule->ReadOnly);
  // A copy of the unlocked row with only its state changed, so the invoiced rule is tested by
  // itself.
  auto invoiced = rows[0];
  invoiced["state"] = "Invoiced";
  ASSERT_TRUE(charges->Tab()->RowRule(invoiced));
  EXPECT_EQ(charges->Tab()->RowRule(invoiced)->Reads, "Invoiced");
  EXPECT_FALSE(charges->Tab()->RowRule(rows[0]));

  // Reading back turns the shown code into its id again, LINEHAUL to CC-1. Moved lines are
  // included, and the id shown for an unknown code survives as it was.
  const auto lines = charges->Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Id, "CH-1");
  EXPECT_EQ(lines[0].ChargeCodeId, "CC-1");
  EXPECT_EQ(lines[0].Qty.ToString(), "2.50");
  EXPECT_EQ(lines[0].Rate.ToString(), "410.00");
  EXPECT_EQ(lines[0].Scope, ChargeScope::PerContainer);
  EXPECT_EQ(lines[0].ContainerLineId, "Q-1:1");
  EXPECT_EQ(lines[0].Provenance, "Rated by R-9");
  EXPECT_EQ(lines[1].ChargeCodeId, "CC-404");
  EXPECT_EQ(lines[1].Direction, ChargeDirection::Expense);
  EXPECT_EQ(lines[1].PayeeId, "ORG-9");
}

TEST_F(ChargesTabTest, TypedLinesReadBackWithTheirFallbacks) {
  // Traced through: " 1,200.5 " gives 1200.5, an empty rate gives -1, an unreadable quantity gives
  // 0 and "12-" gives -12. The -1 keeps a missing rate distinct from a typed zero.
  std::vector<markup::CollectionTab::Line> typed = {
      {{"chargeCode", "FUEL"}, {"qty", " 1,200.5 "}, {"rate", ""}, {"scope", ""}},
      {{"chargeCode", "NOPE"}, {"qty", "x"}, {"rate", "12-"}, {"scope", "booking"}, {"description", "Own"}}};
  // Shows no charges first, only to give the tab its codes. The typed rows then replace the empty
  // list.
  charges->Show(codes, {}, {});
  charges->Tab()->Show(&typed);
  const auto lines = charges->Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Id, std::nullopt);
  EXPECT_EQ(lines[0].ChargeCodeId, "CC-2");
  // Nothing was typed as description, so the name of the matched code is used. The second line
  // keeps its own "Own".
  EXPECT_EQ(lines[0].Description, "Fuel surcharge");
  EXPECT_EQ(lines[0].Qty, base::Decimal::Parse("1200.5"));
  EXPECT_EQ(lines[0].Rate, base::Decimal(-1));
  // The quote's tab has a "scope" column: a line left empty is per container.
  EXPECT_EQ(lines[0].Scope, ChargeScope::PerContainer);
  // A typed code that matches no choice becomes an empty id, unlike CC-404 above, which came from
  // a stored charge.
  EXPECT_EQ(lines[1].ChargeCodeId, "");
  EXPECT_EQ(lines[1].Description, "Own");
  EXPECT_EQ(lines[1].Qty, base::Decimal(0));
  EXPECT_EQ(lines[1].Rate, base::Decimal(-12));
  EXPECT_EQ(lines[1].Scope, ChargeScope::Header);

  // A tab without a "scope" column puts an empty scope on the record.
  auto collection = std::make_shared<markup::RecordFormCollection>();
  collection->Columns.push_back({.Key = "chargeCode"});
  ChargesTab unscoped(std::make_shared<markup::CollectionTab>("Charges", collection, true));
  EXPECT_EQ(unscoped.Scope(""), ChargeScope::Header);
  EXPECT_EQ(unscoped.Scope("container"), ChargeScope::PerContainer);
  EXPECT_EQ(charges->Scope("other"), ChargeScope::PerContainer);
}

TEST_F(ChargesTabTest, AmountsAndNumbers) {
  const markup::RecordFormCollectionColumn amount{.Key = "amount"};
  const markup::RecordFormCollectionColumn qty{.Key = "qty"};
  struct Case {
    std::string qty, rate, shown;
  };
  // A missing or unreadable factor gives a dash, not zero. In the fourth case 1,000 × 1.255 must
  // be 1,255.00; rounding the rate to 1.26 first would give 1,260.00.
  for (const Case& c : std::vector<Case>{{"2", "12.5", "25.00"},
                                         {"x", "12.5", "\u2014"},
                                         {"3", "", "\u2014"},
                                         {"1,000", "1.255", "1,255.00"},
                                         {"-2", "10", "-20.00"}}) {
    const ChargesTab::Line row{{"qty", c.qty}, {"rate", c.rate}};
    EXPECT_EQ(charges->Tab()->Derive(row, 0, amount), c.shown) << c.qty << " × " << c.rate;
    // The tab derives no value for "qty", so a caller gets nullopt and not a copy of the cell.
    EXPECT_EQ(charges->Tab()->Derive(row, 0, qty), std::nullopt);
  }
  struct Parse {
    std::optional<std::string> text;
    std::optional<std::string> value;
  };
  // A sign may lead or trail, so "7-" is -7, but having both is refused. "+1.50" keeps its
  // trailing zero, which is why the comparison is made on text.
  for (const Parse& p : std::vector<Parse>{{" 12 ", "12"},
                                           {"+1.50", "1.50"},
                                           {"7-", "-7"},
                                           {"-7-", std::nullopt},
                                           {"1.2.3", std::nullopt},
                                           {",5", std::nullopt},
                                           {"", std::nullopt},
                                           {"abc", std::nullopt},
                                           {std::nullopt, std::nullopt}}) {
    const auto parsed = ChargesTab::Number(p.text);
    EXPECT_EQ(parsed ? std::optional(parsed->ToString()) : std::nullopt, p.value)
        << p.text.value_or("<none>");
  }
}

TEST_F(ChargesTabTest, OnlyPendingIncomeLinesWithoutARateAreUnrated) {
  struct Case {
    ChargesTab::Line row;
    bool unrated;
  };
  // Missing keys count in favour of rating: no direction reads as income, no state as pending and
  // no provenance as unrated. Even an empty row therefore qualifies. Expense, invoiced and moved
  // rows are excluded although their provenance says "Unrated".
  const std::vector<Case> cases = {
      {{{"_provenance", "Rated by R-1"}}, false},
      {{{"_provenance", "Unrated: no tariff"}}, true},
      {{{"_provenance", ""}}, true},
      {{}, true},
      {{{"direction", "expense"}, {"_provenance", "Unrated"}}, false},
      {{{"state", "Invoiced"}, {"_provenance", "Unrated"}}, false},
      {{{"state", "Pending"}, {"_provenance", "Unrated"}}, true},
      {{{"movedTo", "B-7"}, {"_provenance", "Unrated"}}, false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(ChargesTab::IsUnrated(cases[i].row), cases[i].unrated) << "case " << i;
}

TEST_F(ChargesTabTest, NoChargesLeaveNothingToRate) {
  Wire();
  charges->Show(codes, {}, {});
  EXPECT_TRUE(charges->Tab()->Values().empty());
  EXPECT_FALSE(charges->HasUnrated());
  EXPECT_FALSE(charges->Tab()->HeaderActAllowed("Rate lines"));
  // Pressing is tried even though the act is disabled, to prove that the press itself is guarded.
  charges->Tab()->PressHeaderAct("Rate lines");
  EXPECT_TRUE(work.empty());
  EXPECT_EQ(rating->calls, 0);

  // Unrated lines but no rating port composed: still disabled.
  charges->Show(codes, {ChargeOf("CH-1", "CC-1", "1", "0")}, {});
  // The wired callback reads this member on each call, so clearing it now takes the port away. The
  // line is unrated, which leaves the missing port as the reason for the disabled act.
  rating = nullptr;
  EXPECT_FALSE(charges->Tab()->HeaderActAllowed("Rate lines"));
}

TEST_F(ChargesTabTest, OnlyUnratedLinesWithACodeAreSent) {
  Wire();
  Charge expense = ChargeOf("CH-2", "CC-1", "1", "0");
  expense.Direction = ChargeDirection::Expense;
  Charge invoiced = ChargeOf("CH-3", "CC-1", "1", "0");
  invoiced.State = ChargeState::Invoiced;
  Charge moved = ChargeOf("CH-4", "CC-1", "1", "0");
  moved.OwnerRef = "B-7";
  Charge codeless = ChargeOf("CH-5", "", "1", "0");
  Charge rated = ChargeOf("CH-6", "CC-2", "1", "0", "Rated by R-2");
  Charge perLine = ChargeOf("CH-7", "CC-2", "3", "0");
  perLine.ContainerLineId = "Q-1:2";
  // Row order matters for the keys: CH-1 is row 0 and CH-7 is row 5. The lines between them are
  // skipped without renumbering, so the keys sent are "0" and "5".
  charges->Show(codes, {ChargeOf("CH-1", "CC-1", "2", "0"), expense, invoiced, codeless, rated, perLine},
                {moved}, {}, {{"Q-1:2", 2, "20GP", ""}});
  ASSERT_EQ(Rate(), nullptr);
  ASSERT_EQ(rating->asked.size(), 2u);
  EXPECT_EQ(rating->askedLane, "LGB-ONT");
  EXPECT_EQ(rating->askedCustomer, "ORG-1");
  EXPECT_EQ(rating->asked[0].Key, "0");
  EXPECT_EQ(rating->asked[0].ChargeCodeId, "CC-1");
  EXPECT_EQ(rating->asked[0].Qty, base::Decimal(2));
  EXPECT_EQ(rating->asked[0].Size, "40HC");
  EXPECT_EQ(rating->asked[1].Key, "5");
  // This line names container Q-1:2, whose size of 20GP replaces the context's 40HC.
  EXPECT_EQ(rating->asked[1].Size, "20GP");
}

TEST_F(ChargesTabTest, ARatedResultIsAppliedAndSeveralCandidatesAskForAPickInTurn) {
  Wire();
  charges->Show(codes,
                {ChargeOf("CH-1", "CC-1", "1", "0"), ChargeOf("CH-2", "CC-2", "1", "0"),
                 ChargeOf("CH-3", "CC-1", "1", "0")},
                {});
  // The first result has a rate and is applied directly. The other two have none but several
  // candidates, so each needs a pick, in row order.
  rating->answer = {
      ResultOf("0", "410", "Rated by R-1", {CandidateOf("R-1", "410")}),
      ResultOf("1", std::nullopt, "Unrated: 3 rates apply",
               {CandidateOf("R-2", "50"), CandidateOf("R-3", "55"), CandidateOf("R-4", "60")}),
      ResultOf("2", std::nullopt, "Unrated: 2 rates apply",
               {CandidateOf("R-5", "400"), CandidateOf("R-6", "420")}),
  };
  ASSERT_EQ(Rate(), nullptr);
  // One notice covers the whole run, not one per line.
  EXPECT_EQ(changes, 1);
  const auto& rows = charges->Tab()->Values();
  EXPECT_EQ(CellOf(rows[0], "rate"), "410.00");
  EXPECT_EQ(CellOf(rows[0], "_provenance"), "Rated by R-1");
  EXPECT_EQ(CellOf(rows[1], "_provenance"), "Unrated: 3 rates apply");

  ASSERT_EQ(scene.Dialogs().size(), 1u);
  auto first = OpenDialog();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Title(), "Pick a rate");
  EXPECT_EQ(first->Buttons().size(), 2u);
  EXPECT_EQ(first->Buttons()[0]->Text(), "Cancel");
  EXPECT_EQ(first->Buttons()[1]->Text(), "Use this rate");
  ASSERT_NE(charges->PickList(), nullptr);
  EXPECT_EQ(charges->PickList()->Items().size(), 3u);
  EXPECT_EQ(charges->PickList()->SelectedIndex(), 0);
  // The height follows the number of items: 3 * 28 + 2 * 4 = 92.
  EXPECT_EQ(charges->PickList()->Bounds().Height(), 3 * 28 + 2 * 4);
  // The line on offer has already left the queue, so only the third row is waiting.
  EXPECT_EQ(charges->PickQueue().size(), 1u);

  // Cancel keeps what the run wrote and offers the next line.
  first->Buttons()[0]->Clicked.Invoke();
  EXPECT_EQ(CellOf(charges->Tab()->Values()[1], "rate"), "0.00");
  EXPECT_EQ(CellOf(charges->Tab()->Values()[1], "_provenance"), "Unrated: 3 rates apply");
  ASSERT_EQ(scene.Dialogs().size(), 1u);
  auto second = OpenDialog();
  // The next pick gets a new dialog, so buttons and selection of the first one must not be reused.
  ASSERT_NE(second, first);
  EXPECT_EQ(charges->PickList()->Items().size(), 2u);
  EXPECT_TRUE(charges->PickQueue().empty());

  // Index 1 is the second candidate, R-6 at 420, instead of the preselected first.
  charges->PickList()->SetSelectedIndex(1);
  second->Buttons()[1]->Clicked.Invoke();
  EXPECT_TRUE(scene.Dialogs().empty());
  EXPECT_EQ(CellOf(charges->Tab()->Values()[2], "rate"), "420.00");
  EXPECT_EQ(CellOf(charges->Tab()->Values()[2], "_provenance"), "Rated by R-6");
  // The cancelled pick added no notice: one came from the run and one from this choice.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(charges->PickDialog(), nullptr);
}

TEST_F(ChargesTabTest, WithoutAScenePicksWaitForTheNextCall) {
  Wire(false);
  charges->Show(codes, {ChargeOf("CH-1", "CC-1", "1", "0")}, {});
  rating->answer = {
      ResultOf("0", std::nullopt, "Unrated", {CandidateOf("R-1", "1"), CandidateOf("R-2", "2")})};
  ASSERT_EQ(Rate(), nullptr);
  EXPECT_EQ(charges->PickDialog(), nullptr);
  // The unanswered pick stays queued instead of being dropped when there is nowhere to show it.
  ASSERT_EQ(charges->PickQueue().size(), 1u);
  // Once the tab is on a scene, the next call offers it.
  RenderOn(scene, charges->Tab(), 900, 400);
  // The wired callback still returns no scene, so the dialog appears because the tab itself has
  // been rendered on one.
  charges->ShowNextPick();
  EXPECT_NE(charges->PickDialog(), nullptr);
  EXPECT_EQ(scene.Dialogs().size(), 1u);
  EXPECT_TRUE(charges->PickQueue().empty());
}

TEST_F(ChargesTabTest, AFailedRunChangesNothingAndOneRunsAtATime) {
  Wire();
  charges->Show(codes, {ChargeOf("CH-1", "CC-1", "1", "0")}, {});
  rating->fault = std::make_exception_ptr(std::runtime_error("relay down"));
  // The port's exception comes out through the run's task. The row and the change count are then
  // checked to be as they were before the press.
  EXPECT_EQ(MessageOf(Rate()), "relay down");
  EXPECT_EQ(CellOf(charges->Tab()->Values()[0], "_provenance"), "Unrated");
  EXPECT_EQ(changes, 0);

  rating->fault = nullptr;
  // No row has the key "x", so the run fails with a message quoting it. That this run starts at
  // all shows that a failed run does not block the next.
  rating->answer = {ResultOf("x", "1", "Rated by R-1", {})};
  EXPECT_NE(MessageOf(Rate()).find("'x'"), std::string::npos);
}

TEST_F(ChargesTabTest, ASecondPressWhileARunWaitsStartsNothing) {
  charges->Show(codes, {ChargeOf("CH-1", "CC-1", "1", "0")}, {});
  // A rating port that holds its answer back until the gate is opened, which keeps a run in
  // progress for as long as the test needs.
  class Stalled final : public IChargeRating {
   public:
    base::Task<base::wire::RecordList<RatedLine>> RateLinesAsync(base::wire::NullableText,
                                                                 base::wire::NullableText,
                                                                 base::wire::RecordList<RatingInput>,
                                                                 base::CancellationToken) override {
      // Counted before the wait, so a call is visible while its run is still held.
      ++calls;
      auto waiting = gate.GetTask();
      co_await std::move(waiting);
      // The answer is a null list, and the run is expected to end without an exception.
      co_return nullptr;
    }
    base::TaskCompletionSource<bool> gate;
    int calls = 0;
  };
  auto stalled = std::make_shared<Stalled>();
  // Wired by hand because the fixture's Wire supplies the fixture's own fake rating.
  charges->WireRating([stalled] { return stalled; }, [] { return ChargesTab::RatingContext{}; },
                      [this](base::Task<> task) { work.push_back(std::move(task)); }, [] {},
                      [this] { return dispatcher; }, [this] { return &scene; });
  charges->Tab()->PressHeaderAct("Rate lines");
  charges->Tab()->PressHeaderAct("Rate lines");
  // Checked before the gate opens. The first press has already reached the port without the
  // dispatcher being run, and the second was ignored.
  EXPECT_EQ(stalled->calls, 1);
  stalled->gate.TrySetResult(true);
  // Runs what was started to its end, so no run is left waiting and a late exception would be
  // reported.
  for (auto& task : work) EXPECT_EQ(RunOn(*dispatcher, task), nullptr);
}

}  // namespace
}  // namespace haulvane_editors_test
