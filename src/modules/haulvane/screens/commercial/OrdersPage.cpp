#include "modules/haulvane/screens/commercial/OrdersPage.h"

#include <typeinfo>
#include <utility>

#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/contracts/ports/IOrderCommands.h"
#include "modules/haulvane/contracts/ports/IOrderQueries.h"
#include "modules/haulvane/screens/blocks/BulkDelete.h"
#include "modules/haulvane/screens/commercial/CommercialViews.h"
#include "modules/haulvane/screens/commercial/DeleteConfirmation.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/InfoBarSeverity.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

constexpr const char* OrdersNotComposed =
    "Accounting is not composed in this host, so orders cannot show their customers.";

}  // namespace

OrdersPage::OrdersPage(std::shared_ptr<IOrderQueries> queries, std::shared_ptr<IOrderCommands> commands)
    : queries_(std::move(queries)), commands_(std::move(commands)) {
  auto contract = CommercialViews::Read("orders.view.json");
  view_ = std::make_shared<markup::MainView>(std::move(contract), std::make_shared<OrderRecords>());
  bulk_ = std::make_shared<BulkDelete>(
      view_,
      [this](const tirsane::Item& item, base::CancellationToken cancellation) {
        const OrderRow* row = item.As<OrderRow>();
        if (row == nullptr) throw std::bad_cast();
        return DeleteAsync(*row, nullptr, std::move(cancellation));
      },
      [this](base::Task<> task) { Working.Invoke(std::move(task)); });
  subscriptions_.push_back(
      view_->Frame()->ActionInvoked.SubscribeScoped([this](const std::string& name) { OnAction(name); }));
  subscriptions_.push_back(
      view_->List()->SelectionChanged.SubscribeScoped([this](const tirsane::Item&) { ShowNotice(); }));

  SetColumnSpacing(0);
  SetRowSpacing(0);
  SetRows({tirsane::GridLength::Star(1)});
  SetColumns({tirsane::GridLength::Star(1)});
  Add(view_, 0, 0);
  Show(base::wire::EmptyList<std::optional<OrderRow>>());
}

OrdersPage::~OrdersPage() = default;

void OrdersPage::SetCollapseWidth(float width) {
  view_->SetCollapseWidth(width);
}

std::optional<OrderRow> OrdersPage::Selected() const {
  const OrderRow* row = view_->Selected().As<OrderRow>();
  if (row == nullptr) return std::nullopt;
  return *row;
}

base::Task<> OrdersPage::RequeryAsync(base::CancellationToken cancellation) {
  const std::uint64_t ticket = loads_.Start();
  base::wire::RecordList<OrderRow> rows = base::wire::EmptyList<std::optional<OrderRow>>();
  std::optional<std::string> problem;
  if (queries_) {
    try {
      auto listing = queries_->ListAsync(cancellation);
      auto listed = co_await std::move(listing);
      if (listed) rows = std::move(listed);
    } catch (const AccountingNotComposedException&) {
      problem = OrdersNotComposed;
    } catch (const application::RelayUnreachableException& unreachable) {
      problem = unreachable.Fault().Message;
    }
  }
  co_await tirsane::FrameSwitchAwaitable(dispatcher_);
  if (!loads_.IsLatest(ticket)) co_return;
  problem_ = std::move(problem);
  Show(rows);
}

void OrdersPage::Show(const base::wire::RecordList<OrderRow>& rows) {
  if (!rows) throw base::ArgumentNullException("rows");
  auto& grid = *view_->List();
  if (!queries_)
    grid.SetEmptyMessage("No database is connected, so there are no orders to list.");
  else
    grid.SetEmptyMessage(problem_.value_or("No order yet. Raise one from its booking."));
  markup::MainView::Rows items;
  items.reserve(rows->size());
  for (const auto& row : *rows)
    if (row) items.emplace_back(*row);
  view_->Show(&items);
  ShowNotice();
}

void OrdersPage::ShowNotice() {
  auto& frame = *view_->Frame();
  if (problem_) {
    frame.ShowNotice("Accounting not composed", problem_, tirsane::InfoBarSeverity::Warning);
    return;
  }
  frame.ShowNotice(std::nullopt, std::nullopt, std::nullopt);
}

void OrdersPage::RequestEditor(std::optional<Order> order, std::optional<std::string> tab) {
  // Unlike quotes and bookings, a load problem does not hold the editor back: after a failed load the
  // list is empty, so no blade action has a row to act on.
  if (!queries_) return;
  EditorRequested.Invoke(std::move(order), std::move(tab));
}

void OrdersPage::OnAction(const std::string& name) {
  const std::optional<OrderRow> selected = Selected();
  if (!selected) return;
  if (name == "delete") {
    ConfirmDelete(selected);
  } else if (name == "edit") {
    RequestEditor(selected->Order, std::nullopt);
  } else if (name == "action-1") {
    RequestEditor(selected->Order, "Trips");
  }
}

std::shared_ptr<tirsane::Dialog> OrdersPage::ConfirmDelete(const std::optional<OrderRow>& row) {
  if (!row) throw base::ArgumentNullException("row");
  const std::string reference = base::wire::TextOf(row->Order ? row->Order->Ref : std::nullopt);
  return DeleteConfirmation::Open(
      *this, reference, Working,
      [this, row](const std::shared_ptr<tirsane::Dialog>& dialog) { return DeleteAsync(row, dialog); });
}

base::Task<> OrdersPage::DeleteAsync(const std::optional<OrderRow>& row,
                                     std::shared_ptr<tirsane::Dialog> dialog,
                                     base::CancellationToken cancellation) {
  if (!row) throw base::ArgumentNullException("row");
  return Deleting(*row, std::move(dialog), std::move(cancellation));
}

base::Task<> OrdersPage::Deleting(OrderRow row, std::shared_ptr<tirsane::Dialog> dialog,
                                  base::CancellationToken cancellation) {
  // With the query port and no command port there is no store to delete from: nothing is sent.
  if (!queries_ || !commands_) co_return;
  auto deleting = commands_->DeleteAsync(row.Order ? row.Order->Ref : std::nullopt, cancellation);
  const base::wire::NullableText refusal = co_await std::move(deleting);
  co_await tirsane::FrameSwitchAwaitable(dispatcher_);
  DeleteConfirmation::Close(dialog);
  if (refusal) {
    view_->Frame()->ShowRuleNote(refusal);
    co_return;
  }
  co_await RequeryAsync(cancellation);
}

void OrdersPage::Layout() {
  Grid::Layout();
}

}  // namespace modules::haulvane
