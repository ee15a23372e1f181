#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "markup/frames/SearchGridOf.h"
#include "modules/accounting/contracts/hosting/AccountingDestination.h"
#include "modules/accounting/contracts/parties/Contact.h"
#include "modules/accounting/contracts/parties/ContactDetail.h"
#include "modules/accounting/contracts/parties/ContactLink.h"
#include "modules/accounting/contracts/parties/PartyShown.h"

namespace markup {
class MainViewContract;
}
namespace modules::accounting {

class IAccountingHostServices;
class IContactCommands;
class IContactQueries;

// The people of the books: a searchable roster filtered by All, Active or Archived, and a blade with
// the selected person's facts, organization links and actions. Opening, linking and navigating leave
// as events; archiving asks first and reports through the host.
class ContactsPage : public markup::SearchGridOf<Contact> {
 public:
  ContactsPage(std::shared_ptr<IContactQueries> queries, std::shared_ptr<IContactCommands> commands,
               std::shared_ptr<IAccountingHostServices> host);
  ~ContactsPage() override;

  // The segment as the roster reads it: All 0, Active 1, Archived 2.
  PartyShown Shown() const;
  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::RecordList<Contact>& rows);
  void ShowDetail(const std::optional<ContactDetail>& detail);
  // Reads the selected person's links; shown only while the grid still selects that person.
  base::Task<> BindDetailAsync();
  base::Task<> ArchiveAsync(Contact contact);

  // "Acme · Buyer", with " · primary" for the organization's primary contact.
  static std::string Label(const ContactLink& link);
  // "1 person", "0 people", "1,234 people".
  static std::string Plural(std::int64_t count);
  // The view contract, read once per process.
  static const markup::MainViewContract& View();

  const std::optional<ContactDetail>& Detail() const { return detail_; }

  base::Event<AccountingDestination> NavigationRequested;
  base::Event<> CreateRequested;
  base::Event<Contact> EditRequested;
  base::Event<Contact> LinkRequested;
  base::Event<base::Task<>> Working;

 private:
  void BuildColumns();
  void OnAction(const std::string& name);

  std::shared_ptr<IContactQueries> queries_;
  std::shared_ptr<IContactCommands> commands_;
  std::shared_ptr<IAccountingHostServices> host_;
  std::optional<ContactDetail> detail_;
};

}  // namespace modules::accounting
