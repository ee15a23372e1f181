#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "markup/frames/IMainViewRecords.h"
#include "modules/haulvane/contracts/quotes/QuoteRow.h"
#include "modules/haulvane/screens/commercial/LatestLoad.h"
#include "modules/haulvane/screens/commercial/Submission.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/ICollapseAware.h"

namespace markup {
class MainView;
}
namespace tirsane {
class Dialog;
class FrameDispatcher;
}  // namespace tirsane

namespace modules::haulvane {

class BulkDelete;
class IQuoteCommands;
class IQuoteConversion;
class IQuoteQueries;

// The quotes and price sheets of the install: the list, the blade with its warning for a quote past its
// valid date, the editor requests, booking an accepted quote, and deleting one or the ticked quotes.
class QuotesPage : public tirsane::Grid, public tirsane::ICollapseAware {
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

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    dispatcher_ = std::move(dispatcher);
  }
  void SetCollapseWidth(float width) override;

  const std::shared_ptr<markup::MainView>& View() const { return view_; }
  const std::optional<std::string>& Problem() const { return problem_; }
  std::optional<QuoteRow> Selected() const;

  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::RecordList<QuoteRow>& rows);
  void RequestEditor(std::optional<Quote> quote, std::optional<std::string> tab);
  std::shared_ptr<tirsane::Dialog> ConfirmDelete(const std::optional<QuoteRow>& row);
  base::Task<> DeleteAsync(const std::optional<QuoteRow>& row, std::shared_ptr<tirsane::Dialog> dialog,
                           base::CancellationToken cancellation = {});
  base::Task<> BookAsync(const std::optional<QuoteRow>& row, base::CancellationToken cancellation = {});
  void ShowNotice();

  base::Event<base::Task<>> Working;
  base::Event<std::optional<Quote>, std::optional<std::string>> EditorRequested;
  base::Event<> Booked;

  void Layout() override;

 private:
  void OnAction(const std::string& name);
  base::Task<> Deleting(QuoteRow row, std::shared_ptr<tirsane::Dialog> dialog,
                        base::CancellationToken cancellation);
  base::Task<> Converting(QuoteRow row, base::CancellationToken cancellation);

  std::shared_ptr<IQuoteQueries> queries_;
  std::shared_ptr<IQuoteConversion> conversion_;
  std::shared_ptr<IQuoteCommands> commands_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::shared_ptr<markup::MainView> view_;
  std::shared_ptr<BulkDelete> bulk_;
  std::optional<std::string> problem_;
  LatestLoad loads_;
  // One conversion at a time per quote: two presses would raise two bookings.
  std::map<std::string, Submission> booking_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::haulvane
