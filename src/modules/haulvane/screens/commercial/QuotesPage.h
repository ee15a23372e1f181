#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/frames/IMainViewRecords.h"
#include "modules/haulvane/contracts/quotes/QuoteRow.h"
#include "modules/haulvane/screens/commercial/CommercialListPage.h"
#include "modules/haulvane/screens/commercial/Submission.h"

namespace modules::haulvane {

class IQuoteCommands;
class IQuoteConversion;
class IQuoteQueries;

// The quotes and price sheets of the install: the list, the blade with its warning for a quote past its
// valid date, the editor requests, booking an accepted quote, and deleting one or the ticked quotes.
class QuotesPage : public CommercialListPage<QuoteRow, Quote, IQuoteQueries, IQuoteCommands> {
 public:
  // What the quotes list's view asks of one QuoteRow.
  class QuoteRecords final : public markup::IMainViewRecords {
   public:
    explicit QuoteRecords(bool canBook) : canBook_(canBook) {}

    std::optional<std::string> Cell(const Row& row, std::string_view key) const override;
    bool Matches(const Row& row, std::string_view query) const override;
    std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override;
    std::optional<std::string> Pair(const Row& row, const markup::MainViewPair& pair) const override;
    std::optional<std::string> Summary(const Row& row) const override;
    std::optional<std::string> Status(const Row& row) const override;
    std::optional<std::string> ActionLabel(const Row& row,
                                           const markup::MainViewAction& action) const override;
    std::optional<std::string> Refusal(const Row& row, const markup::MainViewAction& action) const override;
    bool CanBulk(const Row& row, std::string_view action) const override;

    // The cell of a QuoteRow; ViewKeyException for a key the quotes list does not answer.
    static std::string CellOf(const QuoteRow& row, std::string_view key);
    static std::string Money(const base::Decimal& value);

   private:
    bool canBook_;
  };

  QuotesPage(std::shared_ptr<IQuoteQueries> queries, std::shared_ptr<IQuoteConversion> conversion,
             std::shared_ptr<IQuoteCommands> commands);
  ~QuotesPage() override;

  base::Task<> BookAsync(const std::optional<QuoteRow>& row, base::CancellationToken cancellation = {});

  base::Event<> Booked;

 protected:
  base::wire::NullableText ReferenceOf(const QuoteRow& row) const override;
  std::optional<Quote> RecordOf(const QuoteRow& row) const override { return row.Quote; }
  std::optional<Notice> RowNotice(const QuoteRow& row) const override;
  void OnAction(const std::string& action, const Row& selected) override;

 private:
  base::Task<> Converting(QuoteRow row, base::CancellationToken cancellation);

  std::shared_ptr<IQuoteConversion> conversion_;
  // One conversion at a time per quote: two presses would raise two bookings.
  std::map<std::string, Submission> booking_;
};

}  // namespace modules::haulvane
