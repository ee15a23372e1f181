#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "markup/frames/SearchListFrame.h"
#include "modules/accounting/contracts/dashboard/AccountingPeriod.h"
#include "modules/accounting/contracts/hosting/AccountingDestination.h"
#include "modules/accounting/contracts/ledger/JournalEntry.h"

namespace tirsane {
class DataGrid;
}  // namespace tirsane

namespace modules::accounting {

class IAccountingHostServices;
class IAccountingPermissions;
class IJournalQueries;

// The entries posted in one month and, in the blade, the chosen entry with its postings; it asks the
// module to reverse an entry or to open the record it came from. Nothing posted is edited here.
class JournalPage : public markup::SearchListFrame {
 public:
  JournalPage(std::shared_ptr<IJournalQueries> queries, std::shared_ptr<IAccountingHostServices> host);
  ~JournalPage() override;

  // None allows every action.
  void SetPermissions(std::shared_ptr<IAccountingPermissions> permissions);

  // Keeps the chosen month when it is still offered, else the first; raises no FilterChanged.
  void SetMonths(const base::wire::RecordList<AccountingPeriod>& periods);
  std::optional<std::string> SelectedMonth() const;
  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::RecordList<JournalEntry>& entries);
  void BindDetail() override;
  void OpenSource(const JournalEntry& entry);
  std::optional<JournalEntry> Selected() const;

  // "1 entry", "0 entries", "1,234 entries".
  static std::string Plural(std::int64_t count);

  const std::shared_ptr<tirsane::DataGrid>& List() const { return grid_; }

  base::Event<AccountingDestination> NavigationRequested;
  base::Event<JournalEntry> ReverseRequested;

 private:
  void BuildColumns();
  void OnAction(const std::string& name);

  std::shared_ptr<IJournalQueries> queries_;
  std::shared_ptr<IAccountingHostServices> host_;
  std::shared_ptr<IAccountingPermissions> permissions_;
  std::shared_ptr<tirsane::DataGrid> grid_;
  std::shared_ptr<tirsane::Grid> body_;
  bool refilling_ = false;
};

}  // namespace modules::accounting
