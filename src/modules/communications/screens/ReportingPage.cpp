/*
 * Builds the reporting page once in the constructor and refills it on each report. Show accepts a
 * report from outside, marks the page as answered and hands it to Present, which rewrites the
 * header, foot text, table rows, chart series and empty-state sentence from it. The constructor
 * calls Present too, with a report that holds only a period, so the page is in a consistent state
 * before the first Show. The period switch only raises PeriodChanged; the figures stay as they are
 * until the owner calls Show again.
 */
#include "modules/communications/screens/ReportingPage.h"

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/communications/screens/MessageTexts.h"
#include "modules/communications/screens/RowColumns.h"
#include "tirsane/charts/BarChart.h"
#include "tirsane/charts/ChartSeries.h"
#include "tirsane/controls/Card.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/FootStrip.h"

namespace modules::communications {

using tirsane::GridLength;
using tirsane::GridUnitType;
using tirsane::gfx::TextAlign;

namespace {

constexpr const char* Dash = "\u2014";

GridLength Auto() {
  return GridLength{0, GridUnitType::Auto};
}

std::shared_ptr<tirsane::TextBlock> Note(const char* text) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetFontSize(12.5f);
  block->SetText(text);
  return block;
}

// Wraps a count in the optional that RowColumns::ByNumber expects. It always holds a value, so a
// count of 0 sorts as the number 0 and not as a row without one.
std::optional<double> Count(std::int32_t value) {
  return static_cast<double>(value);
}

}  // namespace

std::shared_ptr<tirsane::Label> ReportingPage::SectionLabel(std::string text) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetText(std::move(text));
  label->SetFontSize(11);
  label->SetBold(true);
  label->SetAutoSize(true);
  return label;
}

// The title row takes its own height and the content gets all the rest of the card, 8 below it.
std::shared_ptr<tirsane::Card> ReportingPage::ChartCard(std::string title,
                                                        std::shared_ptr<tirsane::UiElement> content) {
  auto grid = std::make_shared<tirsane::Grid>();
  grid->SetColumns({GridLength::Star(1)});
  grid->SetRows({Auto(), GridLength::Star(1)});
  grid->SetColumnSpacing(0);
  grid->SetRowSpacing(8);
  grid->Add(SectionLabel(std::move(title)), 0, 0);
  grid->Add(std::move(content), 1, 0);
  auto card = std::make_shared<tirsane::Card>();
  card->AddChild(grid);
  return card;
}

std::shared_ptr<tirsane::DataGridColumn> ReportingPage::Column(std::string id, std::string header,
                                                               GridLength width, RowSelector selector,
                                                               TextAlign align) {
  auto column = RowColumns::Of<ModuleReport>(std::move(id), std::move(header), width, std::move(selector));
  column->TextAlign = align;
  return column;
}

