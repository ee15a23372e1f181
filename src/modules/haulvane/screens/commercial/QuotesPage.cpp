#include "modules/haulvane/screens/commercial/QuotesPage.h"

#include <typeinfo>
#include <utility>

#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/contracts/ports/IQuoteCommands.h"
#include "modules/haulvane/contracts/ports/IQuoteConversion.h"
#include "modules/haulvane/contracts/ports/IQuoteQueries.h"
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

constexpr const char* QuotesNotComposed =
    "Accounting is not composed in this host, so quotes cannot show their customers.";

}  // namespace

QuotesPage::QuotesPage(std::shared_ptr<IQuoteQueries> queries, std::shared_ptr<IQuoteConversion> conversion,
                       std::shared_ptr<IQuoteCommands> commands)
    : queries_(std::move(queries)), conversion_(std::move(conversion)), commands_(std::move(commands)) {
  auto contract = CommercialViews::Read("quotes.view.json");
  view_ = std::make_shared<markup::MainView>(std::move(contract),
                                             std::make_shared<QuoteRecords>(conversion_ != nullptr));
  bulk_ = std::make_shared<BulkDelete>(
      view_,
      [this](const tirsane::Item& item, base::CancellationToken cancellation) {
        const QuoteRow* row = item.As<QuoteRow>();
        if (row == nullptr) throw std::bad_cast();
        return DeleteAsync(*row, nullptr, std::move(cancellation));
      },
      [this](base::Task<> task) { Working.Invoke(std::move(task)); });
  subscriptions_.push_back(
      view_->Frame()->ActionInvoked.SubscribeScoped([this](const std::string& name) { OnAction(name); }));
  subscriptions_.push_back(
      view_->Frame()->PrimaryInvoked.SubscribeScoped([this] { RequestEditor(std::nullopt, std::nullopt); }));
  subscriptions_.push_back(
      view_->List()->SelectionChanged.SubscribeScoped([this](const tirsane::Item&) { ShowNotice(); }));

  SetColumnSpacing(0);
  SetRowSpacing(0);
  SetRows({tirsane::GridLength::Star(1)});
  SetColumns({tirsane::GridLength::Star(1)});
  Add(view_, 0, 0);
  Show(base::wire::EmptyList<std::optional<QuoteRow>>());
}

QuotesPage::~QuotesPage() = default;

void QuotesPage::SetCollapseWidth(float width) {
  view_->SetCollapseWidth(width);
}

std::optional<QuoteRow> QuotesPage::Selected() const {
  const QuoteRow* row = view_->Selected().As<QuoteRow>();
  if (row == nullptr) return std::nullopt;
  return *row;
}

base::Task<> QuotesPage::RequeryAsync(base::CancellationToken cancellation) {
  const std::uint64_t ticket = loads_.Start();
  base::wire::RecordList<QuoteRow> rows = base::wire::EmptyList<std::optional<QuoteRow>>();
  std::optional<std::string> problem;
  if (queries_) {
    try {
      auto listing = queries_->ListAsync(cancellation);
      auto listed = co_await std::move(listing);
      if (listed) rows = std::move(listed);
    } catch (const AccountingNotComposedException&) {
      problem = QuotesNotComposed;
    } catch (const application::RelayUnreachableException& unreachable) {
      problem = unreachable.Fault().Message;
    }
  }
  co_await tirsane::FrameSwitchAwaitable(dispatcher_);
  if (!loads_.IsLatest(ticket)) co_return;
  problem_ = std::move(problem);
  Show(rows);
}

void QuotesPage::Show(const base::wire::RecordList<QuoteRow>& rows) {
  if (!rows) throw base::ArgumentNullException("rows");
  auto& grid = *view_->List();
  if (!queries_)
    grid.SetEmptyMessage("No database is connected, so there are no quotes to list.");
  else
    grid.SetEmptyMessage(problem_.value_or("No quote yet."));
  markup::MainView::Rows items;
  items.reserve(rows->size());
  for (const auto& row : *rows)
    if (row) items.emplace_back(*row);
  view_->Show(&items);
  if (auto primary = view_->Frame()->PrimaryButton()) primary->SetIsEnabled(queries_ && !problem_);
  ShowNotice();
}

