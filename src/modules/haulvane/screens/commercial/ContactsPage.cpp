/*
 * Sets up the party list base for contacts with its view file, wording, record source and the
 * IPartyViews method that supplies the rows.
 */
#include "modules/haulvane/screens/commercial/ContactsPage.h"

#include <utility>

#include "base/Exceptions.h"

namespace modules::haulvane {

ContactsPage::ContactsPage(std::shared_ptr<IPartyViews> parties)
    : PartyListPage("contacts.view.json", "contact", "contacts", "No contact in Accounting yet.",
                    "Accounting is not composed in this host, so there are no contacts to read.",
                    std::make_shared<ContactRecords>(), std::move(parties), &IPartyViews::ContactsAsync) {}

ContactsPage::~ContactsPage() = default;

base::wire::NullableText ContactsPage::IdOf(const ContactRow& row) const {
  // A row without a contact has no id, so callers must accept an empty result.
  return row.Contact ? row.Contact->Id : std::nullopt;
}

}  // namespace modules::haulvane