ReportingPage::ReportingPage()
    : period_(std::make_shared<tirsane::SegmentedControl>()),
      chart_(std::make_shared<tirsane::charts::BarChart>()),
      table_(std::make_shared<tirsane::DataGrid>()),
      empty_(std::make_shared<tirsane::TextBlock>()),
      foot_(std::make_shared<tirsane::FootStrip>()) {
  // The position of each item is cast straight to ReportPeriod when the selection changes, so the
  // order here has to follow the numeric values of the enum.
  for (ReportPeriod p : {ReportPeriod::Week, ReportPeriod::Month, ReportPeriod::Quarter})
    period_->Items().push_back(Report::Label(p));
  // Index 1 is the second item pushed above, Month.
  period_->SetSelectedIndex(1);

  auto band = std::make_shared<tirsane::Grid>();
  band->SetRows({GridLength::Star(1)});
  band->SetColumns({GridLength::Star(1), RowColumns::Pixels(300)});
  band->SetColumnSpacing(8);
  band->SetRowSpacing(0);
  band->SetPaddingHorizontal(16);
  band->Add(period_, 0, 1);

  chart_->SetShowLegend(true);
  chart_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 180));
  auto chartRow = std::make_shared<tirsane::Grid>();
  chartRow->SetRows({GridLength::Star(1)});
  chartRow->SetColumns({GridLength::Star(1), RowColumns::Pixels(320)});
  chartRow->SetColumnSpacing(12);
  chartRow->SetRowSpacing(0);
  chartRow->Add(ChartCard("Accepted and bounced by module", chart_), 0, 0);
  chartRow->Add(
      ChartCard("Where the failures come from",
                Note("Failure reasons are not classified yet. The message log's Failed filter lists "
                     "every failed message.")),
      0, 1);

  const auto right = TextAlign::Right;
  table_->Columns().push_back(Column(
      "module", "Module", RowColumns::Pixels(160), [](const ModuleReport& r) { return r.Module; },
      TextAlign::Left));
  // The three count columns differ only in id, header and the field they read, so a pointer to
  // member stands for the field and one loop builds them all.
  const struct {
    const char* Id;
    const char* Header;
    std::int32_t ModuleReport::*Member;
  } counts[] = {{"accepted", "Accepted", &ModuleReport::Accepted},
                {"delivered", "Delivered", &ModuleReport::Delivered},
                {"bounced", "Bounced", &ModuleReport::Bounced}};
  for (const auto& count : counts) {
    // The lambdas outlive this loop and the array, so they capture the member pointer by value and
    // not the loop's reference.
    auto member = count.Member;
    auto column = Column(
        count.Id, count.Header, GridLength::Star(1),
        [member](const ModuleReport& r) { return base::Format(r.*member, "N0"); }, right);
    // The cells hold formatted text, and by text 1000 would come before 200. The comparer reads
    // the number from the row instead.
    column->Comparer =
        RowColumns::ByNumber<ModuleReport>([member](const ModuleReport& r) { return Count(r.*member); });
    table_->Columns().push_back(column);
  }
  auto rate = Column(
      "rate", "Bounce rate", GridLength::Star(1),
      [](const ModuleReport& r) {
        // The rate is a fraction and may be absent: 0.0125 shows as "1.25%", and a row without a
        // rate shows the dash.
        const auto rate = r.BounceRate();
        return rate ? base::Format(*rate * 100, "0.00") + "%" : std::string(Dash);
      },
      right);
  // Compares the raw fraction, so two rates that round to the same text still sort by their real
  // difference.
  rate->Comparer = RowColumns::ByNumber<ModuleReport>([](const ModuleReport& r) { return r.BounceRate(); });
  table_->Columns().push_back(rate);
  auto median = Column(
      "median", "Median latency", GridLength::Star(1),
      [](const ModuleReport& r) {
        return r.MedianLatency ? MessageTexts::Milliseconds(*r.MedianLatency) : std::string(Dash);
      },
      right);
  // The return type is spelled out because the two returns, nullopt and a double, would not deduce
  // to one type.
  median->Comparer = RowColumns::ByNumber<ModuleReport>([](const ModuleReport& r) -> std::optional<double> {
    if (!r.MedianLatency) return std::nullopt;
    return r.MedianLatency->TotalMilliseconds();
  });
  table_->Columns().push_back(median);
  table_->SetWidthUnit(tirsane::SizeUnit::Percent);
  table_->SetHeightUnit(tirsane::SizeUnit::Percent);
  table_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 100, 100));
  empty_->SetFontSize(12.5f);
  empty_->SetIsVisible(false);
  auto tableCell = std::make_shared<tirsane::Grid>();
  tableCell->SetColumnSpacing(0);
  tableCell->SetRowSpacing(0);
  // Table and empty-state text share one cell. Present decides which of them is visible, and never
  // shows both.
  tableCell->Add(table_, 0, 0);
  tableCell->Add(empty_, 0, 0);

  auto body = std::make_shared<tirsane::Grid>();
  body->SetColumns({GridLength::Star(1)});
  // Chart row 260 high, label and closing note at their own height; the table row takes what is
  // left, so it is the part that grows and shrinks with the page.
  body->SetRows({RowColumns::Pixels(260), Auto(), GridLength::Star(1), Auto()});
  body->SetColumnSpacing(0);
  body->SetRowSpacing(12);
  body->SetPaddingHorizontal(16);
  body->Add(chartRow, 0, 0);
  body->Add(SectionLabel("By module"), 1, 0);
  body->Add(tableCell, 2, 0);
  body->Add(
      Note("Bounce rate is bounced over accepted for the period, not over attempted. A module that queues "
           "a bad address twice appears twice."),
      3, 0);

  foot_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 34));
  // The foot strip is tied to the table here, while its text is set by Present.
  foot_->SetGrid(table_);

  Mount(body, foot_, band);
  Frame()->HidePrimary();
  Frame()->Frame()->CollapseUnfilled();

  // Attached after the first index, so building the page raises nothing.
  period_->SelectionChanged.Subscribe(
      [this](int index) { PeriodChanged.Invoke(static_cast<ReportPeriod>(index)); });
  // answered_ is still false here, so header subhead, foot text and empty-state sentence all stay
  // blank. The report takes its period from the switch, and max turns a negative index into 0
  // before the cast.
  Present(Report{.Period = static_cast<ReportPeriod>(std::max(0, period_->SelectedIndex()))});
}

