#include "modules/haulvane/screens/commercial/BookingsPage.h"

#include <charconv>
#include <typeinfo>
#include <utility>

#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/contracts/ports/IBookingCommands.h"
#include "modules/haulvane/contracts/ports/IBookingQueries.h"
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

constexpr const char* BookingsNotComposed =
    "Accounting is not composed in this host, so bookings cannot show their customers.";

}  // namespace

BookingsPage::BookingsPage(std::shared_ptr<IBookingQueries> queries,
                           std::shared_ptr<IBookingCommands> commands)
    : queries_(std::move(queries)), commands_(std::move(commands)) {
  auto contract = CommercialViews::Read("bookings.view.json");
  view_ = std::make_shared<markup::MainView>(std::move(contract), std::make_shared<BookingRecords>());
  bulk_ = std::make_shared<BulkDelete>(
      view_,
      [this](const tirsane::Item& item, base::CancellationToken cancellation) {
        const BookingRow* row = item.As<BookingRow>();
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
  SortBy<std::int64_t>(
      "ref", [](const BookingRow& row) { return RefNumber(row.Booking ? row.Booking->Ref : std::nullopt); });
  SortBy<std::pair<std::int32_t, std::int32_t>>(
      "ctrCell", [](const BookingRow& row) { return std::make_pair(row.Numbered, row.ContainerLines); });
  SortBy<base::Decimal>("valueCell", [](const BookingRow& row) { return row.Value; });
  Show(base::wire::EmptyList<std::optional<BookingRow>>());
}

BookingsPage::~BookingsPage() = default;

void BookingsPage::SetCollapseWidth(float width) {
  view_->SetCollapseWidth(width);
}

std::optional<BookingRow> BookingsPage::Selected() const {
  const BookingRow* row = view_->Selected().As<BookingRow>();
  if (row == nullptr) return std::nullopt;
  return *row;
}

base::Task<> BookingsPage::RequeryAsync(base::CancellationToken cancellation) {
  const std::uint64_t ticket = loads_.Start();
  base::wire::RecordList<BookingRow> rows = base::wire::EmptyList<std::optional<BookingRow>>();
  std::optional<std::string> problem;
  if (queries_) {
    try {
      auto listing = queries_->ListAsync(cancellation);
      auto listed = co_await std::move(listing);
      if (listed) rows = std::move(listed);
    } catch (const AccountingNotComposedException&) {
      problem = BookingsNotComposed;
    } catch (const application::RelayUnreachableException& unreachable) {
      problem = unreachable.Fault().Message;
    }
  }
  co_await tirsane::FrameSwitchAwaitable(dispatcher_);
  if (!loads_.IsLatest(ticket)) co_return;
  problem_ = std::move(problem);
  Show(rows);
}

void BookingsPage::Show(const base::wire::RecordList<BookingRow>& rows) {
  if (!rows) throw base::ArgumentNullException("rows");
  auto& grid = *view_->List();
  if (!queries_)
    grid.SetEmptyMessage("No database is connected, so there are no bookings to list.");
  else
    grid.SetEmptyMessage(problem_.value_or("No booking yet."));
  markup::MainView::Rows items;
  items.reserve(rows->size());
  for (const auto& row : *rows)
    if (row) items.emplace_back(*row);
  view_->Show(&items);
  if (auto primary = view_->Frame()->PrimaryButton()) primary->SetIsEnabled(queries_ && !problem_);
  ShowNotice();
}

void BookingsPage::ShowNotice() {
  auto& frame = *view_->Frame();
  if (problem_) {
    frame.ShowNotice("Accounting not composed", problem_, tirsane::InfoBarSeverity::Warning);
    return;
  }
  frame.ShowNotice(std::nullopt, std::nullopt, std::nullopt);
}

void BookingsPage::RequestEditor(std::optional<Booking> booking, std::optional<std::string> tab) {
  if (!queries_ || problem_) return;
  EditorRequested.Invoke(std::move(booking), std::move(tab));
}

void BookingsPage::OnAction(const std::string& name) {
  const std::optional<BookingRow> selected = Selected();
  if (!selected) return;
  if (name == "delete") {
    ConfirmDelete(selected);
  } else if (name == "edit" || name == "action-1") {
    // The first action of its own opens the booking too; its refusals hold it back for a cancelled
    // booking and one whose lines are not all numbered.
    RequestEditor(selected->Booking, std::nullopt);
  }
}

std::shared_ptr<tirsane::Dialog> BookingsPage::ConfirmDelete(const std::optional<BookingRow>& row) {
  if (!row) throw base::ArgumentNullException("row");
  const std::string reference = base::wire::TextOf(row->Booking ? row->Booking->Ref : std::nullopt);
  return DeleteConfirmation::Open(
      *this, reference, Working,
      [this, row](const std::shared_ptr<tirsane::Dialog>& dialog) { return DeleteAsync(row, dialog); });
}

base::Task<> BookingsPage::DeleteAsync(const std::optional<BookingRow>& row,
                                       std::shared_ptr<tirsane::Dialog> dialog,
                                       base::CancellationToken cancellation) {
  if (!row) throw base::ArgumentNullException("row");
  return Deleting(*row, std::move(dialog), std::move(cancellation));
}

base::Task<> BookingsPage::Deleting(BookingRow row, std::shared_ptr<tirsane::Dialog> dialog,
                                    base::CancellationToken cancellation) {
  // With the query port and no command port there is no store to delete from: nothing is sent.
  if (!queries_ || !commands_) co_return;
  auto deleting = commands_->DeleteAsync(row.Booking ? row.Booking->Ref : std::nullopt, cancellation);
  const base::wire::NullableText refusal = co_await std::move(deleting);
  co_await tirsane::FrameSwitchAwaitable(dispatcher_);
  DeleteConfirmation::Close(dialog);
  if (refusal) {
    view_->Frame()->ShowRuleNote(refusal);
    co_return;
  }
  co_await RequeryAsync(cancellation);
}

void BookingsPage::SortColumn(std::string_view key,
                              std::function<int(const BookingRow&, const BookingRow&)> compare) {
  for (const auto& column : view_->List()->Columns()) {
    if (column->Id != key) continue;
    column->Comparer = [compare = std::move(compare)](const tirsane::Item& a, const tirsane::Item& b) {
      const BookingRow* left = a.As<BookingRow>();
      const BookingRow* right = b.As<BookingRow>();
      if (left == nullptr || right == nullptr) return 0;
      return compare(*left, *right);
    };
    return;
  }
}

std::int64_t BookingsPage::RefNumber(const base::wire::NullableText& reference) {
  std::string digits;
  for (const char c : base::wire::TextOf(reference))
    if (c >= '0' && c <= '9') digits.push_back(c);
  if (digits.empty()) return -1;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return -1;
  // Sorted as a signed 64-bit value: a number beyond it sorts with the references without digits.
  if (value > static_cast<std::uint64_t>(INT64_MAX)) return -1;
  return static_cast<std::int64_t>(value);
}

void BookingsPage::Layout() {
  Grid::Layout();
}

}  // namespace modules::haulvane
