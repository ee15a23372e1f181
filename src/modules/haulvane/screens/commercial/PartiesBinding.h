#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "markup/frames/PartiesTab.h"
#include "modules/haulvane/contracts/parties/PartyContact.h"
#include "modules/haulvane/contracts/parties/RecordParty.h"

namespace tirsane {
class FrameDispatcher;
}

namespace modules::haulvane {

// Feeds the Parties tab of the quote, booking and order editors: the organisations each role may pick,
// the people of each chosen organisation (read once per organisation and kept for the editor's life)
// and the texts of the party cards; and reads back what the tab holds as the record's parties.
class PartiesBinding {
 public:
  using ContactsFor = std::function<base::Task<base::wire::RecordList<PartyContact>>(
      const std::string& organizationId, base::CancellationToken cancellation)>;
  // An organisation a role may pick: its id and its name.
  using Option = std::pair<std::string, std::string>;
  using Options = std::map<std::string, std::vector<Option>>;
  using Chosen = std::map<std::string, markup::PartiesTab::Pick>;

  PartiesBinding(std::shared_ptr<markup::PartiesTab> tab, ContactsFor contactsFor);

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> ui) { ui_ = std::move(ui); }
  // Completes once the tab shows the chosen values; the chosen organisations' people are read again.
  base::Task<> ShowAsync(Options options, Chosen chosen, base::CancellationToken cancellation = {});
  // Each role of the tab's contract with a chosen organisation, in contract order.
  base::wire::RecordList<RecordParty> Parties() const;

  // The people loads a person's own picks start; none start while nobody listens.
  base::Event<base::Task<>> Working;

 private:
  base::Task<std::vector<PartyContact>> PeopleAsync(std::string organizationId,
                                                    base::CancellationToken cancellation);
  base::Task<> PeopleOfAsync(std::string roleKey, std::string organizationId,
                             base::CancellationToken cancellation);
  const PartyContact* Person(const std::string& organizationId,
                             const std::optional<std::string>& contactId) const;
  markup::PartiesTab::Rows ContactRows(const std::string& organizationId) const;

  std::shared_ptr<markup::PartiesTab> tab_;
  ContactsFor contactsFor_;
  std::shared_ptr<tirsane::FrameDispatcher> ui_;
  std::map<std::string, std::vector<PartyContact>> people_;
  Options options_;
  bool suppress_ = false;
};

}  // namespace modules::haulvane
