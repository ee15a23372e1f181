/*
 * Serves the parties tab from two caches, the options per role and the people per organisation,
 * and turns the tab's values back into record parties. The constructor hands the tab callbacks
 * that look only into these caches, so ShowAsync fills both before it lets the tab show its
 * values. A later pick of an organisation takes another path: the picker's handler passes a load
 * to Working, and PeopleOfAsync refreshes the contact picker when the people arrive. Both paths
 * switch frames through ui_ before they write people_.
 */
#include "modules/haulvane/screens/commercial/PartiesBinding.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/screens/commercial/CommercialText.h"
#include "tirsane/controls/DictionaryRow.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

// Keeps the flag true for one scope and clears it on leaving, by an exception too. It writes false
// rather than the earlier value, so two of these must not be nested on one flag.
struct PartiesSuppress {
  bool& flag;
  explicit PartiesSuppress(bool& f) : flag(f) { flag = true; }
  ~PartiesSuppress() { flag = false; }
};

}  // namespace

PartiesBinding::PartiesBinding(std::shared_ptr<markup::PartiesTab> tab, ContactsFor contactsFor)
    : tab_(std::move(tab)), contactsFor_(std::move(contactsFor)) {
  if (!tab_) throw base::ArgumentNullException("tab");
  if (!contactsFor_) throw base::ArgumentNullException("contactsFor");
  tab_->SetOrganizations([this](const markup::RecordFormPartyRole& role) {
    markup::PartiesTab::Rows rows;
    // A role without an entry in options_ gets an empty list, which is also what the tab sees
    // before the first ShowAsync.
    const auto stored = options_.find(role.Key);
    if (stored == options_.end()) return rows;
    for (const auto& [id, name] : stored->second)
      rows.push_back(std::make_shared<tirsane::DictionaryRow>(
          tirsane::DictionaryRow::Fields{{"_id", id}, {"name", name}, {"code", std::string()}}));
    return rows;
  });
  tab_->SetContacts([this](const markup::RecordFormPartyRole&, const std::string& organizationId) {
    return ContactRows(organizationId);
  });
  // The text of one card field, or nullopt when there is nothing to show. For "Phone" with
  // organisation "A" and contact "7" it finds person "7" among people_["A"] and gives that
  // person's phone.
  tab_->SetCardField([this](const markup::RecordFormPartyRole& role,
                            const std::optional<std::string>& organization,
                            const std::optional<std::string>& contact,
                            const markup::RecordFormCardField& field) -> std::optional<std::string> {
    const bool chosen = organization && !organization->empty();
    if (field.Label == "Name") {
      const auto stored = options_.find(role.Key);
      if (!chosen || stored == options_.end()) return std::nullopt;
      for (const auto& [id, name] : stored->second)
        if (id == *organization) return name;
      return std::nullopt;
    }
    // An option carries just an id and a name, so a chosen organisation has a dash for its code.
    if (field.Label == "Code")
      return chosen ? std::optional<std::string>(CommercialText::Dash) : std::nullopt;
    if (field.Label == "Contact" || field.Label == "Phone" || field.Label == "Email") {
      if (!chosen) return std::nullopt;
      const PartyContact* person = Person(*organization, contact);
      if (person == nullptr) return std::nullopt;
      if (field.Label == "Contact") return person->Name;
      return field.Label == "Phone" ? person->Phone : person->Email;
    }
    return std::nullopt;
  });
  for (const markup::RecordFormPartyRole& role : tab_->Contract().Roles) {
    auto picker = tab_->Organization(role.Key);
    if (!picker) continue;
    // The handler is stored in the picker's own event. A shared_ptr captured there would make the
    // picker keep itself alive.
    std::weak_ptr<tirsane::LookupBox> weak = picker;
    picker->SelectionChanged.Subscribe([this, key = role.Key, weak](int) {
      auto shown = weak.lock();
      // ShowAsync sets suppress_ while it fills the tab. The people of those organisations are
      // loaded by then, so the selection changes it causes need no load.
      if (suppress_ || !shown || !Working.HasSubscribers()) return;
      Working.Invoke(PeopleOfAsync(key, shown->SelectedId().value_or(std::string()), {}));
    });
  }
}

