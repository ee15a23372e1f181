/*
 * Draws a financial statement as a column of row buttons under a set of filters. A change of tab,
 * basis, period or comparison goes through Changed to FilterChanged; the page does not query by
 * itself, so a listener has to call RequeryAsync. That method reads the filters, runs the query
 * through requery_ and passes a report to Show, which stores it, rebuilds the rows and calls
 * Layout. Export works from the stored report, not from the rows on screen.
 */
#include "modules/accounting/screens/books/ReportsPage.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "modules/accounting/contracts/books/ReportRules.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/ports/IReportQueries.h"
#include "modules/accounting/screens/shared/HandLaid.h"
#include "modules/accounting/screens/shared/PeriodChoices.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TabItem.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/ToggleButton.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/IClipboard.h"
#include "tirsane/scene/UiScene.h"

namespace modules::accounting {

ReportsPage::ReportsPage(std::shared_ptr<IReportQueries> queries,
                         std::shared_ptr<IAccountingHostServices> host)
    : queries_(std::move(queries)),
      host_(std::move(host)),
      tabs_(std::make_shared<tirsane::TabControl>()),
      picker_(std::make_shared<tirsane::ComboBox>()),
      basis_(std::make_shared<tirsane::SegmentedControl>()),
      compare_(std::make_shared<tirsane::ToggleButton>()),
      export_(HandLaid::Button("Export", tirsane::ButtonVariant::Secondary)),
      basisLine_(HandLaid::Text("", 11.5f)) {
  // The tabs only choose the statement; the report is drawn below them, not in their pages.
  for (const char* header : {"Profit and loss", "Balance sheet", "Trial balance"})
    tabs_->Tabs().push_back(std::make_shared<tirsane::TabItem>(header, std::make_shared<tirsane::Panel>()));
  // The order matters: SelectedBasis reads index 1 as Cash and any other index, including no
  // selection, as Accrual.
  basis_->Items() = {"Accrual", "Cash"};
  basis_->SetSelectedIndex(0);
  compare_->SetText("Compare");
  AddChild(tabs_);
  AddChild(picker_);
  AddChild(basis_);
  AddChild(compare_);
  AddChild(export_);
  AddChild(basisLine_);
  // The handlers are attached after the initial basis is set, so construction does not raise
  // FilterChanged.
  subscriptions_.push_back(tabs_->SelectionChanged.SubscribeScoped([this](int) { Changed(); }));
  subscriptions_.push_back(basis_->SelectionChanged.SubscribeScoped([this](int) { Changed(); }));
  subscriptions_.push_back(picker_->SelectionChanged.SubscribeScoped([this](int) { Changed(); }));
  subscriptions_.push_back(compare_->CheckedChanged.SubscribeScoped([this](bool) { Changed(); }));
  subscriptions_.push_back(export_->Clicked.SubscribeScoped([this] { Export(); }));
}

ReportsPage::~ReportsPage() = default;

void ReportsPage::Changed() {
  // refilling_ is handed to PeriodChoices::Refill by SetPeriods. While it is true, selection
  // changes in the picker stop here and do not look like a choice by the user.
  if (!refilling_) FilterChanged.Invoke();
}

void ReportsPage::SetPeriods(const base::wire::RecordList<AccountingPeriod>& periods) {
  CheckDrawThread();
  if (!periods) throw base::ArgumentNullException("periods");
  PeriodChoices::Refill(*picker_, periods, refilling_);
}

ReportStatement ReportsPage::SelectedStatement() const {
  // The tab index is cast straight to the enum, so the order of the tab headers and the enumerator
  // values must stay in step. With no tab selected, -1 is raised to 0, the first tab.
  return static_cast<ReportStatement>(std::max(0, tabs_->SelectedIndex()));
}

ReportBasis ReportsPage::SelectedBasis() const {
  return basis_->SelectedIndex() == 1 ? ReportBasis::Cash : ReportBasis::Accrual;
}

bool ReportsPage::HasPriorPeriod() const {
  const int index = picker_->SelectedIndex();
  // The list runs from newest to oldest, so the prior period is the next item. With three periods,
  // index 0 gives 1 < 3 and index 1 gives 2 < 3, both true; index 2 gives 3 < 3, false.
  return index >= 0 && index + 1 < static_cast<int>(picker_->Items().size());
}

base::Task<> ReportsPage::RequeryAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  const std::optional<std::string> period = picker_->SelectedItem();
  // Without a query port or a chosen period no request starts, and the report already shown stays.
  if (!queries_ || !period) return base::Task<>::CompletedTask();
  const ReportStatement statement = SelectedStatement();
  // Read once and carried into the callback, so the comparison state belongs to the period that
  // was asked for even if the picker has moved before the answer arrives.
  const bool hasPrior = HasPriorPeriod();
  // Show can disable the toggle without unchecking it, so a check mark alone is not enough: the
  // rule is applied again before the prior period is requested.
  const bool comparative =
      compare_->IsChecked() && ReportRules::ComparativeState(statement, hasPrior).Allowed;
  const ReportBasis basis = SelectedBasis();
  return requery_.RunAsync(
      [this, statement, period, basis, comparative, cancellation] {
        CheckDrawThread();
        return queries_->RunAsync(statement, period, basis, comparative, cancellation);
      },
      dispatcher_,
      [this, hasPrior](std::optional<Report> report) {
        CheckDrawThread();
        // An empty result leaves the previous report and its rows in place.
        if (report) Show(*report, hasPrior);
      });
}

