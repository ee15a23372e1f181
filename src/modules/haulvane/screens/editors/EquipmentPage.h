#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/frames/IMainViewRecords.h"
#include "modules/haulvane/contracts/equipment/EquipmentRow.h"
#include "modules/haulvane/screens/frame/HaulvaneList.h"

namespace modules::haulvane {

class IEquipmentCommands;
class IEquipmentQueries;

// The chassis and gensets of the install: their pool, daily rate and days on hire, the containers each
// is under; off-hiring a unit that is due, deleting units and opening the editor.
class EquipmentPage : public ListPageOf<EquipmentRow, EquipmentUnit> {
 public:
  static constexpr const char* NoStore = "No database is connected, so there is no equipment to list.";
  static constexpr const char* NotDue = "Mark off-hire due first.";

  // What the equipment list's view asks of one EquipmentRow.
  class UnitRecords final : public markup::IMainViewRecords {
   public:
    std::optional<std::string> Cell(const Row& row, std::string_view key) const override;
    bool Matches(const Row& row, std::string_view query) const override;
    std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override;
    std::optional<std::string> Summary(const Row& row) const override;
    std::optional<std::string> Status(const Row& row) const override;
    std::vector<std::vector<std::string>> SectionRows(const Row& row,
                                                      const markup::MainViewSection& section) const override;
    std::optional<std::string> Refusal(const Row& row, const markup::MainViewAction& action) const override;
    bool CanBulk(const Row& row, std::string_view action) const override;

    // A key the equipment list does not answer fails naming equipment.view.json.
    static std::string CellOf(const EquipmentRow& row, std::string_view key);
    static std::string Money(const base::Decimal& value);
  };

  EquipmentPage(std::shared_ptr<IEquipmentQueries> queries, std::shared_ptr<IEquipmentCommands> commands);
  ~EquipmentPage() override;

  const std::optional<std::string>& Problem() const { return LastFailure(); }

  base::Task<> OffHireAsync(EquipmentRow row, base::CancellationToken cancellation = {});
  base::Task<> DeleteAsync(EquipmentRow row, base::CancellationToken cancellation = {});

 protected:
  base::Task<base::wire::RecordList<EquipmentRow>> ListAsync(base::CancellationToken cancellation) override;
  base::Task<std::optional<std::string>> DeleteOneAsync(const EquipmentRow& row,
                                                        base::CancellationToken cancellation) override;
  EquipmentUnit RecordOf(const EquipmentRow& row) const override {
    return row.Unit.value_or(EquipmentUnit{});
  }
  std::string TitleOf(const EquipmentRow& row) const override;
  // The editor opens on the row's unit as it stands, none included.
  void RequestEditor(const Row* row) override;
  // One unit goes at once; only the ticked units' bulk delete asks first.
  bool DeletesWithoutQuestion() const override { return true; }
  void OnAction(const std::string& action, const Row& selected) override;

 private:
  std::shared_ptr<IEquipmentQueries> queries_;
  std::shared_ptr<IEquipmentCommands> commands_;
};

}  // namespace modules::haulvane
