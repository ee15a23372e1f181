#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateOnly.h"
#include "markup/frames/RowRecords.h"
#include "modules/haulvane/contracts/drivers/DriverRow.h"
#include "modules/haulvane/screens/frame/HaulvaneList.h"

namespace modules::haulvane {

class IDriverCommands;
class IDriverQueries;

// The haulier's drivers, on the payroll or subcontracted, each joined with its Accounting
// organisation. A driver is deleted at once (no question: a driver named by a trip cannot be), taken
// off duty for the day, or opened in the editor already set up as a subcontractor. While the last
// load failed nothing can be created or edited.
class DriversPage : public ListPageOf<DriverRow, DriverRow> {
 public:
  static constexpr const char* AccountingMissing =
      "Accounting is not composed in this host, so drivers cannot show their names.";

  // The cells, pairs, trips and address lines of "drivers.view.json".
  class DriverRecords : public RowRecords<DriverRow> {
   public:
    static constexpr const char* NotLinked = "Opens in Accounting \u2014 not linked yet.";

    DriverRecords() : RowRecords("drivers.view.json", "r") {}

    // "J. Okafor" when the name is the registered one and both names are known; else the name.
    static std::string ColumnName(const DriverRow& row);
    // Every "{name}" of a refusal rule: "{insuranceExpiry}" becomes the driver's expiry, any other
    // stays as written.
    static std::string FillPlaceholders(const std::string& rule, const DriverRow& row);

    std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override;
    std::optional<std::string> Pair(const Row& row, const markup::MainViewPair& pair) const override;
    std::optional<std::string> Status(const Row& row) const override;
    std::optional<std::string> ActionLabel(const Row& row,
                                           const markup::MainViewAction& action) const override;
    std::vector<std::vector<std::string>> SectionRows(const Row& row,
                                                      const markup::MainViewSection& section) const override;
    std::vector<std::string> SectionLines(const Row& row,
                                          const markup::MainViewSection& section) const override;
    std::optional<std::string> Refusal(const Row& row, const markup::MainViewAction& action) const override;

   protected:
    std::optional<std::string> CellOf(const DriverRow& row, std::string_view key) const override;
    bool MatchesRow(const DriverRow& row, std::string_view query) const override;
    std::string SummaryOf(const DriverRow& row) const override;
    std::string StatusOf(const DriverRow& row) const override;
  };

  DriversPage(std::shared_ptr<IDriverQueries> queries, std::shared_ptr<IDriverCommands> commands);
  ~DriversPage() override;

  // "—" for none, else "7 Mar 2026".
  static std::string Date(const std::optional<base::DateOnly>& date);
  // "Harbor Mutual, expires 7 Mar 2026"; the dash without an insurer.
  static std::string Insurance(const HaulvaneDriver& driver);

  // Raises EditorRequested unless the page is not composed or the last load failed.
  void RequestEditor(const std::optional<DriverRow>& row, bool subcontract);
  // Deletes the driver, or shows the install's refusal under the blade's actions.
  base::Task<> DeleteAsync(const DriverRow& row, base::CancellationToken cancellation = {});
  // Turns the driver's off-today mark over and reads the list again.
  base::Task<> ToggleOffTodayAsync(const DriverRow& row, base::CancellationToken cancellation = {});

  // The row to edit (none for a new driver) and whether the editor opens it as a subcontractor.
  base::Event<std::optional<DriverRow>, bool> EditorRequested;

 protected:
  base::Task<base::wire::RecordList<DriverRow>> ListAsync(base::CancellationToken cancellation) override;
  base::Task<std::optional<std::string>> DeleteOneAsync(const DriverRow& row,
                                                        base::CancellationToken cancellation) override;
  DriverRow RecordOf(const DriverRow& row) const override { return row; }
  std::string TitleOf(const DriverRow& row) const override;
  std::optional<std::string> CaughtLoadFailure(const std::exception& error) const override;
  bool CanCreate() const override { return !LastFailure(); }
  bool EditorWanted() const override { return !LastFailure() && EditorRequested.HasSubscribers(); }
  void RequestEditor(const Row* row) override;
  void OnShown() override;
  // No question: a driver a trip names is refused before the blade offers the action.
  bool DeletesWithoutQuestion() const override { return true; }
  void OnAction(const std::string& action, const Row& selected) override;

 private:
  std::shared_ptr<IDriverQueries> queries_;
  std::shared_ptr<IDriverCommands> commands_;
};

}  // namespace modules::haulvane
