#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/books/Report.h"
#include "modules/accounting/contracts/books/ReportBasis.h"
#include "modules/accounting/contracts/books/ReportStatement.h"
#include "modules/accounting/contracts/dashboard/AccountingPeriod.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/LoadTicket.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class ComboBox;
class FrameDispatcher;
class SegmentedControl;
class TabControl;
class TextBlock;
class ToggleButton;
}  // namespace tirsane

namespace modules::accounting {

class IAccountingHostServices;
class IReportQueries;

// One financial statement for one period and basis, its lines indented by depth, optionally asked for
// with the prior period; Export puts the rows on the clipboard, basis line first.
class ReportsPage : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  ReportsPage(std::shared_ptr<IReportQueries> queries, std::shared_ptr<IAccountingHostServices> host);
  ~ReportsPage() override;

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    Assign(dispatcher_, std::move(dispatcher));
  }
  // Kept, not used: the statement reads the same at any width.
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }

  // The book's periods, newest first; keeps the chosen one when still offered and raises nothing.
  void SetPeriods(const base::wire::RecordList<AccountingPeriod>& periods);
  void Show(const Report& report, bool comparisonAllowed);
  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  ReportStatement SelectedStatement() const;
  ReportBasis SelectedBasis() const;
  // A period is chosen and an older one follows it in the list.
  bool HasPriorPeriod() const;
  void Drill(const std::string& accountCode);
  // Puts the export rows on the scene's clipboard, one a line, and says how many; nothing without a
  // report or a clipboard.
  void Export();

  const std::optional<Report>& Shown() const { return report_; }
  const std::vector<std::shared_ptr<tirsane::Button>>& Rows() const { return rows_; }
  const std::shared_ptr<tirsane::TabControl>& Statements() const { return tabs_; }
  const std::shared_ptr<tirsane::ComboBox>& PeriodPicker() const { return picker_; }
  const std::shared_ptr<tirsane::SegmentedControl>& Basis() const { return basis_; }
  const std::shared_ptr<tirsane::ToggleButton>& Compare() const { return compare_; }
  const std::shared_ptr<tirsane::Button>& ExportButton() const { return export_; }
  const std::shared_ptr<tirsane::TextBlock>& BasisLine() const { return basisLine_; }

  base::Event<> FilterChanged;
  // An account line's code, before the warning; nothing in the module listens yet.
  base::Event<std::string> DrillRequested;

  void Layout() override;

 private:
  void Changed();

  std::shared_ptr<IReportQueries> queries_;
  std::shared_ptr<IAccountingHostServices> host_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::optional<Report> report_;
  std::optional<std::string> noComparison_;
  std::vector<std::shared_ptr<tirsane::Button>> rows_;
  bool refilling_ = false;
  float collapseWidth_ = 0;
  tirsane::LoadTicket requery_;

  std::shared_ptr<tirsane::TabControl> tabs_;
  std::shared_ptr<tirsane::ComboBox> picker_;
  std::shared_ptr<tirsane::SegmentedControl> basis_;
  std::shared_ptr<tirsane::ToggleButton> compare_;
  std::shared_ptr<tirsane::Button> export_;
  std::shared_ptr<tirsane::TextBlock> basisLine_;
  std::vector<base::EventSubscription> subscriptions_;
  std::vector<base::EventSubscription> rowSubscriptions_;
};

}  // namespace modules::accounting
