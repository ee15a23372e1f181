/*
 * Checks the financial reports page: which query its filters lead to, how report lines become
 * rows, and what drilling and exporting do. Filter tests change the controls, run RequeryAsync on
 * the dispatcher and read the last call recorded by the fake port. Row, export and layout tests
 * skip the port and pass the sample report straight to Show. The row numbers used in the
 * assertions depend on the order in which that sample is built.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "modules/accounting/screens/BookFakes.h"
#include "modules/accounting/screens/books/ReportsPage.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/ToggleButton.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace accounting_screens_test {
namespace {

using tirsane::gfx::Rect;

// A line without an account code stands for a heading or a computed figure. The total flag is
// separate from the code, so a total can carry an account as well.
ReportLine ReportRow(std::string label, const char* amount, int depth,
                     std::optional<std::string> code = std::nullopt, bool total = false) {
  return ReportLine{.Label = std::move(label),
                    .Amount = Money(amount),
                    .AccountCode = std::move(code),
                    .Depth = depth,
                    .IsTotal = total};
}

// Row order matters to the tests: 0 is the income heading, 1 to 4 are income accounts, 5 their
// total, 6 the expense heading, 7 to 9 expense accounts, 10 their total and 11 the net. The
// figures add up: 4 * 3120.50 = 12482.00, less 3 * 810.00 leaves 10052.00.
Report TwelveLines() {
  std::vector<ReportLine> lines = {ReportRow("Income", "0", 0)};
  for (int i = 0; i < 4; ++i)
    lines.push_back(ReportRow("Haulage " + std::to_string(i + 1), "3120.50", 1, "40" + std::to_string(i)));
  lines.push_back(ReportRow("Total income", "12482.00", 1, std::nullopt, true));
  lines.push_back(ReportRow("Expenses", "0", 0));
  for (int i = 0; i < 3; ++i)
    lines.push_back(ReportRow("Fuel " + std::to_string(i + 1), "-810.00", 2, "60" + std::to_string(i)));
  // This total has an account code on purpose for the drill test: the total flag must win, and the
  // row must stay disabled.
  lines.push_back(ReportRow("Total expenses", "-2430.00", 1, "699", true));
  lines.push_back(ReportRow("Net income", "10052.00", 0, std::nullopt, true));
  // The one comparative line would make a thirteenth row if the page showed it, which is what the
  // row count of 12 rules out.
  return Report{.Statement = ReportStatement::ProfitAndLoss,
                .Period = "Mar 2025",
                .Basis = ReportBasis::Accrual,
                .From = base::DateOnly(2025, 3, 1),
                .To = base::DateOnly(2025, 3, 31),
                .Lines = ListOf(std::move(lines)),
                .Comparative = ListOf<ReportLine>({ReportRow("Prior income", "1", 0)})};
}

// The labels are passed newest first. The page takes the entry after the chosen one as the prior
// period, so the last entry has none.
base::wire::RecordList<AccountingPeriod> Periods(std::vector<const char*> labels) {
  std::vector<AccountingPeriod> list;
  for (const char* label : labels) list.push_back({.Label = label});
  return ListOf(std::move(list));
}

// Unlike a page whose tasks start from clicks, this one is queried by the tests themselves, so the
// fixture keeps no task list.
class ReportsPageTest : public ::testing::Test {
 protected:
  std::shared_ptr<ReportsPage> Page() {
    auto page = std::make_shared<ReportsPage>(reports, host);
    page->SetDispatcher(dispatcher);
    tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1200, 760));
    return page;
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<FakeReports> reports = std::make_shared<FakeReports>();
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
};

// Compare is sent to the port when it is checked and the statement and period both allow it. The
// FilterChanged count rises to 5: one for Compare, two for the statement changes, and one each for
// period and basis.
TEST_F(ReportsPageTest, CompareIsOfferedOnlyWithAPeriodToCompareWith) {
  reports->answer = TwelveLines();
  auto page = Page();
  int changes = 0;
  auto counting = page->FilterChanged.SubscribeScoped([&] { ++changes; });
  page->SetPeriods(Periods({"Mar 2025", "Feb 2025", "Jan 2025"}));
  EXPECT_EQ(changes, 0);
  // The newest period is selected after the fill, and Feb 2025 follows it in the list, so there is
  // something to compare with.
  page->Compare()->OnClick();
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_TRUE(reports->calls.back().Comparative);
  EXPECT_TRUE(page->Compare()->IsEnabled());
  EXPECT_EQ(page->Rows().size(), 12u);  // the comparative lines are asked for, not shown

  // Index 2 is the trial balance. The check mark stays on while the button is disabled and the
  // request leaves the comparison out, so the user's choice is not lost.
  page->Statements()->SetSelectedIndex(2);
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(reports->calls.back().Statement, ReportStatement::TrialBalance);
  EXPECT_FALSE(reports->calls.back().Comparative);
  EXPECT_FALSE(page->Compare()->IsEnabled());
  EXPECT_EQ(page->Compare()->Tooltip(),
            "A trial balance is a point in time \u2014 there is no period to compare it with.");
  EXPECT_TRUE(page->Compare()->IsChecked());

  page->Statements()->SetSelectedIndex(0);
  // Index 2 is Jan 2025, the last in the list. The button is disabled again, this time with the
  // tooltip for a missing prior period.
  page->PeriodPicker()->SetSelectedIndex(2);
  page->Basis()->SetSelectedIndex(1);
  EXPECT_FALSE(page->HasPriorPeriod());
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(reports->calls.back().Period, "Jan 2025");
  EXPECT_EQ(reports->calls.back().Basis, ReportBasis::Cash);
  EXPECT_FALSE(reports->calls.back().Comparative);
  EXPECT_FALSE(page->Compare()->IsEnabled());
  EXPECT_EQ(page->Compare()->Tooltip(), "This is the first period in the book.");
  EXPECT_EQ(changes, 5);

  // A refill that keeps the chosen period runs nothing; with no period nothing is asked.
  const auto asked = reports->calls.size();
  // Jan 2025 moves from index 2 to index 1 here, so the selection has to be found again by its
  // label and not by its position.
  page->SetPeriods(Periods({"Feb 2025", "Jan 2025"}));
  EXPECT_EQ(page->PeriodPicker()->SelectedItem(), "Jan 2025");
  page->SetPeriods(Periods({}));
  ASSERT_EQ(RunOn(*dispatcher, page->RequeryAsync()), nullptr);
  EXPECT_EQ(reports->calls.size(), asked);
  EXPECT_EQ(changes, 5);
  EXPECT_THROW(page->SetPeriods(nullptr), base::ArgumentNullException);
}

// Depth 2 gives six leading spaces on screen. A row can be clicked when it has an account code and
// is no total, which rules out the heading at 0 and the total at 10.
TEST_F(ReportsPageTest, LinesAreIndentedAndOnlyAccountLinesDrill) {
  auto page = Page();
  page->Show(TwelveLines(), true);
  const auto& rows = page->Rows();
  EXPECT_EQ(page->BasisLine()->Text(),
            "Profit and loss \u00B7 Mar 2025 \u00B7 Accrual basis \u00B7 1 Mar 2025 to 31 Mar 2025");
  EXPECT_EQ(rows[0]->Text(), "Income  0.00");
  EXPECT_EQ(rows[7]->Text(), "      Fuel 1  -810.00");
  EXPECT_FALSE(rows[0]->IsEnabled());   // a heading
  EXPECT_FALSE(rows[10]->IsEnabled());  // a total, even with an account
  EXPECT_TRUE(rows[7]->IsEnabled());
  std::vector<std::string> drilled;
  auto drilling =
      page->DrillRequested.SubscribeScoped([&](const std::string& code) { drilled.push_back(code); });
  // One click does two things: it raises the event with the code of the row, 600, and posts a
  // notice with severity 2.
  rows[7]->Clicked.Invoke();
  EXPECT_EQ(drilled, (std::vector<std::string>{"600"}));
  ASSERT_EQ(host->notices.size(), 1u);
  EXPECT_EQ(host->notices[0].Text,
            "The journal cannot yet be opened for one account over a date range \u2014 that query is an open "
            "item in the "
            "design.");
  EXPECT_EQ(host->notices[0].Severity, 2);
}

// The first two exports must do nothing and stay silent, one for lack of a report and the other
// for lack of a clipboard. A notice there would claim an export that did not take place.
TEST_F(ReportsPageTest, ExportPutsTheRowsOnTheClipboardBeforeSayingSo) {
  auto page = Page();
  tirsane::UiScene scene;
  scene.SetRoot(page);
  page->Export();  // nothing shown yet
  page->Show(TwelveLines(), true);
  page->Export();  // nowhere to put them
  EXPECT_TRUE(host->notices.empty());
  auto clipboard = std::make_shared<FakeClipboard>();
  scene.SetClipboard(clipboard);
  auto surface = tirsane::gfx::Surface::Create(1200, 760);
  scene.Render(surface->Canvas(), 0);
  page->ExportButton()->Clicked.Invoke();
  ASSERT_TRUE(clipboard->text);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Splits the text at line feeds, and the piece after the last one is added below. A trailing
  // line feed in the export would therefore show up as an extra empty line and break the count of
  // 13.
  for (std::size_t end; (end = clipboard->text->find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(clipboard->text->substr(start, end - start));
  lines.push_back(clipboard->text->substr(start));
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], page->BasisLine()->Text());
  EXPECT_EQ(lines[8], "    Fuel 1\t-810.00");
  ASSERT_EQ(host->notices.size(), 1u);
  EXPECT_EQ(host->notices[0].Text, "Exported 13 rows, basis line first.");
  EXPECT_EQ(host->notices[0].Severity, 1);
}

TEST_F(ReportsPageTest, ControlsAndRowsTakeTheirPlacesAndRowsPastTheBottomHide) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Expected places for one page size, with an empty rectangle for a control that must be hidden.
  struct Case {
    Rect bounds;
    int shownRows;
    Rect tabs, picker, basis, compare, exportButton, basisLine, firstRow;
  } cases[] = {
      {Rect::FromXYWH(0, 0, 1200, 760), 12, Rect::FromXYWH(0, 0, 1200, 36), Rect::FromXYWH(16, 44, 150, 28),
       Rect::FromXYWH(174, 44, 180, 28), Rect::FromXYWH(970, 44, 110, 28), Rect::FromXYWH(1088, 44, 96, 28),
       Rect::FromXYWH(16, 88, 860, 0), Rect::FromXYWH(16, 112, 860, 26)},
      // (400 − 16 − 112) / 26 rounds down to 10 rows.
      {Rect::FromXYWH(10, 20, 600, 400), 10, Rect::FromXYWH(10, 20, 600, 36), Rect::FromXYWH(26, 64, 150, 28),
       Rect::FromXYWH(184, 64, 180, 28), Rect::FromXYWH(380, 64, 110, 28), Rect::FromXYWH(498, 64, 96, 28),
       Rect::FromXYWH(26, 108, 568, 0), Rect::FromXYWH(26, 132, 568, 26)},
      {Rect::FromXYWH(0, 0, 1200, 0), 0, {}, {}, {}, {}, {}, {}, {}},
      {Rect::FromXYWH(0, 0, nan, 760), 0, {}, {}, {}, {}, {}, {}, {}},
  };
  // Compare and Export are placed from the right edge: at width 1200, Export starts at 1200 - 16 -
  // 96 = 1088 and Compare at 1088 - 8 - 110 = 970. Rows take the width less 16 on both sides, up
  // to 860, so a 600 wide page gives 568.
  for (const Case& c : cases) {
    auto page = Page();
    page->Show(TwelveLines(), true);
    tirsane::UiElement::Place(*page, c.bounds);
    page->Layout();
    // A hidden control may keep its old bounds, so visibility is checked first and a hidden one
    // counts as an empty rectangle.
    const auto at = [](const tirsane::UiElement& e) { return e.IsVisible() ? e.Bounds() : Rect{}; };
    int shown = 0;
    for (const auto& row : page->Rows()) shown += row->IsVisible() ? 1 : 0;
    EXPECT_EQ(shown, c.shownRows);
    EXPECT_EQ(at(*page->Statements()), c.tabs);
    EXPECT_EQ(at(*page->PeriodPicker()), c.picker);
    EXPECT_EQ(at(*page->Basis()), c.basis);
    EXPECT_EQ(at(*page->Compare()), c.compare);
    EXPECT_EQ(at(*page->ExportButton()), c.exportButton);
    // A text block keeps its slot's origin and width and takes the height of its lines.
    const Rect line = at(*page->BasisLine());
    EXPECT_EQ(Rect::FromXYWH(line.Left, line.Top, line.Width(), 0), c.basisLine);
    EXPECT_EQ(at(*page->Rows()[0]), c.firstRow);
  }
}

// Saves a picture of the page with its period picker filled. The twelfth row ends at 112 + 12 * 26
// = 424, so the last row has to be visible at this height.
TEST_F(ReportsPageTest, DrawsAProfitAndLoss) {
  auto page = Page();
  page->SetPeriods(Periods({"Mar 2025", "Feb 2025"}));
  page->Show(TwelveLines(), true);
  tirsane::UiScene scene;
  scene.SetRoot(page);
  tirsane::UiElement::Place(*page, Rect::FromXYWH(0, 0, 1224, 820));
  auto surface = tirsane::gfx::Surface::Create(1224, 820);
  for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/accounting-reports.png");
  EXPECT_TRUE(page->Rows().back()->IsVisible());
}

}  // namespace
}  // namespace accounting_screens_test