ReportingPage::~ReportingPage() = default;

void ReportingPage::Show(std::optional<Report> report) {
  CheckDrawThread();
  // Checked before anything is changed, so a throw leaves both answered_ and the shown report as
  // they were.
  if (!report) throw base::ArgumentNullException("report");
  // Set before Present, which reads it to decide whether figures and the empty-state sentence may
  // appear. It is never reset, so later reports count as answered too.
  answered_ = true;
  Present(std::move(*report));
}

void ReportingPage::Present(Report report) {
  // Stored first because everything below reads report_, and rows refers into it rather than to a
  // copy.
  report_ = std::move(report);
  // The page's own empty report is no figure: until the install answered, none stands.
  Frame()->ShowHeader("Reporting", answered_ ? report_.Subhead() : std::string(), "");

  // A named empty list for a report without modules: rows is a reference, so what it refers to
  // must live until the end of the method.
  const std::vector<ModuleReport> none;
  const std::vector<ModuleReport>& rows = report_.Modules ? *report_.Modules : none;
  // Only exactly one row drops the plural: 1 gives "1 module sent in this period", 0 gives "0
  // modules sent in this period".
  foot_->SetText(answered_ ? base::Format(static_cast<std::int32_t>(rows.size()), "N0") + " module" +
                                 (rows.size() == 1 ? "" : "s") + " sent in this period"
                           : std::string());

  // The rows are replaced as a whole, then the grid is refreshed once after the last one is in.
  table_->Items().clear();
  for (const ModuleReport& row : rows) table_->Items().emplace_back(row);
  table_->Refresh();

  chart_->Series().clear();
  auto accepted = std::make_shared<tirsane::charts::ChartSeries>();
  accepted->SetName("Accepted");
  auto bounced = std::make_shared<tirsane::charts::ChartSeries>();
  bounced->SetName("Bounced");
  // Both series get one point per row in the same order, so the accepted and bounced points at one
  // position belong to the same module. The module name travels as the point's label.
  for (const ModuleReport& row : rows) {
    accepted->Points().push_back(
        tirsane::charts::ChartPoint{0, static_cast<double>(row.Accepted), row.Module});
    bounced->Points().push_back(tirsane::charts::ChartPoint{0, static_cast<double>(row.Bounced), row.Module});
  }
  chart_->Series().push_back(accepted);
  chart_->Series().push_back(bounced);
  chart_->SetEntranceClock(0);

  // The label is lowercased because it continues a sentence here, while the switch shows it as it
  // is.
  empty_->SetText("Nothing was accepted " + base::ToLowerInvariant(Report::Label(report_.Period)) + ".");
  // Saying nothing was accepted needs a report from the install: the page's own empty one says nothing.
  empty_->SetIsVisible(rows.empty() && answered_);
  // With no rows the table hides even before an answer, so an unanswered page shows neither table
  // nor sentence.
  table_->SetIsVisible(!rows.empty());
}

}  // namespace modules::communications
