#include "modules/haulvane/screens/commercial/OrganizationsPage.h"

#include <utility>

#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/contracts/ports/IPartyViews.h"
#include "modules/haulvane/screens/commercial/CommercialViews.h"
#include "modules/haulvane/screens/commercial/ListItems.h"
#include "tirsane/controls/InfoBarSeverity.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

constexpr const char* OrganizationsNotComposed =
    "Accounting is not composed in this host, so there are no organizations to read.";

}  // namespace

OrganizationsPage::OrganizationsPage(std::shared_ptr<IPartyViews> parties) : parties_(std::move(parties)) {
  auto contract = CommercialViews::Read("organizations.view.json");
  view_ = std::make_shared<markup::MainView>(std::move(contract), std::make_shared<OrganizationRecords>());
  subscriptions_.push_back(view_->Frame()->ActionInvoked.SubscribeScoped([this](const std::string& name) {
    if (name != "edit") return;
    if (auto selected = Selected()) RequestEdit(selected);
  }));
  subscriptions_.push_back(view_->Frame()->PrimaryInvoked.SubscribeScoped([this] { RequestCreate(); }));
  subscriptions_.push_back(
      view_->List()->SelectionChanged.SubscribeScoped([this](const tirsane::Item&) { ShowNotice(); }));

  SetColumnSpacing(0);
  SetRowSpacing(0);
  SetRows({tirsane::GridLength::Star(1)});
  SetColumns({tirsane::GridLength::Star(1)});
  Add(view_, 0, 0);
  Show(base::wire::EmptyList<std::optional<OrganizationRow>>());
}

OrganizationsPage::~OrganizationsPage() = default;

void OrganizationsPage::SetCollapseWidth(float width) {
  view_->SetCollapseWidth(width);
}

std::optional<OrganizationRow> OrganizationsPage::Selected() const {
  const OrganizationRow* row = view_->Selected().As<OrganizationRow>();
  if (row == nullptr) return std::nullopt;
  return *row;
}

base::Task<> OrganizationsPage::RequeryAsync(base::CancellationToken cancellation) {
  const std::uint64_t ticket = loads_.Take();
  base::wire::RecordList<OrganizationRow> rows = base::wire::EmptyList<std::optional<OrganizationRow>>();
  std::optional<std::string> notice;
  if (!parties_) {
    notice = OrganizationsNotComposed;
  } else {
    try {
      auto reading = parties_->OrganizationsAsync(cancellation);
      auto read = co_await std::move(reading);
      if (read) rows = std::move(read);
    } catch (const AccountingNotComposedException&) {
      notice = OrganizationsNotComposed;
    } catch (const application::RelayUnreachableException& unreachable) {
      notice = unreachable.Fault().Message;
    }
  }
  co_await tirsane::FrameSwitchAwaitable(ui_);
  if (!loads_.IsLatest(ticket)) co_return;
  notice_ = std::move(notice);
  Show(rows);
}

void OrganizationsPage::Show(const base::wire::RecordList<OrganizationRow>& rows) {
  if (!rows) throw base::ArgumentNullException("rows");
  view_->List()->SetEmptyMessage(notice_.value_or("No organization in Accounting yet."));
  const markup::MainView::Rows items = ListItems::Of(rows);
  view_->Show(&items);
  ShowNotice();
}

void OrganizationsPage::ShowNotice() {
  if (notice_)
    view_->Frame()->ShowNotice("Accounting not composed", notice_, tirsane::InfoBarSeverity::Warning);
  else
    view_->Frame()->ShowNotice(std::nullopt, std::nullopt, std::nullopt);
}

void OrganizationsPage::Focus(const std::string& id) {
  for (const auto& item : view_->List()->Items()) {
    const OrganizationRow* row = item.As<OrganizationRow>();
    if (row && row->Organization && row->Organization->Id == id) {
      view_->List()->SetSelectedItem(item);
      return;
    }
  }
}

void OrganizationsPage::RequestCreate() {
  if (CreateRequested.HasSubscribers()) CreateRequested.Invoke();
}

void OrganizationsPage::RequestEdit(const std::optional<OrganizationRow>& row) {
  if (!row) throw base::ArgumentNullException("row");
  EditRequested.Invoke(base::wire::TextOf(row->Organization ? row->Organization->Id : std::nullopt));
}

void OrganizationsPage::Layout() {
  Grid::Layout();
}

}  // namespace modules::haulvane
