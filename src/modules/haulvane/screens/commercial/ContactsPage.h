#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/frames/IMainViewRecords.h"
#include "modules/haulvane/contracts/parties/ContactRow.h"
#include "modules/haulvane/screens/commercial/PartyListPage.h"

namespace modules::haulvane {

class IPartyViews;

// Accounting's contacts, one row per organisation a person acts for, with the haulage records that
// name them. Creating and editing leave as requests for Accounting's editors.
class ContactsPage : public PartyListPage<ContactRow> {
 public:
  // What the contacts list's view asks of one ContactRow.
  class ContactRecords final : public markup::IMainViewRecords {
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

    // The cell of an ContactRow; ViewKeyException for a key the list does not answer.
    static std::string CellOf(const ContactRow& row, std::string_view key);
  };

  explicit ContactsPage(std::shared_ptr<IPartyViews> parties);
  ~ContactsPage() override;

 protected:
  base::wire::NullableText IdOf(const ContactRow& row) const override;
};

}  // namespace modules::haulvane
