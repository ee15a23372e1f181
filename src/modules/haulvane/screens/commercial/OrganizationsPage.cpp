/*
 * Ties the organizations list to the party port, handing the base the member function that loads
 * the rows, and turns a request to edit into an event that carries only the organization's id.
 */
#include "modules/haulvane/screens/commercial/OrganizationsPage.h"

#include <utility>

#include "base/Exceptions.h"

namespace modules::haulvane {

OrganizationsPage::OrganizationsPage(std::shared_ptr<IPartyViews> parties)
    : PartyListPage(
          "organizations.view.json", "organization", "organizations", "No organization in Accounting yet.",
          "Accounting is not composed in this host, so there are no organizations to read.",
          std::make_shared<OrganizationRecords>(), std::move(parties), &IPartyViews::OrganizationsAsync) {}

OrganizationsPage::~OrganizationsPage() = default;

base::wire::NullableText OrganizationsPage::IdOf(const OrganizationRow& row) const {
  return row.Organization ? row.Organization->Id : std::nullopt;
}

void OrganizationsPage::RequestEdit(const std::optional<OrganizationRow>& row) {
  // The thread is checked first, so a call from the wrong one is caught before the row is looked
  // at or a subscriber runs.
  CheckDrawThread();
  if (!row) throw base::ArgumentNullException("row");
  EditRequested.Invoke(base::wire::TextOf(IdOf(*row)));
}

}  // namespace modules::haulvane
