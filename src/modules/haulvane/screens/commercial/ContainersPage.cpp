#include "modules/haulvane/screens/commercial/ContainersPage.h"

#include <typeinfo>
#include <utility>

#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/contracts/ports/IContainerCommands.h"
#include "modules/haulvane/contracts/ports/IContainerQueries.h"
#include "modules/haulvane/screens/blocks/BulkDelete.h"
#include "modules/haulvane/screens/commercial/CommercialText.h"
#include "modules/haulvane/screens/commercial/CommercialViews.h"
#include "modules/haulvane/screens/commercial/DeleteConfirmation.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/InfoBarSeverity.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

constexpr const char* ContainersNotComposed =
    "Accounting is not composed in this host, so containers cannot show their lines and consignees.";

}  // namespace

ContainersPage::ContainersPage(std::shared_ptr<IContainerQueries> queries,
                               std::shared_ptr<IContainerCommands> commands)
    : queries_(std::move(queries)), commands_(std::move(commands)) {
  auto contract = CommercialViews::Read("containers.view.json");
  view_ = std::make_shared<markup::MainView>(std::move(contract), std::make_shared<ContainerRecords>());
  bulk_ = std::make_shared<BulkDelete>(
      view_,
      [this](const tirsane::Item& item, base::CancellationToken cancellation) {
        const ContainerRow* row = item.As<ContainerRow>();
        if (row == nullptr) throw std::bad_cast();
        return DeleteAsync(*row, nullptr, std::move(cancellation));
      },
      [this](base::Task<> task) { Working.Invoke(std::move(task)); });
  subscriptions_.push_back(
      view_->Frame()->ActionInvoked.SubscribeScoped([this](const std::string& name) { OnAction(name); }));
  subscriptions_.push_back(view_->Frame()->PrimaryInvoked.SubscribeScoped([this] {
    if (queries_ && EditorRequested.HasSubscribers()) EditorRequested.Invoke(std::nullopt);
  }));
  subscriptions_.push_back(
      view_->List()->SelectionChanged.SubscribeScoped([this](const tirsane::Item&) { ShowNotice(); }));

  SetColumnSpacing(0);
  SetRowSpacing(0);
  SetRows({tirsane::GridLength::Star(1)});
  SetColumns({tirsane::GridLength::Star(1)});
  Add(view_, 0, 0);
  Show(base::wire::EmptyList<std::optional<ContainerRow>>());
}

ContainersPage::~ContainersPage() = default;

void ContainersPage::SetCollapseWidth(float width) {
  view_->SetCollapseWidth(width);
}

std::optional<ContainerRow> ContainersPage::Selected() const {
  const ContainerRow* row = view_->Selected().As<ContainerRow>();
  if (row == nullptr) return std::nullopt;
  return *row;
}

base::Task<> ContainersPage::RequeryAsync(base::CancellationToken cancellation) {
  const std::uint64_t ticket = loads_.Start();
  base::wire::RecordList<ContainerRow> rows = base::wire::EmptyList<std::optional<ContainerRow>>();
  std::optional<std::string> problem;
  if (queries_) {
    try {
      auto listing = queries_->ListAsync(cancellation);
      auto listed = co_await std::move(listing);
      if (listed) rows = std::move(listed);
    } catch (const AccountingNotComposedException&) {
      problem = ContainersNotComposed;
    } catch (const application::RelayUnreachableException& unreachable) {
      problem = unreachable.Fault().Message;
    }
  }
  co_await tirsane::FrameSwitchAwaitable(dispatcher_);
  if (!loads_.IsLatest(ticket)) co_return;
  problem_ = std::move(problem);
  Show(rows);
}

void ContainersPage::Show(const base::wire::RecordList<ContainerRow>& rows) {
  if (!rows) throw base::ArgumentNullException("rows");
  auto& grid = *view_->List();
  if (!queries_)
    grid.SetEmptyMessage("No database is connected, so there are no containers to list.");
  else
    grid.SetEmptyMessage(problem_.value_or("No container yet."));
  markup::MainView::Rows items;
  items.reserve(rows->size());
  for (const auto& row : *rows)
    if (row) items.emplace_back(*row);
  view_->Show(&items);
  // A load problem does not disable creating: only a missing store does.
  if (auto primary = view_->Frame()->PrimaryButton()) primary->SetIsEnabled(queries_ != nullptr);
  ShowNotice();
}

void ContainersPage::ShowNotice() {
  auto& frame = *view_->Frame();
  if (problem_) {
    frame.ShowNotice("Accounting not composed", problem_, tirsane::InfoBarSeverity::Warning);
    return;
  }
  const std::optional<ContainerRow> selected = Selected();
  if (selected && selected->LfdDays && *selected->LfdDays < 0) {
    const base::Decimal perDiem = selected->Container ? selected->Container->PerDiem : base::Decimal();
    frame.ShowNotice("Past its last free day", "Per diem is running at " + Money(perDiem) + " a day.",
                     tirsane::InfoBarSeverity::Warning);
    return;
  }
  frame.ShowNotice(std::nullopt, std::nullopt, std::nullopt);
}

std::string ContainersPage::Money(const base::Decimal& value) {
  return CommercialText::Money(value);
}

void ContainersPage::OnAction(const std::string& name) {
  const std::optional<ContainerRow> selected = Selected();
  if (!selected) return;
  if (name == "delete") {
    ConfirmDelete(selected);
  } else if (name == "edit") {
    if (queries_ && EditorRequested.HasSubscribers()) EditorRequested.Invoke(selected->Container);
  } else if (name == "action-1") {
    if (selected->Container && selected->Container->Status == ContainerStatus::Held) return;
    AppointmentRequested.Invoke(
        base::wire::TextOf(selected->Container ? selected->Container->Num : std::nullopt));
  }
}

std::shared_ptr<tirsane::Dialog> ContainersPage::ConfirmDelete(const std::optional<ContainerRow>& row) {
  if (!row) throw base::ArgumentNullException("row");
  const std::string reference = base::wire::TextOf(row->Container ? row->Container->Num : std::nullopt);
  return DeleteConfirmation::Open(
      *this, reference, Working,
      [this, row](const std::shared_ptr<tirsane::Dialog>& dialog) { return DeleteAsync(row, dialog); });
}

base::Task<> ContainersPage::DeleteAsync(const std::optional<ContainerRow>& row,
                                         std::shared_ptr<tirsane::Dialog> dialog,
                                         base::CancellationToken cancellation) {
  if (!row) throw base::ArgumentNullException("row");
  return Deleting(*row, std::move(dialog), std::move(cancellation));
}

base::Task<> ContainersPage::Deleting(ContainerRow row, std::shared_ptr<tirsane::Dialog> dialog,
                                      base::CancellationToken cancellation) {
  // With the query port and no command port there is no store to delete from: nothing is sent.
  if (!queries_ || !commands_) co_return;
  auto deleting = commands_->DeleteAsync(row.Container ? row.Container->Num : std::nullopt, cancellation);
  const base::wire::NullableText refusal = co_await std::move(deleting);
  co_await tirsane::FrameSwitchAwaitable(dispatcher_);
  DeleteConfirmation::Close(dialog);
  if (refusal) {
    view_->Frame()->ShowRuleNote(refusal);
    co_return;
  }
  co_await RequeryAsync(cancellation);
}

void ContainersPage::Layout() {
  Grid::Layout();
}

}  // namespace modules::haulvane
