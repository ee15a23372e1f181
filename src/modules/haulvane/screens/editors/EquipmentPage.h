#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "markup/frames/IMainViewRecords.h"
#include "modules/haulvane/contracts/equipment/EquipmentRow.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/ICollapseAware.h"

namespace markup {
class BulkDelete;
class MainView;
}  // namespace markup
namespace tirsane {
class FrameDispatcher;
}

namespace modules::haulvane {

class IEquipmentCommands;
class IEquipmentQueries;

// The chassis and gensets of the install: their pool, daily rate and days on hire, the containers each
// is under; off-hiring a unit that is due, deleting units and opening the editor.
class EquipmentPage : public tirsane::Grid, public tirsane::ICollapseAware {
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

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    dispatcher_ = std::move(dispatcher);
  }
  void SetCollapseWidth(float width) override;

  const std::shared_ptr<markup::MainView>& View() const { return view_; }
  const std::optional<std::string>& Problem() const { return problem_; }
  std::optional<EquipmentRow> Selected() const;

  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::RecordList<EquipmentRow>& rows);
  base::Task<> OffHireAsync(EquipmentRow row, base::CancellationToken cancellation = {});
  base::Task<> DeleteAsync(EquipmentRow row, base::CancellationToken cancellation = {});

  base::Event<base::Task<>> Working;
  base::Event<std::optional<EquipmentUnit>> EditorRequested;

  void Layout() override;

 private:
  void OnAction(const std::string& name);

  std::shared_ptr<IEquipmentQueries> queries_;
  std::shared_ptr<IEquipmentCommands> commands_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::shared_ptr<markup::MainView> view_;
  std::shared_ptr<markup::BulkDelete> bulk_;
  std::optional<std::string> problem_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::haulvane
