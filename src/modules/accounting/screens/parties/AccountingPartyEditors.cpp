/*
 * Builds an editor page, wraps it in a PartyEditor handle and forwards the page's events to that
 * handle, so a caller follows work, saving and closing through one object. When an id is given,
 * the record is read first, and an id without a record throws before a page is built. Both methods
 * then wait for OnFrame, since pages and their controls belong to the frame thread. The handle
 * owns the event subscriptions, and the callbacks reach it through a raw pointer.
 */
#include "modules/accounting/screens/parties/AccountingPartyEditors.h"

#include "base/Exceptions.h"
#include "base/ServiceProvider.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/ports/IContactCommands.h"
#include "modules/accounting/contracts/ports/IContactQueries.h"
#include "modules/accounting/contracts/ports/IOrganizationCommands.h"
#include "modules/accounting/contracts/ports/IOrganizationQueries.h"
#include "modules/accounting/screens/parties/ContactEditorPage.h"
#include "modules/accounting/screens/parties/OrganizationEditor.h"
#include "modules/accounting/screens/shared/OnFrame.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::accounting {

namespace {

template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> value, const char* name) {
  // Runs inside the constructor's initializer list, so members are checked in declaration order
  // and the first null one is reported: with contacts and host both null, the exception names
  // "contacts".
  if (!value) throw base::ArgumentNullException(name);
  return value;
}

}  // namespace

// The dispatcher is the one argument that may be null; it is stored unchecked and passed on to
// OnFrame and to the pages.
AccountingPartyEditors::AccountingPartyEditors(std::shared_ptr<IOrganizationQueries> organizations,
                                               std::shared_ptr<IOrganizationCommands> organizationCommands,
                                               std::shared_ptr<IContactQueries> contacts,
                                               std::shared_ptr<IContactCommands> contactCommands,
                                               std::shared_ptr<IAccountingHostServices> host,
                                               std::shared_ptr<tirsane::FrameDispatcher> dispatcher)
    : organizations_(Required(std::move(organizations), "organizations")),
      organizationCommands_(Required(std::move(organizationCommands), "organizationCommands")),
      contacts_(Required(std::move(contacts), "contacts")),
      contactCommands_(Required(std::move(contactCommands), "contactCommands")),
      host_(Required(std::move(host), "host")),
      dispatcher_(std::move(dispatcher)) {}

// Takes the five services from the provider but the dispatcher from the caller, because the frame
// thread belongs to the shell that shows the editor.
std::shared_ptr<AccountingPartyEditors> AccountingPartyEditors::Resolve(
    const std::shared_ptr<base::ServiceProvider>& services,
    std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
  if (!services) throw base::ArgumentNullException("services");
  return std::make_shared<AccountingPartyEditors>(
      services->GetRequiredService<IOrganizationQueries>(),
      services->GetRequiredService<IOrganizationCommands>(), services->GetRequiredService<IContactQueries>(),
      services->GetRequiredService<IContactCommands>(),
      services->GetRequiredService<IAccountingHostServices>(), std::move(dispatcher));
}

base::Task<std::shared_ptr<PartyEditor>> AccountingPartyEditors::OrganizationAsync(
    std::optional<std::string> id, base::CancellationToken cancellation) {
  // Stays as it is for a new organization and is replaced by the stored record when an id is
  // given.
  Organization organization = OrganizationEditor::Blank();
  if (id) {
    auto ids = std::make_shared<const std::vector<base::wire::NullableText>>(
        std::vector<base::wire::NullableText>{*id});
    auto reading = organizations_->ByIdsAsync(ids, std::move(cancellation));
    const base::wire::RecordList<Organization> found = co_await std::move(reading);
    // Points into found, which lives in the coroutine until the copy below is made. The list may
    // be null and may hold empty rows: for {empty, A, B} the loop stops at A.
    const std::optional<Organization>* first = nullptr;
    if (found)
      for (const auto& row : *found)
        if (row) {
          first = &row;
          break;
        }
    // Reached for a null list, an empty list, and a list of empty rows alike. Opening a blank form
    // instead would turn an edit into a new organization.
    if (!first) throw base::KeyNotFoundException("No organization " + *id + ".");
    organization = **first;
  }
  // The read may finish on another thread, so the page is built only after this switch.
  co_await OnFrame(dispatcher_);
  auto editor = std::make_shared<OrganizationEditor>(organizationCommands_, host_);
  editor->SetDispatcher(dispatcher_);
  auto handle = std::make_shared<PartyEditor>(
      editor, [editor] { editor->RequestBack(); }, nullptr);
  // A shared pointer captured in the callbacks would close a ring: the handle holds the editor,
  // the editor's events hold the callbacks, and these would hold the handle. The raw pointer
  // avoids that.
  PartyEditor* target = handle.get();
  handle->subscriptions_.push_back(
      editor->Working.SubscribeScoped([target](const base::Task<>& task) { target->Track(task); }));
  handle->subscriptions_.push_back(editor->Saved.SubscribeScoped(
      [target](const Organization& saved) { target->Save(saved.Id.value_or(std::string())); }));
  handle->subscriptions_.push_back(editor->Cancelled.SubscribeScoped([target] { target->Close(); }));
  // Comes after the subscriptions, so nothing the editor raises while it fills is lost. The second
  // argument is true for a new organization.
  editor->Edit(organization, !id);
  co_return handle;
}

base::Task<std::shared_ptr<PartyEditor>> AccountingPartyEditors::ContactAsync(
    std::optional<std::string> id, base::CancellationToken cancellation) {
  std::optional<Contact> contact;
  if (id) {
    auto opening = contacts_->OpenAsync(*id, std::move(cancellation));
    const std::optional<ContactDetail> detail = co_await std::move(opening);
    if (detail) contact = detail->Contact;
    // A store that answers nothing for the id must not open a blank editor: saving it would add a
    // second person.
    if (!contact) throw base::KeyNotFoundException("No contact " + *id + ".");
  }
  // For a new person contact is still empty here, which makes the page build its "New contact"
  // form.
  co_await OnFrame(dispatcher_);
  auto page = std::make_shared<ContactEditorPage>(contacts_, contactCommands_, host_, contact);
  page->SetDispatcher(dispatcher_);
  // The back and load callbacks hold the page weakly and so don't prolong its life. Once it is
  // gone, back does nothing and load returns a finished task.
  std::weak_ptr<ContactEditorPage> weak = page;
  auto handle = std::make_shared<PartyEditor>(
      page,
      [weak] {
        if (auto p = weak.lock()) p->Form()->Frame()->RequestBack();
      },
      [weak](base::CancellationToken token) {
        auto p = weak.lock();
        return p ? p->LoadAsync(std::move(token)) : base::Task<>::CompletedTask();
      });
  PartyEditor* target = handle.get();
  handle->subscriptions_.push_back(
      page->Working.SubscribeScoped([target](const base::Task<>& task) { target->Track(task); }));
  handle->subscriptions_.push_back(page->Saved.SubscribeScoped(
      [target](const Contact& saved) { target->Save(saved.Id.value_or(std::string())); }));
  // After a save the handle has closed through Save already.
  handle->subscriptions_.push_back(page->Closed.SubscribeScoped([target](bool saved) {
    // Cancel and Back arrive as false. SaveAsync raises Saved first and then Closed with true,
    // which is skipped here so that the handle is not closed twice.
    if (!saved) target->Close();
  }));
  co_return handle;
}

}  // namespace modules::accounting
