#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "modules/accounting/contracts/parties/Contact.h"
#include "modules/accounting/contracts/parties/ContactLink.h"
#include "tirsane/layout/Grid.h"

namespace markup {
class CollectionTab;
class RecordForm;
}  // namespace markup
namespace tirsane {
class FrameDispatcher;
class TextBox;
}  // namespace tirsane

namespace modules::accounting {

class IAccountingHostServices;
class IContactCommands;
class IContactQueries;

// The record form of one person, built from "contacts.form.json": five text fields and the
// "Organizations" tab of the organizations the person acts for. Removing a row unlinks that
// organization at the next save; a refused save stays open with the refusal in the footer.
class ContactEditorPage : public tirsane::Grid {
 public:
  using Line = std::map<std::string, std::optional<std::string>>;

  ContactEditorPage(std::shared_ptr<IContactQueries> service, std::shared_ptr<IContactCommands> commands,
                    std::shared_ptr<IAccountingHostServices> host, std::optional<Contact> contact,
                    std::optional<std::string> tab = std::nullopt);
  ~ContactEditorPage() override;

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    Assign(dispatcher_, std::move(dispatcher));
  }

  // Reads the person's links (none for a new person) and fills the form, which is clean afterwards.
  base::Task<> LoadAsync(base::CancellationToken cancellation = {});
  // One save at a time: Save is ignored while the store answers.
  base::Task<> SaveAsync(base::CancellationToken cancellation = {});

  std::shared_ptr<tirsane::TextBox> Text(const std::string& key) const;
  std::shared_ptr<markup::CollectionTab> Organizations() const;
  // The "Organizations" row of a link.
  static Line Row(const ContactLink& link);
  // The form's parts the page reads, failing with the sentence that names what the contract lacks.
  static std::shared_ptr<tirsane::TextBox> TextOf(const markup::RecordForm& form, const std::string& key);
  static std::shared_ptr<markup::CollectionTab> OrganizationsOf(const markup::RecordForm& form);

  const std::shared_ptr<markup::RecordForm>& Form() const { return form_; }
  const std::optional<Contact>& Edited() const { return contact_; }
  const std::vector<ContactLink>& Links() const { return links_; }
  const std::optional<std::string>& LastRefusal() const { return lastRefusal_; }
  bool IsSaving() const { return saving_; }

  base::Event<Contact> Saved;
  // True when the page closes because it saved.
  base::Event<bool> Closed;
  base::Event<base::Task<>> Working;

  void Layout() override;

 private:
  std::shared_ptr<IContactQueries> service_;
  std::shared_ptr<IContactCommands> commands_;
  std::shared_ptr<IAccountingHostServices> host_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::optional<Contact> contact_;
  std::vector<ContactLink> links_;
  std::shared_ptr<markup::RecordForm> form_;
  std::optional<std::string> lastRefusal_;
  bool saving_ = false;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::accounting
