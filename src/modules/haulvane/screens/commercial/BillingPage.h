#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/frames/IMainViewRecords.h"
#include "modules/haulvane/contracts/billing/BillingOutcome.h"
#include "modules/haulvane/contracts/billing/BillingRow.h"
#include "modules/haulvane/screens/commercial/Submission.h"
#include "modules/haulvane/screens/frame/HaulvaneList.h"

namespace modules::haulvane {

class IBillingCommands;
class IBillingQueries;

// Every charge line the install offers for billing. A person ticks pending income lines of one
// customer and raises one invoice from them in Accounting; what came back shows in a dialog and the
// list reads again. The refusal of the ticked lines only informs: the install decides.
class BillingPage : public ListPage {
 public:
  // What the billing list's view asks of one BillingRow; derived values count the page's ticks.
  class BillingRecords final : public markup::IMainViewRecords {
   public:
    explicit BillingRecords(const BillingPage* page) : page_(page) {}

    std::optional<std::string> Cell(const Row& row, std::string_view key) const override;
    bool Matches(const Row& row, std::string_view query) const override;
    std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override;
    std::optional<std::string> Pair(const Row& row, const markup::MainViewPair& pair) const override;
    std::optional<std::string> Summary(const Row& row) const override;
    std::optional<std::string> Status(const Row& row) const override;
    std::vector<std::vector<std::string>> SectionRows(const Row& row,
                                                      const markup::MainViewSection& section) const override;
    bool CanTick(const Row& row) const override;
    tirsane::StatusTone Tone(const Row& row, std::string_view key) const override;
    std::optional<std::string> TickedSum(const Rows& ticked) const override;

    // The cell of a BillingRow; ViewKeyException for a key the billing list does not answer.
    static std::string CellOf(const BillingRow& row, std::string_view key);
    // The derived value of a token over the records and the ticked rows; "—" for any other token.
    static std::string DerivedOf(std::string_view key, const Rows& records, const Rows& ticked);

   private:
    friend class BillingPage;
    // The list's rows; none before the page stands.
    const Rows& Source() const;

    const BillingPage* page_;
  };

  BillingPage(std::shared_ptr<IBillingQueries> queries, std::shared_ptr<IBillingCommands> commands);
  ~BillingPage() override;

  // Why the last load shows no rows, when it failed.
  const std::optional<std::string>& Problem() const { return LastFailure(); }
  const std::optional<std::string>& Refusal() const { return refusal_; }
  const std::optional<BillingOutcome>& LastOutcome() const { return outcome_; }
  const std::shared_ptr<tirsane::Dialog>& OutcomeDialog() const { return outcomeDialog_; }
  std::optional<BillingRow> Selected() const;
  // The ticked rows in the grid's view order; empty before the view exists.
  std::vector<BillingRow> Picked() const;

  void Show(const base::wire::RecordList<BillingRow>& rows);
  base::Task<> GenerateAsync(base::CancellationToken cancellation = {});
  // Rechecks the ticked lines: the rule note and the foot line.
  void OnTicks();
  // The contract's shown line and right foot text, filled, joined with " · ".
  std::string FootText() const;

  // "2.5 each × 40.00": the quantity "0.##", the unit (each when empty), the rate "0.00".
  static std::string Basis(const Charge& charge);
  // "N2"; an expense in parentheses.
  static std::string Amount(const Charge& charge);
  // How the line was priced: "rated from R-1", "typed", the install's own words, and ", from " the
  // record it moved from.
  static std::string Provenance(const Charge& charge);

  base::Event<Charge> EditRequested;

 protected:
  base::Task<Rows> ListRowsAsync(std::string search, base::CancellationToken cancellation) override;
  base::Task<std::optional<std::string>> SendDeleteAsync(const Row& row,
                                                         base::CancellationToken cancellation) override;
  bool IsRow(const Row& row) const override { return row.As<BillingRow>() != nullptr; }
  std::string DisplayText(const Row& row) const override;
  bool EditorWanted() const override { return EditRequested.HasSubscribers(); }
  void RequestEditor(const Row* row) override;
  // Every reload starts with no line ticked.
  void OnShowing() override;
  void OnShown() override { OnTicks(); }
  // Charge lines are invoiced, never deleted from here.
  std::optional<std::string> DeleteGuard(const Row& /*row*/) const override { return std::string(); }

 private:
  // The records are made before the frame so that they can be handed to it; they read the page once it
  // stands.
  BillingPage(std::shared_ptr<BillingRecords> records, std::shared_ptr<IBillingQueries> queries,
              std::shared_ptr<IBillingCommands> commands);

  markup::IMainViewRecords::Rows TickedItems() const;
  void ShowOutcome(const BillingOutcome& outcome);
  base::Task<> Generating(base::CancellationToken cancellation);

  std::shared_ptr<IBillingQueries> queries_;
  std::shared_ptr<IBillingCommands> commands_;
  std::optional<std::string> refusal_;
  std::optional<BillingOutcome> outcome_;
  std::shared_ptr<tirsane::Dialog> outcomeDialog_;
  // One generation at a time: a second press while the install raises would raise a second invoice.
  Submission generation_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::haulvane
