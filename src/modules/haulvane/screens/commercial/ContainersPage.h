#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/frames/IMainViewRecords.h"
#include "modules/haulvane/contracts/rows/ContainerRow.h"
#include "modules/haulvane/screens/commercial/CommercialListPage.h"

namespace modules::haulvane {

class IContainerCommands;
class IContainerQueries;

// The containers of the install with their last free day and the per diem running past it; the editor,
// an appointment for the selected container, and deleting one or the ticked containers.
class ContainersPage
    : public CommercialListPage<ContainerRow, Container, IContainerQueries, IContainerCommands> {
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

  static std::string Money(const base::Decimal& value);

  // A container's editor opens on no tab, so its request carries the record alone.
  base::Event<std::optional<Container>> EditorRequested;
  base::Event<std::string> AppointmentRequested;

 protected:
  base::wire::NullableText ReferenceOf(const ContainerRow& row) const override;
  std::optional<Container> RecordOf(const ContainerRow& row) const override { return row.Container; }
  std::optional<Notice> RowNotice(const ContainerRow& row) const override;
  void RequestEditor(const Row* row) override;
  void OnAction(const std::string& action, const Row& selected) override;
  // A load problem does not disable creating: only a missing store does.
  bool CanCreate() const override { return true; }
};

}  // namespace modules::haulvane
