/*
 * Runs the booking of a quote from the list and supplies the page's reference and warning for a
 * row. A press goes from OnAction through the quote's own Submission to BookAsync and Converting,
 * which calls the conversion port, announces the booking, reads the list again and ends with a
 * notice.
 */
#include "modules/haulvane/screens/commercial/QuotesPage.h"

#include <utility>

#include "modules/haulvane/contracts/ports/IQuoteCommands.h"
#include "modules/haulvane/contracts/ports/IQuoteConversion.h"
#include "modules/haulvane/contracts/ports/IQuoteQueries.h"
#include "modules/haulvane/screens/commercial/CommercialText.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

// The records source is told whether booking is possible while the base is being built. That comes
// before the member initialiser moves the pointer away, so the null test sees the real argument.
QuotesPage::QuotesPage(std::shared_ptr<IQuoteQueries> queries, std::shared_ptr<IQuoteConversion> conversion,
                       std::shared_ptr<IQuoteCommands> commands)
    : CommercialListPage(HaulvaneList::Words("quotes.view.json", "quote", "quotes"),
                         "Accounting is not composed in this host, so quotes cannot show their customers.",
                         std::make_shared<QuoteRecords>(conversion != nullptr), std::move(queries),
                         std::move(commands)),
      conversion_(std::move(conversion)) {
  ShowRows({});
}

QuotesPage::~QuotesPage() = default;

base::wire::NullableText QuotesPage::ReferenceOf(const QuoteRow& row) const {
  return row.Quote ? row.Quote->Ref : std::nullopt;
}

std::optional<ListPage::Notice> QuotesPage::RowNotice(const QuoteRow& row) const {
  // The row's own flag decides, not a comparison with today's date made here.
  if (!row.PastValid) return std::nullopt;
  const std::optional<base::DateOnly> valid = row.Quote ? row.Quote->ValidUntil : std::nullopt;
  return Notice{"Past its valid date",
                "Valid until " + CommercialText::Date(valid) +
                    ". Mark it expired, or return it to draft and re-price it.",
                tirsane::InfoBarSeverity::Warning};
}

void QuotesPage::OnAction(const std::string& action, const Row& selected) {
  if (action != "action-1" || !Working.HasSubscribers()) return;
  const QuoteRow row = Of(selected);
  const std::string reference = base::wire::TextOf(ReferenceOf(row));
  // Submissions are kept by quote reference, so different quotes can be booked side by side. A
  // second press on the same quote gets no task, and Working is not raised.
  if (auto task = booking_[reference].Begin([&] { return BookAsync(row); })) Working.Invoke(*task);
}

// Not a coroutine itself, so a wrong thread or a missing row throws at the call and not later from
// the task. The row is then copied into Converting, which outlives the caller's reference.
base::Task<> QuotesPage::BookAsync(const std::optional<QuoteRow>& row, base::CancellationToken cancellation) {
  CheckDrawThread();
  if (!row) throw base::ArgumentNullException("row");
  return Converting(*row, std::move(cancellation));
}

base::Task<> QuotesPage::Converting(QuoteRow row, base::CancellationToken cancellation) {
  if (!conversion_) co_return;
  auto converting = conversion_->ConvertAsync(row.Quote ? row.Quote->Ref : std::nullopt, cancellation);
  const std::optional<BookingSaved> saved = co_await std::move(converting);
  co_await tirsane::FrameSwitchAwaitable(Ui());
  const bool stored = saved && saved->Stored();
  std::string sentence;
  if (saved && saved->Refusal)
    sentence = *saved->Refusal;
  else if (stored)
    sentence = "Booked as " + base::wire::TextOf(saved->Booking->Ref) + ".";
  if (stored) {
    // Raised before the requery, so listeners learn of the booking even if reading the list again
    // fails.
    Booked.Invoke();
    co_await RequeryAsync(cancellation);
    co_await tirsane::FrameSwitchAwaitable(Ui());
  }
  PutNotice(Notice{stored ? "Booked" : "Cannot book", sentence,
                   stored ? tirsane::InfoBarSeverity::Success : tirsane::InfoBarSeverity::Warning});
}

}  // namespace modules::haulvane
