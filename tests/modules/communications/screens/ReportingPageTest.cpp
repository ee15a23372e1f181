/*
 * Checks how the reporting page turns a report into table cells, chart series, counts and a foot,
 * and how it behaves before any report has arrived. Reports go in through Show, and a change of
 * period comes out as an event for the caller to answer with another Show. Cell texts and sort
 * order are tested through the table's own columns, without rendering; one test draws the unread
 * page to an image.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "modules/communications/screens/FrameTexts.h"
#include "modules/communications/screens/ReportingPage.h"
#include "tirsane/charts/BarChart.h"
#include "tirsane/charts/ChartSeries.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace communications_test {
namespace {

using modules::communications::ModuleReport;
using modules::communications::Report;
using modules::communications::ReportingPage;
using modules::communications::ReportPeriod;

// Reads a row through each column's own value selector, in column order. A selector that yields no
// value becomes "(none)", which keeps a missing text apart from the dash that a column prints on
// purpose.
std::vector<std::string> Cells(const ReportingPage& page, std::size_t row) {
  std::vector<std::string> cells;
  for (const auto& column : page.Table()->Columns())
    cells.push_back(column->ValueSelector(page.Table()->Items()[row]).value_or("(none)"));
  return cells;
}

TEST(ReportingPageTest, EmptyMonthAtFirst) {
  MarkupInstalled catalogue;
  ReportingPage page;
  FrameTexts texts(page);
  EXPECT_EQ(page.PeriodSwitch()->SelectedIndex(), 1);
  EXPECT_EQ(page.PeriodSwitch()->Items(),
            (std::vector<std::string>{"This week", "This month", "This quarter"}));
  EXPECT_EQ(texts.Title(), "Reporting");
  // No report was read yet (or every read failed): no figure stands as if one had been, and the page does
  // not say that nothing was accepted.
  EXPECT_EQ(texts.Counts(), "");
  EXPECT_EQ(page.Foot()->Text(), "");
  // The sentence is prepared for the starting period but kept hidden until a report backs it up.
  EXPECT_EQ(page.EmptyText()->Text(), "Nothing was accepted this month.");
  EXPECT_FALSE(page.EmptyText()->IsVisible());
  EXPECT_FALSE(page.Table()->IsVisible());
  {
    // A second page is made for drawing, because the scene needs shared ownership of its root and
    // the page above lives on the stack.
    auto shown = std::make_shared<ReportingPage>();
    tirsane::UiScene scene;
    scene.SetRoot(shown);
    tirsane::UiElement::Place(*shown, tirsane::gfx::Rect::FromXYWH(0, 0, 1231, 820));
    auto surface = tirsane::gfx::Surface::Create(1231, 820);
    // Two frames are drawn, the first advancing time by half a second and the second by nothing,
    // before the picture is saved to the test output directory.
    for (float elapsed : {0.5f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
    surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/communications-reporting-unread.png");
  }

  // An empty report differs from no report: now the page may say that nothing was accepted, and
  // the foot counts 0 modules.
  page.Show(Report{.Period = ReportPeriod::Month});
  EXPECT_EQ(texts.Counts(), "this month \u00b7 nothing accepted");
  EXPECT_EQ(page.Foot()->Text(), "0 modules sent in this period");
}

TEST(ReportingPageTest, RowsChartAndTexts) {
  MarkupInstalled catalogue;
  ReportingPage page;
  page.Show(Report{
      .Period = ReportPeriod::Week,
      .Modules = base::wire::MakeList<ModuleReport>(
          {{"haulvane", 16, 12, 4, 0, base::TimeSpan::FromSeconds(1.5)}, {"accounting", 0, 0, 0, 0}})});
  EXPECT_EQ(page.Foot()->Text(), "2 modules sent in this period");
  EXPECT_TRUE(page.Table()->IsVisible());
  EXPECT_FALSE(page.EmptyText()->IsVisible());
  // The rate is bounced over accepted, 4 / 16 = 25.00%, and the median of 1.5 seconds is printed
  // in milliseconds. The second module accepted nothing and has no median, so both cells show a
  // dash in place of a division by zero or a false 0.
  EXPECT_EQ(Cells(page, 0), (std::vector<std::string>{"haulvane", "16", "12", "4", "25.00%", "1,500 ms"}));
  EXPECT_EQ(Cells(page, 1), (std::vector<std::string>{"accounting", "0", "0", "0", "\u2014", "\u2014"}));
  ASSERT_EQ(page.Chart()->Series().size(), 2u);
  EXPECT_EQ(page.Chart()->Series()[0]->Name(), "Accepted");
  EXPECT_EQ(page.Chart()->Series()[1]->Name(), "Bounced");
  EXPECT_EQ(page.Chart()->Series()[1]->Points()[0].Y, 4);
  EXPECT_EQ(page.Chart()->Series()[1]->Points()[0].Label, "haulvane");

  page.Show(Report{.Period = ReportPeriod::Week,
                   .Modules = base::wire::MakeList<ModuleReport>({{"haulvane", 1, 1, 0, 0}})});
  // A single module takes the singular form.
  EXPECT_EQ(page.Foot()->Text(), "1 module sent in this period");

  // The five number columns sort by their numbers, rows without one first.
  const tirsane::Item small = ModuleReport{"a", 9, 0, 0, 0, base::TimeSpan::FromMilliseconds(5)},
                      large = ModuleReport{"b", 10, 0, 1, 0}, none = ModuleReport{"c", 0, 0, 0, 0};
  const auto& columns = page.Table()->Columns();
  // 9 against 10 tells numeric order from text order, in which "10" would come before "9".
  EXPECT_LT(columns[1]->Comparer(small, large), 0);
  // A module with nothing accepted has no rate and sorts before one whose rate is 0%. The next
  // check compares 0 of 9 with 1 of 10, or 0% with 10%.
  EXPECT_LT(columns[4]->Comparer(none, small), 0);
  EXPECT_LT(columns[4]->Comparer(small, large), 0);
  EXPECT_LT(columns[5]->Comparer(none, small), 0) << "no median latency sorts first";
}

TEST(ReportingPageTest, PeriodSwitchAndRefusals) {
  MarkupInstalled catalogue;
  ReportingPage page;
  std::vector<ReportPeriod> asked;
  auto subscription = page.PeriodChanged.SubscribeScoped([&](ReportPeriod p) { asked.push_back(p); });
  page.PeriodSwitch()->SetSelectedIndex(2);
  EXPECT_EQ(asked, std::vector<ReportPeriod>{ReportPeriod::Quarter});
  // The switch has just asked for the quarter; the report is supplied here, as the page's caller
  // would do.
  page.Show(Report{.Period = ReportPeriod::Quarter});
  EXPECT_EQ(page.EmptyText()->Text(), "Nothing was accepted this quarter.");
  // A missing report is refused with an exception naming the parameter. FAIL is reached just when
  // Show returns normally, and it ends the test there.
  try {
    page.Show(std::nullopt);
    FAIL() << "a missing report was shown";
  } catch (const base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "report");
  }
  // The refusal happens before anything is replaced, so the quarter's report is still the one
  // shown.
  EXPECT_EQ(page.Shown().Period, ReportPeriod::Quarter);
}

}  // namespace
}  // namespace communications_test