void QuotesPage::ShowNotice() {
  auto& frame = *view_->Frame();
  if (problem_) {
    frame.ShowNotice("Accounting not composed", problem_, tirsane::InfoBarSeverity::Warning);
    return;
  }
  const std::optional<QuoteRow> selected = Selected();
  if (selected && selected->PastValid) {
    const std::optional<base::DateOnly> valid = selected->Quote ? selected->Quote->ValidUntil : std::nullopt;
    frame.ShowNotice("Past its valid date",
                     "Valid until " + CommercialText::Date(valid) +
                         ". Mark it expired, or return it to draft and re-price it.",
                     tirsane::InfoBarSeverity::Warning);
    return;
  }
  frame.ShowNotice(std::nullopt, std::nullopt, std::nullopt);
}

void QuotesPage::RequestEditor(std::optional<Quote> quote, std::optional<std::string> tab) {
  if (!queries_ || problem_) return;
  EditorRequested.Invoke(std::move(quote), std::move(tab));
}

void QuotesPage::OnAction(const std::string& name) {
  const std::optional<QuoteRow> selected = Selected();
  if (!selected) return;
  if (name == "delete") {
    ConfirmDelete(selected);
  } else if (name == "action-1") {
    if (!Working.HasSubscribers()) return;
    const std::string reference = base::wire::TextOf(selected->Quote ? selected->Quote->Ref : std::nullopt);
    if (auto task = booking_[reference].Begin([&] { return BookAsync(selected); })) Working.Invoke(*task);
  } else if (name == "edit") {
    RequestEditor(selected->Quote, std::nullopt);
  }
}

std::shared_ptr<tirsane::Dialog> QuotesPage::ConfirmDelete(const std::optional<QuoteRow>& row) {
  if (!row) throw base::ArgumentNullException("row");
  const std::string reference = base::wire::TextOf(row->Quote ? row->Quote->Ref : std::nullopt);
  return DeleteConfirmation::Open(
      *this, reference, Working,
      [this, row](const std::shared_ptr<tirsane::Dialog>& dialog) { return DeleteAsync(row, dialog); });
}

base::Task<> QuotesPage::DeleteAsync(const std::optional<QuoteRow>& row,
                                     std::shared_ptr<tirsane::Dialog> dialog,
                                     base::CancellationToken cancellation) {
  if (!row) throw base::ArgumentNullException("row");
  return Deleting(*row, std::move(dialog), std::move(cancellation));
}

base::Task<> QuotesPage::Deleting(QuoteRow row, std::shared_ptr<tirsane::Dialog> dialog,
                                  base::CancellationToken cancellation) {
  // With the query port and no command port there is no store to delete from: nothing is sent.
  if (!queries_ || !commands_) co_return;
  auto deleting = commands_->DeleteAsync(row.Quote ? row.Quote->Ref : std::nullopt, cancellation);
  const base::wire::NullableText refusal = co_await std::move(deleting);
  co_await tirsane::FrameSwitchAwaitable(dispatcher_);
  DeleteConfirmation::Close(dialog);
  if (refusal) {
    view_->Frame()->ShowRuleNote(refusal);
    co_return;
  }
  co_await RequeryAsync(cancellation);
}

base::Task<> QuotesPage::BookAsync(const std::optional<QuoteRow>& row, base::CancellationToken cancellation) {
  if (!row) throw base::ArgumentNullException("row");
  return Converting(*row, std::move(cancellation));
}

base::Task<> QuotesPage::Converting(QuoteRow row, base::CancellationToken cancellation) {
  if (!conversion_) co_return;
  auto converting = conversion_->ConvertAsync(row.Quote ? row.Quote->Ref : std::nullopt, cancellation);
  const std::optional<BookingSaved> saved = co_await std::move(converting);
  co_await tirsane::FrameSwitchAwaitable(dispatcher_);
  const bool stored = saved && saved->Stored();
  std::string sentence;
  if (saved && saved->Refusal)
    sentence = *saved->Refusal;
  else if (stored)
    sentence = "Booked as " + base::wire::TextOf(saved->Booking->Ref) + ".";
  if (stored) {
    Booked.Invoke();
    co_await RequeryAsync(cancellation);
    co_await tirsane::FrameSwitchAwaitable(dispatcher_);
  }
  view_->Frame()->ShowNotice(stored ? "Booked" : "Cannot book", sentence,
                             stored ? tirsane::InfoBarSeverity::Success : tirsane::InfoBarSeverity::Warning);
}

void QuotesPage::Layout() {
  Grid::Layout();
}

}  // namespace modules::haulvane
