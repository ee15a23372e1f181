#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "modules/communications/contracts/ModuleReport.h"
#include "modules/communications/screens/FramedPage.h"
#include "modules/communications/services/Report.h"
#include "tirsane/gfx/TextAlign.h"
#include "tirsane/layout/GridLength.h"

namespace tirsane {
namespace charts {
class BarChart;
}
class Card;
class DataGrid;
class DataGridColumn;
class FootStrip;
class Label;
class SegmentedControl;
class TextBlock;
}  // namespace tirsane

namespace modules::communications {

// The "Reporting" destination: the per-module report of a week, month or quarter as a chart of accepted
// and bounced messages and a table, with where to look for failures and how the bounce rate counts.
class ReportingPage : public FramedPage {
 public:
  using RowSelector = std::function<std::string(const ModuleReport&)>;

  ReportingPage();
  ~ReportingPage() override;

  // A null report throws ArgumentNullException naming "report" and keeps the one shown. The empty-state
  // sentence shows only once a report was given: a page whose read failed stays blank.
  void Show(std::optional<Report> report);

  // A card titled with a section label over `content`.
  static std::shared_ptr<tirsane::Card> ChartCard(std::string title,
                                                  std::shared_ptr<tirsane::UiElement> content);
  // Small bold caption sized to its text.
  static std::shared_ptr<tirsane::Label> SectionLabel(std::string text);
  static std::shared_ptr<tirsane::DataGridColumn> Column(std::string id, std::string header,
                                                         tirsane::GridLength width, RowSelector selector,
                                                         tirsane::gfx::TextAlign align);

  const Report& Shown() const { return report_; }
  const std::shared_ptr<tirsane::SegmentedControl>& PeriodSwitch() const { return period_; }
  const std::shared_ptr<tirsane::charts::BarChart>& Chart() const { return chart_; }
  const std::shared_ptr<tirsane::DataGrid>& Table() const { return table_; }
  const std::shared_ptr<tirsane::TextBlock>& EmptyText() const { return empty_; }
  const std::shared_ptr<tirsane::FootStrip>& Foot() const { return foot_; }

  base::Event<ReportPeriod> PeriodChanged;

 private:
  void Present(Report report);

  std::shared_ptr<tirsane::SegmentedControl> period_;
  std::shared_ptr<tirsane::charts::BarChart> chart_;
  std::shared_ptr<tirsane::DataGrid> table_;
  std::shared_ptr<tirsane::TextBlock> empty_;
  std::shared_ptr<tirsane::FootStrip> foot_;
  Report report_;
  // Whether a report from the install was ever shown.
  bool answered_ = false;
};

}  // namespace modules::communications
