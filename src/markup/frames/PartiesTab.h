#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "markup/contracts/RecordFormParties.h"
#include "tirsane/controls/LookupBox.h"
#include "tirsane/layout/StackPanel.h"

namespace tirsane {
class Label;
}

namespace markup {

// The parties of a record: per role an organization picker, then a contact picker for that
// organization, over a card of facts the host derives from the choice. The roles come from the parties
// contract; the rows and facts from hooks the host sets (unset: empty pickers, "—" facts).
class PartiesTab : public tirsane::StackPanel {
 public:
  using Rows = std::vector<tirsane::LookupBox::Row>;
  using Pick = std::pair<std::optional<std::string>, std::optional<std::string>>;  // organization, contact
  using OrganizationsHook = std::function<Rows(const RecordFormPartyRole&)>;
  using ContactsHook = std::function<Rows(const RecordFormPartyRole&, const std::string&)>;
  using CardFieldHook = std::function<std::optional<std::string>(
      const RecordFormPartyRole&, const std::optional<std::string>&, const std::optional<std::string>&,
      const RecordFormCardField&)>;

  explicit PartiesTab(std::shared_ptr<const RecordFormParties> parties);

  const RecordFormParties& Contract() const { return *contract_; }
  // Fills every role from the picks without raising Changed; a role without a pick is left empty.
  void Show(const std::map<std::string, Pick>* picks);
  std::shared_ptr<tirsane::LookupBox> Organization(const std::string& roleKey) const;
  std::shared_ptr<tirsane::LookupBox> Contact(const std::string& roleKey) const;
  std::map<std::string, Pick> Values() const;
  // The required roles whose organization is not chosen, in contract order.
  std::vector<std::string> RequiredMissing() const;

  const OrganizationsHook& Organizations() const { return organizations_; }
  void SetOrganizations(OrganizationsHook hook) { Assign(organizations_, std::move(hook)); }
  const ContactsHook& Contacts() const { return contacts_; }
  void SetContacts(ContactsHook hook) { Assign(contacts_, std::move(hook)); }
  const CardFieldHook& CardField() const { return cardField_; }
  void SetCardField(CardFieldHook hook) { Assign(cardField_, std::move(hook)); }

  base::Event<> Changed;
  base::Event<> Shown;

 private:
  struct Role {
    const RecordFormPartyRole* Contract = nullptr;
    std::shared_ptr<tirsane::LookupBox> Organization;
    std::shared_ptr<tirsane::LookupBox> Contact;
    std::vector<std::pair<std::shared_ptr<tirsane::Label>, const RecordFormCardField*>> Values;
  };

  std::shared_ptr<tirsane::UiElement> Card(Role& role);
  void FillContacts(Role& role, const std::optional<std::string>& organization);
  void RefreshCard(Role& role);
  Role* Find(const std::string& key);
  const Role* Find(const std::string& key) const;

  std::shared_ptr<const RecordFormParties> contract_;
  std::vector<Role> roles_;
  OrganizationsHook organizations_;
  ContactsHook contacts_;
  CardFieldHook cardField_;
  bool filling_ = false;
};

}  // namespace markup