markup::PartiesTab::Rows PartiesBinding::ContactRows(const std::string& organizationId) const {
  markup::PartiesTab::Rows rows;
  const auto loaded = people_.find(organizationId);
  if (loaded == people_.end()) return rows;
  for (const PartyContact& person : loaded->second)
    rows.push_back(std::make_shared<tirsane::DictionaryRow>(
        tirsane::DictionaryRow::Fields{{"_id", person.Id}, {"name", person.Name}, {"title", person.Title}}));
  return rows;
}

// The pointer leads into the vector kept in people_, so it must not be held across a reload of
// that organisation. Null when the people are not loaded, no contact is chosen or the id is not
// among them.
const PartyContact* PartiesBinding::Person(const std::string& organizationId,
                                           const std::optional<std::string>& contactId) const {
  const auto loaded = people_.find(organizationId);
  if (loaded == people_.end() || !contactId) return nullptr;
  for (const PartyContact& person : loaded->second)
    if (person.Id == contactId) return &person;
  return nullptr;
}

base::Task<std::vector<PartyContact>> PartiesBinding::PeopleAsync(std::string organizationId,
                                                                  base::CancellationToken cancellation) {
  std::vector<PartyContact> people;
  try {
    auto reading = contactsFor_(organizationId, cancellation);
    const auto read = co_await std::move(reading);
    if (read)
      for (const auto& person : *read)
        if (person) people.push_back(*person);
  } catch (const AccountingNotComposedException&) {
    // Without Accounting the pickers simply offer no contacts.
    people.clear();
  }
  co_return people;
}

base::Task<> PartiesBinding::PeopleOfAsync(std::string roleKey, std::string organizationId,
                                           base::CancellationToken cancellation) {
  // A cleared pick has an empty id and loads nothing. An organisation that was read and had no
  // people still has an entry, so it is not read again.
  if (organizationId.empty() || people_.contains(organizationId)) co_return;
  auto reading = PeopleAsync(organizationId, cancellation);
  std::vector<PartyContact> people = co_await std::move(reading);
  co_await tirsane::FrameSwitchAwaitable(ui_);
  people_[organizationId] = std::move(people);
  auto contact = tab_->Contact(roleKey);
  auto organization = tab_->Organization(roleKey);
  // The pick may have changed while the read was out. If "A" was picked and then "B", the answer
  // for "A" stays in the cache but must not fill the contact picker, which now belongs to "B".
  if (!contact || !organization || organization->SelectedId() != organizationId) co_return;
  contact->Rows() = ContactRows(organizationId);
  contact->Sync();
}

base::Task<> PartiesBinding::ShowAsync(Options options, Chosen chosen, base::CancellationToken cancellation) {
  options_ = std::move(options);
  std::vector<std::string> organizations;
  for (const auto& [role, pick] : chosen) {
    const std::string id = pick.first.value_or(std::string());
    // Several roles may share an organisation: with "A" as both customer and billTo, its people
    // are read once.
    if (!id.empty() && std::find(organizations.begin(), organizations.end(), id) == organizations.end())
      organizations.push_back(id);
  }
  for (const std::string& id : organizations) {
    auto reading = PeopleAsync(id, cancellation);
    std::vector<PartyContact> people = co_await std::move(reading);
    co_await tirsane::FrameSwitchAwaitable(ui_);
    people_[id] = std::move(people);
  }
  // With no organisation chosen the loop above never switched, so this switch is needed before the
  // tab is touched.
  co_await tirsane::FrameSwitchAwaitable(ui_);
  // Made after the last await, so picks a person makes during the loads are not silenced.
  const PartiesSuppress suppress(suppress_);
  tab_->Show(&chosen);
}

base::wire::RecordList<RecordParty> PartiesBinding::Parties() const {
  auto parties = std::make_shared<std::vector<std::optional<RecordParty>>>();
  const auto values = tab_->Values();
  for (const markup::RecordFormPartyRole& role : tab_->Contract().Roles) {
    const auto value = values.find(role.Key);
    // A contact without an organisation is left out, because a party is defined by its
    // organisation.
    if (value == values.end() || !value->second.first || value->second.first->empty()) continue;
    RecordParty party;
    party.Role = role.Key;
    party.OrganizationId = value->second.first;
    party.ContactId = value->second.second.value_or(std::string());
    parties->push_back(std::move(party));
  }
  return parties;
}

}  // namespace modules::haulvane
