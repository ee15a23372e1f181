#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/CancellationToken.h"
#include "base/DateOnly.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "markup/frames/SearchGridOf.h"
#include "modules/accounting/contracts/documents/InvoiceFilter.h"
#include "modules/accounting/contracts/documents/InvoiceSummary.h"
#include "modules/accounting/contracts/documents/InvoiceTotals.h"
#include "modules/accounting/contracts/hosting/AccountingDestination.h"
#include "modules/accounting/contracts/settlement/DocumentLine.h"
#include "tirsane/data/Item.h"

namespace markup {
class MainViewContract;
struct BladeSection;
}  // namespace markup

namespace modules::accounting {

class IAccountingHostServices;
class IInvoiceCommands;
class IInvoiceQueries;

// The customer invoices: a band of totals in the foot, ticks for bulk send and delete, and a blade with
// the chosen invoice's lines (read on first selection) and its actions. Single actions do not requery;
// deletes raise Deleted and the bulk send requeries itself.
class InvoicesPage : public markup::SearchGridOf<InvoiceSummary> {
 public:
  using Roster = std::pair<base::wire::RecordList<InvoiceSummary>, std::optional<InvoiceTotals>>;

  InvoicesPage(std::shared_ptr<IInvoiceQueries> queries, std::shared_ptr<IInvoiceCommands> commands,
               std::shared_ptr<IAccountingHostServices> host, base::DateOnly today);
  ~InvoicesPage() override;

  // "invoices.view.json", read once for the life of the program.
  static const markup::MainViewContract& View();
  // "1 invoice", "1,234 invoices".
  static std::string Plural(std::int64_t count);

  InvoiceFilter Filter() const;
  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::RecordList<InvoiceSummary>& rows, const std::optional<InvoiceTotals>& totals);
  void BindBand();
  void BindDetail() override;
  std::vector<markup::BladeSection> Sections(const InvoiceSummary& invoice) const;
  base::Task<> ReadLinesAsync(std::string number);
  base::Task<> RecordPaymentAsync(InvoiceSummary invoice);
  base::Task<> SendAsync(InvoiceSummary invoice);
  base::Task<> VoidAsync(InvoiceSummary invoice);
  base::Task<> DeleteAsync(InvoiceSummary invoice);
  base::Task<> SendTickedAsync(base::CancellationToken cancellation = {});
  base::Task<> DeleteTickedAsync(std::vector<InvoiceSummary> invoices);

  const std::set<std::string>& Ticked() const { return ticked_; }
  const std::map<std::string, std::vector<DocumentLine>>& LinesCache() const { return lines_; }
  const std::optional<std::string>& FirstRuleNote() const { return firstRuleNote_; }
  bool IsDeleting() const { return deleting_; }

  base::Event<> CreateRequested;
  base::Event<InvoiceSummary> EditRequested;
  base::Event<> BulkSendRequested;
  base::Event<> Deleted;
  base::Event<base::Task<>> Working;
  base::Event<AccountingDestination> NavigationRequested;

 private:
  base::Task<Roster> ReadAsync(InvoiceFilter filter, std::string query, base::DateOnly today,
                               base::CancellationToken cancellation);
  void OnAction(const std::string& name);
  void OnBulk(const std::string& name, const std::vector<tirsane::Item>& items);
  void TicksChanged();

  std::shared_ptr<IInvoiceQueries> queries_;
  std::shared_ptr<IInvoiceCommands> commands_;
  std::shared_ptr<IAccountingHostServices> host_;
  base::DateOnly today_;
  std::vector<InvoiceSummary> shown_;
  std::optional<InvoiceTotals> totals_;
  std::set<std::string> ticked_;
  std::map<std::string, std::vector<DocumentLine>> lines_;
  std::optional<std::string> firstRuleNote_;
  // A delete (one or the ticked) is asking or running: a second press would ask and delete again.
  bool deleting_ = false;
};

}  // namespace modules::accounting