void ReportsPage::Show(const Report& report, bool comparisonAllowed) {
  CheckDrawThread();
  report_ = report;
  basisLine_->SetText(report.BasisLine());
  // Judged by the statement in the report, not by the selected tab, which may already point
  // elsewhere.
  const ActionState comparison = ReportRules::ComparativeState(report.Statement, comparisonAllowed);
  noComparison_ = comparison.Why;
  compare_->SetIsEnabled(comparison.Allowed);
  compare_->SetTooltip(comparison.Why);

  // Old handlers go first, then the buttons leave the panel, and only then does rows_ release
  // them. RemoveChild takes a raw pointer, so the shared pointers must still be held at that
  // moment.
  rowSubscriptions_.clear();
  for (const auto& row : rows_) RemoveChild(row.get());
  rows_.clear();
  if (report.Lines)
    for (const auto& line : *report.Lines) {
      if (!line) continue;
      // Three spaces per level, so depth 2 gives six. A negative depth is raised to 0 before the
      // cast, since as an unsigned size it would become an enormous length.
      std::string text(static_cast<std::size_t>(std::max(0, line->Depth)) * 3, ' ');
      text += base::wire::TextOf(line->Label) + "  " + base::Format(line->Amount, "N2");
      auto row = HandLaid::Row(std::move(text), tirsane::ButtonVariant::Subtle);
      row->SetIsEnabled(line->IsDrillable());
      // IsDrillable must imply that AccountCode holds a value, because it is dereferenced without
      // another test. The handler keeps its own copy of the code and does not depend on the line
      // object.
      if (line->IsDrillable())
        rowSubscriptions_.push_back(row->Clicked.SubscribeScoped([this, code = *line->AccountCode] {
          CheckDrawThread();
          Drill(code);
        }));
      AddChild(row);
      rows_.push_back(std::move(row));
    }
  Layout();
}

void ReportsPage::Drill(const std::string& accountCode) {
  CheckDrawThread();
  DrillRequested.Invoke(accountCode);
  // The notice follows whether or not a listener handled the event, so code that starts to handle
  // DrillRequested has to deal with this text too.
  if (host_)
    host_->Notify(
        "The journal cannot yet be opened for one account over a date range \u2014 that query is an open "
        "item in "
        "the design.",
        2);
}

void ReportsPage::Export() {
  CheckDrawThread();
  if (!report_) return;
  // A page that is in no scene has no clipboard either, and both cases end in the same early
  // return.
  const auto clipboard = Scene() ? Scene()->Clipboard() : nullptr;
  // Without somewhere to put the rows there is nothing to report: a notice would claim an export
  // that did not happen.
  if (!clipboard) return;
  const base::wire::List<std::string> rows = ReportRules::Export(*report_);
  std::string text;
  std::int64_t count = 0;
  if (rows)
    for (const std::string& row : *rows) {
      // The separator goes before every row but the first, so three rows give two line breaks,
      // none at the end, and a count of 3.
      if (count++ > 0) text += '\n';
      text += row;
    }
  clipboard->SetText(text);
  if (host_) host_->Notify("Exported " + base::Format(count, "N0") + " rows, basis line first.", 1);
}

void ReportsPage::Layout() {
  using tirsane::gfx::Rect;
  const Rect& b = Bounds();
  std::vector<tirsane::UiElement*> all = {tabs_.get(),    picker_.get(), basis_.get(),
                                          compare_.get(), export_.get(), basisLine_.get()};
  for (const auto& row : rows_) all.push_back(row.get());
  // Written as negated comparisons so that a NaN size is caught along with zero and negative ones.
  if (!(b.Width() > 0) || !(b.Height() > 0)) {
    for (auto* element : all) HandLaid::Hidden(*element);
    Panel::Layout();
    return;
  }
  const float W = b.Width();
  const float L = b.Left + 16;
  const float Y = b.Top + 44;
  // At least 0 and at most 860: a page 1000 wide gives 860, one 500 wide gives 468, and one 20
  // wide gives 0 instead of a negative width.
  const float lineWidth = std::min(860.0f, std::max(0.0f, W - 32));
  HandLaid::Shown(*tabs_, Rect::FromXYWH(b.Left, b.Top, W, 36));
  HandLaid::Shown(*picker_, Rect::FromXYWH(L, Y, 150, 28));
  HandLaid::Shown(*basis_, Rect::FromXYWH(L + 158, Y, 180, 28));
  HandLaid::Shown(*compare_, Rect::FromXYWH(b.Right - 230, Y, 110, 28));
  HandLaid::Shown(*export_, Rect::FromXYWH(b.Right - 112, Y, 96, 28));
  HandLaid::Shown(*basisLine_, Rect::FromXYWH(L, Y + 44, lineWidth, 16));
  // Lines past the bottom are hidden, not scrolled.
  float y = Y + 68;
  bool room = true;
  for (const auto& row : rows_) {
    // Once a row fails to fit, room stays false for the rest. In a page 200 high the rows start at
    // 112 from the top and must end by 184: the first two end at 138 and 164, the third would end
    // at 190 and is hidden.
    room = room && y + 26 <= b.Bottom - 16;
    if (room)
      HandLaid::Shown(*row, Rect::FromXYWH(L, y, lineWidth, 26));
    else
      HandLaid::Hidden(*row);
    y += 26;
  }
  Panel::Layout();
}

}  // namespace modules::accounting
