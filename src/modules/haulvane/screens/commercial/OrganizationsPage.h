#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/frames/IMainViewRecords.h"
#include "modules/haulvane/contracts/rows/OrganizationRow.h"
#include "modules/haulvane/screens/commercial/PartyListPage.h"

namespace modules::haulvane {

class IPartyViews;

// Accounting's organisations with what the haulage records know of them: classes, people, the line
// and the terminals. Creating and editing leave as requests for Accounting's editors.
class OrganizationsPage : public PartyListPage<OrganizationRow> {
 public:
  // What the organisations list's view asks of one OrganizationRow.
  class OrganizationRecords final : public markup::IMainViewRecords {
   public:
    std::optional<std::string> Cell(const Row& row, std::string_view key) const override;
    bool Matches(const Row& row, std::string_view query) const override;
    std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override;
    std::optional<std::string> Pair(const Row& row, const markup::MainViewPair& pair) const override;
    std::optional<std::string> Summary(const Row& row) const override;
    std::optional<std::string> Status(const Row& row) const override;
    std::vector<std::vector<std::string>> SectionRows(const Row& row,
                                                      const markup::MainViewSection& section) const override;
    std::vector<std::string> SectionLines(const Row& row,
                                          const markup::MainViewSection& section) const override;
    std::optional<std::string> Refusal(const Row& row, const markup::MainViewAction& action) const override;
    bool CanBulk(const Row& row, std::string_view action) const override;

    // The cell of an OrganizationRow; ViewKeyException for a key the list does not answer.
    static std::string CellOf(const OrganizationRow& row, std::string_view key);
    // The role names joined with " · ", or "—" without a role.
    static std::string RolesText(const OrganizationSummary& organization);
  };

  explicit OrganizationsPage(std::shared_ptr<IPartyViews> parties);
  ~OrganizationsPage() override;
  void RequestEdit(const std::optional<OrganizationRow>& row);

 protected:
  base::wire::NullableText IdOf(const OrganizationRow& row) const override;
};

}  // namespace modules::haulvane
