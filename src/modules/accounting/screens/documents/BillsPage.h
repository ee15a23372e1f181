#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "markup/frames/SearchGridOf.h"
#include "modules/accounting/contracts/documents/BillStatus.h"
#include "modules/accounting/contracts/documents/BillSummary.h"
#include "modules/accounting/contracts/documents/PayRunOutcome.h"

namespace modules::accounting {

class IAccountingHostServices;
class IAccountingPermissions;
class IBillCommands;
class IBillQueries;

// The vendors' bills and expenses by status: a ticked list, a blade that approves a bill once its
// document is attached, and "Pay run…", which commits the ticked bills as one payment.
class BillsPage : public markup::SearchGridOf<BillSummary> {
 public:
  BillsPage(std::shared_ptr<IBillQueries> queries, std::shared_ptr<IBillCommands> commands,
            std::shared_ptr<IAccountingHostServices> host, base::DateOnly today);
  ~BillsPage() override;

  // None allows every action.
  void SetPermissions(std::shared_ptr<IAccountingPermissions> permissions);

  // "All" sends no status; the later segments their status.
  std::optional<BillStatus> StatusFilter() const;
  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::RecordList<BillSummary>& rows);
  void BindDetail() override;
  base::Task<> ApproveAsync(BillSummary bill);
  base::Task<> CommitPayRunAsync();

  // "1 bill", "0 bills", "1,234 bills".
  static std::string Plural(std::int64_t count);

  // The numbers ticked in the grid; what a pay run commits.
  const std::set<std::string>& PayRunSet() const { return payRun_; }
  const std::optional<PayRunOutcome>& LastPayRun() const { return lastPayRun_; }

  base::Event<base::Task<>> Working;
  base::Event<BillSummary> AttachRequested;
  base::Event<BillSummary> ScheduleRequested;

 private:
  void BuildColumns();
  void OnAction(const std::string& name);
  bool Allows(const char* action) const;

  std::shared_ptr<IBillQueries> queries_;
  std::shared_ptr<IBillCommands> commands_;
  std::shared_ptr<IAccountingHostServices> host_;
  base::DateOnly today_;
  std::shared_ptr<IAccountingPermissions> permissions_;
  std::vector<BillSummary> shown_;
  std::optional<std::string> approvalRefusal_;
  std::optional<PayRunOutcome> lastPayRun_;
  std::set<std::string> payRun_;
};

}  // namespace modules::accounting
