#include "modules/haulvane/screens/commercial/ContactsPage.h"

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

constexpr const char* ContactsNotComposed =
    "Accounting is not composed in this host, so there are no contacts to read.";

}  // namespace

ContactsPage::ContactsPage(std::shared_ptr<IPartyViews> parties) : parties_(std::move(parties)) {
  auto contract = CommercialViews::Read("contacts.view.json");
  view_ = std::make_shared<markup::MainView>(std::move(contract), std::make_shared<ContactRecords>());
  subscriptions_.push_back(view_->Frame()->ActionInvoked.SubscribeScoped([this](const std::string& name) {
    if (name == "edit") PressEdit();
  }));
  subscriptions_.push_back(view_->Frame()->PrimaryInvoked.SubscribeScoped([this] { RequestCreate(); }));
  subscriptions_.push_back(
      view_->List()->SelectionChanged.SubscribeScoped([this](const tirsane::Item&) { ShowNotice(); }));

  SetColumnSpacing(0);
  SetRowSpacing(0);
  SetRows({tirsane::GridLength::Star(1)});
  SetColumns({tirsane::GridLength::Star(1)});
  Add(view_, 0, 0);
  Show(base::wire::EmptyList<std::optional<ContactRow>>());
}

ContactsPage::~ContactsPage() = default;

void ContactsPage::SetCollapseWidth(float width) {
  view_->SetCollapseWidth(width);
}

std::optional<ContactRow> ContactsPage::Selected() const {
  const ContactRow* row = view_->Selected().As<ContactRow>();
  if (row == nullptr) return std::nullopt;
  return *row;
}

base::Task<> ContactsPage::RequeryAsync(base::CancellationToken cancellation) {
  const std::uint64_t ticket = loads_.Take();
  base::wire::RecordList<ContactRow> rows = base::wire::EmptyList<std::optional<ContactRow>>();
  std::optional<std::string> notice;
  if (!parties_) {
    notice = ContactsNotComposed;
  } else {
    try {
      auto reading = parties_->ContactsAsync(cancellation);
      auto read = co_await std::move(reading);
      if (read) rows = std::move(read);
    } catch (const AccountingNotComposedException&) {
      notice = ContactsNotComposed;
    } catch (const application::RelayUnreachableException& unreachable) {
      notice = unreachable.Fault().Message;
    }
  }
  co_await tirsane::FrameSwitchAwaitable(ui_);
  if (!loads_.IsLatest(ticket)) co_return;
  notice_ = std::move(notice);
  Show(rows);
}

void ContactsPage::Show(const base::wire::RecordList<ContactRow>& rows) {
  if (!rows) throw base::ArgumentNullException("rows");
  view_->List()->SetEmptyMessage(notice_.value_or("No contact in Accounting yet."));
  const markup::MainView::Rows items = ListItems::Of(rows);
  view_->Show(&items);
  ShowNotice();
}

void ContactsPage::ShowNotice() {
  if (notice_)
    view_->Frame()->ShowNotice("Accounting not composed", notice_, tirsane::InfoBarSeverity::Warning);
  else
    view_->Frame()->ShowNotice(std::nullopt, std::nullopt, std::nullopt);
}

void ContactsPage::Focus(const std::string& id) {
  for (const auto& item : view_->List()->Items()) {
    const ContactRow* row = item.As<ContactRow>();
    if (row && row->Contact && row->Contact->Id == id) {
      view_->List()->SetSelectedItem(item);
      return;
    }
  }
}

void ContactsPage::RequestCreate() {
  if (CreateRequested.HasSubscribers()) CreateRequested.Invoke();
}

void ContactsPage::PressEdit() {
  const std::optional<ContactRow> selected = Selected();
  if (!selected || !EditRequested.HasSubscribers()) return;
  EditRequested.Invoke(base::wire::TextOf(selected->Contact ? selected->Contact->Id : std::nullopt));
}

void ContactsPage::Layout() {
  Grid::Layout();
}

}  // namespace modules::haulvane
