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
#include "modules/haulvane/contracts/rows/ContainerRow.h"
#include "modules/haulvane/screens/commercial/LatestLoad.h"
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
class IContainerCommands;
class IContainerQueries;

// The containers of the install with their last free day and the per diem running past it; the editor,
// an appointment for the selected container, and deleting one or the ticked containers.
class ContainersPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  // What the containers list's view asks of one ContainerRow.
  class ContainerRecords final : public markup::IMainViewRecords {
   public:
    std::optional<std::string> Cell(const Row& row, std::string_view key) const override;
    bool Matches(const Row& row, std::string_view query) const override;
    std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override;
    std::optional<std::string> Pair(const Row& row, const markup::MainViewPair& pair) const override;
    std::optional<std::string> Summary(const Row& row) const override;
    std::optional<std::string> Status(const Row& row) const override;
    std::vector<std::vector<std::string>> SectionRows(const Row& row,
                                                      const markup::MainViewSection& section) const override;
    std::optional<std::string> Refusal(const Row& row, const markup::MainViewAction& action) const override;
    bool CanBulk(const Row& row, std::string_view action) const override;

    // The cell of an ContainerRow; ViewKeyException for a key the containers list does not answer.
    static std::string CellOf(const ContainerRow& row, std::string_view key);
    static std::string Org(const std::optional<OrganizationSummary>& organization,
                           const base::wire::NullableText& id);
  };

  ContainersPage(std::shared_ptr<IContainerQueries> queries, std::shared_ptr<IContainerCommands> commands);
  ~ContainersPage() override;

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    dispatcher_ = std::move(dispatcher);
  }
  void SetCollapseWidth(float width) override;

  const std::shared_ptr<markup::MainView>& View() const { return view_; }
  const std::optional<std::string>& Problem() const { return problem_; }
  std::optional<ContainerRow> Selected() const;

  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::RecordList<ContainerRow>& rows);
  std::shared_ptr<tirsane::Dialog> ConfirmDelete(const std::optional<ContainerRow>& row);
  base::Task<> DeleteAsync(const std::optional<ContainerRow>& row, std::shared_ptr<tirsane::Dialog> dialog,
                           base::CancellationToken cancellation = {});
  void ShowNotice();
  static std::string Money(const base::Decimal& value);

  base::Event<base::Task<>> Working;
  base::Event<std::optional<Container>> EditorRequested;
  base::Event<std::string> AppointmentRequested;

  void Layout() override;

 private:
  void OnAction(const std::string& name);
  base::Task<> Deleting(ContainerRow row, std::shared_ptr<tirsane::Dialog> dialog,
                        base::CancellationToken cancellation);

  std::shared_ptr<IContainerQueries> queries_;
  std::shared_ptr<IContainerCommands> commands_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::shared_ptr<markup::MainView> view_;
  std::shared_ptr<BulkDelete> bulk_;
  std::optional<std::string> problem_;
  LatestLoad loads_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::haulvane
