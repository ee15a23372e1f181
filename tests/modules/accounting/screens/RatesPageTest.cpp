/*
 * Tests the tariff list with its blade, and the dialog that adds a version or sets an end date,
 * with a fake rate store and a fixed current date. The page only raises requests for a new version
 * or an end date; the tests build the dialog separately. The dialog hands its submit task to a
 * callback, and the test runs that task before looking at the result. A success raises Saved,
 * while a refusal opens the error bar and leaves the dialog ready for another try.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/screens/BladeReading.h"
#include "modules/accounting/screens/MoneyScreenFakes.h"
#include "modules/accounting/screens/pricing/RatesPage.h"
#include "modules/accounting/screens/pricing/TariffVersionDialog.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/FootStrip.h"

namespace accounting_screens_test {
namespace {

using tirsane::gfx::Rect;
using Facts = std::vector<std::pair<std::string, std::string>>;

// A fixed day keeps the results independent of the clock. Which version is in force, the note's
// text and the dialog's starting date all follow from it.
const base::DateOnly RatesToday(2026, 3, 15);

// An empty end date means the version stays open.
TariffVersion Version(base::DateOnly from, std::optional<base::DateOnly> to, const char* rate,
                      std::string unit) {
  TariffVersion version;
  version.EffectiveFrom = from;
  version.EffectiveTo = to;
  version.Rate = Dec(rate);
  version.Unit = std::move(unit);
  return version;
}

// Without an organization the id and name stay unset, which makes the tariff a general one. With
// "Acme" the id becomes "O-Acme".
Tariff TariffOf(std::string id, std::string code, std::optional<std::string> organization,
                std::vector<TariffVersion> versions) {
  Tariff tariff;
  tariff.Id = std::move(id);
  tariff.Code = std::move(code);
  tariff.Name = "Freight";
  if (organization) {
    tariff.OrganizationId = "O-" + *organization;
    tariff.OrganizationName = organization;
  }
  tariff.Versions = ListOf(std::move(versions));
  return tariff;
}

// Versions from 1 Jan 2026 (open) and 1 Jan 2025 to 31 Dec 2025, listed oldest first.
Tariff TwoYears() {
  // The first version ends the day before the second starts, so on 15 Mar 2026 just the 455 one
  // applies. Listing the oldest first means a blade showing the newest first must have sorted
  // them.
  return TariffOf("T-1", "FRT-001-STD", std::nullopt,
                  {Version(base::DateOnly(2025, 1, 1), base::DateOnly(2025, 12, 31), "410", "move"),
                   Version(base::DateOnly(2026, 1, 1), std::nullopt, "455", "move")});
}

class RatesPageTest : public ::testing::Test {
 protected:
  std::shared_ptr<RatesPage> Page() {
    auto page = std::make_shared<RatesPage>(rates, RatesToday);
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 760));
    return page;
  }
  std::shared_ptr<TariffVersionDialog> Dialog(bool newVersion, const Tariff& tariff) {
    // The dialog passes its submit task here instead of running it to the end, so tasks.at(0)
    // belongs to the first accepted confirm. A confirm that is ignored adds no entry.
    auto track = [this](base::Task<> task) { tasks.push_back(std::move(task)); };
    auto dialog = newVersion ? TariffVersionDialog::NewVersion(rates, tariff, RatesToday, track)
                             : TariffVersionDialog::EndDate(rates, tariff, RatesToday, track);
    dialog->SetDispatcher(dispatcher);
    // The handler dereferences the id, so a tariff answered as saved needs to have one.
    saved.push_back(dialog->Saved.SubscribeScoped([this](const Tariff& t) { savedIds.push_back(*t.Id); }));
    return dialog;
  }
  std::exception_ptr Run(const base::Task<>& task) { return RunOn(*dispatcher, task); }
  void Select(RatesPage& page, std::size_t index) {
    // at() throws for a row that does not exist, where plain indexing would be undefined.
    page.List()->SetSelectedItem(page.List()->Items().at(index));
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeRates> rates = std::make_shared<FakeRates>();
  std::vector<base::Task<>> tasks;
  std::vector<std::string> savedIds;
  std::vector<base::EventSubscription> saved;
};

TEST_F(RatesPageTest, TheBladeListsTheVersionsNewestFirstAndWhyTheRateApplies) {
  rates->tariffs = {TwoYears()};
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->List()->Columns()[3]->ValueSelector(page->List()->Items()[0]), "455.00/move");
  EXPECT_EQ(page->List()->Columns()[2]->ValueSelector(page->List()->Items()[0]), "Standard");
  EXPECT_EQ(page->Foot()->Text(), "1 tariff \u00B7 1 general \u00B7 0 for one organization");
  Select(*page, 0);
  BladeReading blade(*page->Frame());
  EXPECT_EQ(blade.badge, "");
  EXPECT_EQ(blade.facts, (Facts{{"Name", "Freight"},
                                {"Applies to", "Standard tariff"},
                                {"In force", "455.00 per move"},
                                {"From 1 Jan 2026", "455.00/move"},
                                {"From 1 Jan 2025", "410.00/move to 31 Dec 2025"}}));
  EXPECT_EQ(blade.noticeTitle, "Why this rate");
  // The expected text is computed from the tariff for the same day, so this checks that the page
  // passes its own date on, not the wording.
  EXPECT_EQ(blade.noticeText, TwoYears().Provenance(RatesToday));
  EXPECT_EQ(blade.actions[1], (BladeReading::Action{"endDate", "End-date", true, ""}));
}

TEST_F(RatesPageTest, OnlyAFutureVersionMeansNoRateYet) {
  // The single version starts on 1 Jun 2026, after the fixed day, so the tariff exists but has no
  // rate in force: a dash in the cell and a badge on the blade.
  const Tariff future = TariffOf("T-2", "WAI-002-HR", "Acme",
                                 {Version(base::DateOnly(2026, 6, 1), std::nullopt, "95", "hour")});
  rates->tariffs = {future};
  auto page = Page();
  std::vector<std::string> requests;
  auto a =
      page->NewVersionRequested.SubscribeScoped([&](const Tariff& t) { requests.push_back("new " + *t.Id); });
  auto b =
      page->EndDateRequested.SubscribeScoped([&](const Tariff& t) { requests.push_back("end " + *t.Id); });
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(RatesPage::RateCell(future, RatesToday), "\u2014");
  Select(*page, 0);
  BladeReading blade(*page->Frame());
  EXPECT_EQ(blade.badge, "No rate");
  EXPECT_EQ(blade.facts[1].second, "Acme");
  EXPECT_EQ(blade.facts[2], (std::pair<std::string, std::string>{"In force", "none"}));
  EXPECT_FALSE(blade.actions[1].Enabled);
  page->Frame()->ActionInvoked.Invoke("newVersion");
  // End-date is disabled, but the event is raised on the frame itself, so the page still passes
  // the request on. The enabled flag governs the button alone.
  page->Frame()->ActionInvoked.Invoke("endDate");
  EXPECT_EQ(requests, (std::vector<std::string>{"new T-2", "end T-2"}));
  auto dialog = Dialog(true, future);
  EXPECT_EQ(dialog->Title(), "New version \u00B7 WAI-002-HR");
  // The unit is taken over from the existing version although that one is not in force yet. The
  // rate starts empty and has to be typed.
  EXPECT_EQ(dialog->Fields()->Unit()->Text(), "hour");
  EXPECT_EQ(dialog->Fields()->Rate()->Text(), "");
  EXPECT_EQ(dialog->Fields()->PickedDate(), RatesToday);
}

TEST_F(RatesPageTest, ARefreshKeepsTheTariffSelectedByIdNotByCode) {
  // Both tariffs share one code, so matching by code after the refresh would land on T-1. T-9 also
  // has no versions, which the page has to cope with.
  rates->tariffs = {TwoYears(), TariffOf("T-9", "FRT-001-STD", "Acme", {})};
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  Select(*page, 1);
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  EXPECT_EQ(page->Selected()->Id, "T-9");
  EXPECT_EQ(page->Foot()->Text(), "2 tariffs \u00B7 1 general \u00B7 1 for one organization");
}

TEST_F(RatesPageTest, TheEndDateNoteFollowsThePickedDate) {
  auto dialog = Dialog(false, TwoYears());
  EXPECT_EQ(dialog->Title(), "End date \u00B7 FRT-001-STD");
  auto body = dialog->Fields();
  // No scene is present to lay the body out, so the test places it and calls Layout itself, and
  // again after the date changes.
  tirsane::UiElement::Place(*body, Rect::FromXYWH(0, 0, 408, 200));
  body->Layout();
  EXPECT_TRUE(body->Note()->IsVisible());
  EXPECT_EQ(body->Note()->Text(),
            "The rate stops applying after 15 Mar 2026; documents dated later have no rate.");
  // With no date picked there is nothing to announce, so the note is hidden and its text emptied.
  body->Date()->SetSelectedDate(std::nullopt);
  body->Layout();
  EXPECT_FALSE(body->Note()->IsVisible());
  EXPECT_EQ(body->Note()->Text(), "");
  EXPECT_EQ(body->PreferredHeight(), 66 + 50);
  dialog->Confirm();
  ASSERT_EQ(Run(tasks.at(0)), nullptr);
  EXPECT_EQ(rates->calls, std::vector<std::string>{"end T-1"});
  // Confirming without a date is allowed and sends an empty end date on to the store.
  EXPECT_EQ(rates->sent[0].first, std::nullopt);
}

TEST_F(RatesPageTest, ARefusedVersionOpensTheErrorBarAndTheDialogGrows) {
  rates->tariffs = {TwoYears()};
  rates->refusal = "A version cannot start before the one in force.";
  auto dialog = Dialog(true, TwoYears());
  dialog->Fields()->Rate()->SetText("470.00");
  auto body = dialog->Fields();
  // Measured while the error bar is closed, as the base for the growth. At 3 * 66 it is 198; the
  // opened bar adds its own height and a gap of 14.
  const float before = body->PreferredHeight();
  EXPECT_EQ(before, 3 * 66);
  EXPECT_FALSE(body->ErrorBar()->IsOpen());
  EXPECT_FALSE(body->ErrorBar()->IsClosable());
  dialog->ConfirmButton()->Clicked.Invoke();
  ASSERT_EQ(Run(tasks.at(0)), nullptr);
  EXPECT_TRUE(body->ErrorBar()->IsOpen());
  EXPECT_EQ(body->ErrorBar()->Title(), "That will not do");
  EXPECT_EQ(body->ErrorBar()->Message(), *rates->refusal);
  EXPECT_EQ(body->PreferredHeight(), before + body->ErrorHeight() + 14);
  EXPECT_GT(body->ErrorHeight(), 0);
  EXPECT_TRUE(savedIds.empty());
  // Just the rate was typed; "move" came from the tariff's existing version.
  EXPECT_EQ(rates->sent[0].second, "470.00 move");

  // The same dialog is confirmed again after the refusal. The retry is a second task, hence
  // tasks.at(1), and its success closes the bar and raises the one Saved event.
  rates->refusal.reset();
  dialog->Confirm();
  ASSERT_EQ(Run(tasks.at(1)), nullptr);
  EXPECT_FALSE(body->ErrorBar()->IsOpen());
  EXPECT_EQ(savedIds, std::vector<std::string>{"T-1"});
}

TEST_F(RatesPageTest, TwoQuickConfirmsAddOneVersion) {
  // The store holds its answer, so the second confirm meets a submit that is still running and is
  // dropped.
  rates->held = true;
  auto dialog = Dialog(true, TwoYears());
  dialog->Confirm();
  dialog->Confirm();
  EXPECT_EQ(rates->calls.size(), 1u);
  EXPECT_TRUE(dialog->IsSubmitting());
  rates->heldSubmits.front().SetResult(RateOutcome{.Saved = TwoYears(), .Refusal = std::nullopt});
  ASSERT_EQ(Run(tasks.at(0)), nullptr);
  // The flag falls once the answer is in, so it covers just the time of the running submit.
  EXPECT_FALSE(dialog->IsSubmitting());
  EXPECT_EQ(savedIds.size(), 1u);
}

TEST_F(RatesPageTest, DrawsTheRatesAndTheRefusedVersion) {
  // The rows cover four cases on the fixed day: a general tariff in force, one in force for an
  // organization, one that has not started, and one that ended on 28 Feb 2026.
  rates->tariffs = {
      TwoYears(),
      TariffOf("T-2", "WAI-002-HR", "Acme Freight",
               {Version(base::DateOnly(2025, 4, 1), std::nullopt, "95", "hour")}),
      TariffOf("T-3", "DET-010-DAY", std::nullopt,
               {Version(base::DateOnly(2026, 6, 1), std::nullopt, "120", "day")}),
      TariffOf("T-4", "FSC-003-PCT", "Birch Ports",
               {Version(base::DateOnly(2024, 1, 1), base::DateOnly(2026, 2, 28), "12.5", "percent")})};
  auto page = Page();
  ASSERT_EQ(Run(page->RequeryAsync()), nullptr);
  Select(*page, 0);
  SavePage(page, "accounting-rates.png");
  rates->refusal = "A version cannot start before the one in force: pick a date after 1 Jan 2026.";
  auto dialog = Dialog(true, rates->tariffs[0]);
  tirsane::UiScene scene;
  auto host = std::make_shared<tirsane::Panel>();
  scene.SetRoot(host);
  tirsane::UiElement::Place(*host, Rect::FromXYWH(0, 0, 900, 600));
  scene.ShowDialog(dialog);
  dialog->Fields()->Rate()->SetText("470.00");
  dialog->Confirm();
  // The refusal has to arrive before the frames are rendered, or the picture would show the dialog
  // without its error bar.
  ASSERT_EQ(Run(tasks.at(0)), nullptr);
  auto surface = tirsane::gfx::Surface::Create(900, 600);
  for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/accounting-tariff-version.png");
  EXPECT_TRUE(dialog->Fields()->ErrorBar()->IsOpen());
}

}  // namespace
}  // namespace accounting_screens_test
