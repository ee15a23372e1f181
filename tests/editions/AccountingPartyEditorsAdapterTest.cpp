/*
 * Tests the bridge through which the haulvane module opens accounting's organization and contact
 * editors, from a single handle up to service registration. In-memory fakes stand behind real
 * accounting editors; the adapter asks those for an editor and returns it in a handle that passes
 * on its page and events. The fakes answer with completed tasks, so results can be inspected at
 * once without waiting. The registration tests then resolve the party editors from a built
 * provider and check that exactly one implementation is left, whatever the order of the calls.
 */
#include "editions/AccountingPartyEditorsAdapter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/Task.h"
#include "editions/AccountingPartyEditorHandle.h"
#include "editions/HaulvaneAccountingEditorsRegistration.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/ports/IContactCommands.h"
#include "modules/accounting/contracts/ports/IContactQueries.h"
#include "modules/accounting/contracts/ports/IOrganizationCommands.h"
#include "modules/accounting/contracts/ports/IOrganizationQueries.h"
#include "modules/accounting/screens/parties/AccountingPartyEditors.h"
#include "modules/accounting/screens/parties/ContactEditorPage.h"
#include "modules/accounting/screens/parties/OrganizationEditor.h"
#include "modules/accounting/screens/parties/PartyEditor.h"
#include "modules/haulvane/screens/HaulvaneModuleRegistration.h"
#include "tirsane/scene/Panel.h"

namespace editions {
namespace {

using namespace modules::accounting;

// Copies the rows into a new shared list of optionals, the form the ports return. Every element is
// filled, and no rows give an empty list, never a null one.
template <class T>
base::wire::RecordList<T> RowsOf(const std::vector<T>& rows) {
  auto list = std::make_shared<std::vector<std::optional<T>>>();
  for (const auto& row : rows) list->push_back(row);
  return list;
}

// Accounting's organizations as its editors ask for them, and a host that is never asked anything here.
struct OrganizationBookFake : IOrganizationQueries, IOrganizationCommands, IAccountingHostServices {
  // Tests fill this directly. The queries return copies, so changing a returned row does not alter
  // the book.
  std::vector<Organization> organizations;

  // The arguments are ignored: every organization held is returned, whatever filter is asked for.
  base::Task<base::wire::RecordList<Organization>> RosterAsync(base::wire::NullableText, PartyShown,
                                                               base::CancellationToken) override {
    return base::FromResult(RowsOf(organizations));
  }
  base::Task<base::wire::RecordList<Organization>> ByIdsAsync(base::wire::List<base::wire::NullableText> ids,
                                                              base::CancellationToken) override {
    std::vector<Organization> found;
    // Results follow the order of the ids asked for, and an id with no match is left out instead
    // of failing: asking for X when only O-1 is held gives an empty list. The id list itself must
    // not be null.
    for (const auto& id : *ids)
      for (const auto& organization : organizations)
        if (organization.Id == id) found.push_back(organization);
    return base::FromResult(RowsOf(found));
  }
  base::Task<std::optional<Organization>> SaveAsync(std::optional<Organization> organization,
                                                    base::CancellationToken) override {
    // Hands back what it was given and stores nothing, so a later query does not see the save.
    return base::FromResult(organization);
  }
  base::Task<base::wire::NullableText> ArchiveAsync(base::wire::NullableText,
                                                    base::CancellationToken) override {
    return base::FromResult(base::wire::NullableText());
  }
  void Notify(std::string, int) override {}
  // Answers every question with no, so nothing that depends on consent goes ahead.
  base::Task<bool> ConfirmAsync(std::string, std::string, std::string, base::CancellationToken) override {
    return base::FromResult(false);
  }
};

// No contacts and no links.
struct ContactBookFake : IContactQueries, IContactCommands {
  base::Task<base::wire::RecordList<Contact>> RosterAsync(base::wire::NullableText, PartyShown,
                                                          base::CancellationToken) override {
    // The type has to be spelled out because an empty pair of braces gives the compiler nothing to
    // deduce it from.
    return base::FromResult(RowsOf<Contact>({}));
  }
  base::Task<std::optional<ContactDetail>> OpenAsync(base::wire::NullableText,
                                                     base::CancellationToken) override {
    // The task succeeds with an empty optional: a contact not being there is a result, not an
    // error.
    return base::FromResult(std::optional<ContactDetail>());
  }
  base::Task<base::wire::RecordList<ContactDetail>> ForOrganizationAsync(base::wire::NullableText,
                                                                         base::CancellationToken) override {
    return base::FromResult(RowsOf<ContactDetail>({}));
  }
  base::Task<std::optional<ContactOutcome>> SaveAsync(std::optional<Contact>,
                                                      base::wire::RecordList<ContactLink>,
                                                      base::CancellationToken) override {
    return base::FromResult(std::optional<ContactOutcome>());
  }
  base::Task<> ArchiveAsync(base::wire::NullableText, base::CancellationToken) override {
    return base::Task<>::CompletedTask();
  }
};

// Accounting's party ports and host services, registered as its composition registers them.
struct PartyBook {
  // One object serves as query port, command port and host services, so all three see the same
  // organizations. Shared ownership lets the editors and registrations keep the fakes alive after
  // the PartyBook is gone.
  std::shared_ptr<OrganizationBookFake> organizations = std::make_shared<OrganizationBookFake>();
  std::shared_ptr<ContactBookFake> contacts = std::make_shared<ContactBookFake>();

  // The organizations fake is passed three times, once for each interface it implements, and the
  // contacts fake twice.
  std::shared_ptr<AccountingPartyEditors> Editors() const {
    return std::make_shared<AccountingPartyEditors>(organizations, organizations, contacts, contacts,
                                                    organizations);
  }
  // Registers the existing instances under each port's interface, so a provider resolves the same
  // fakes that a test can still reach through this struct.
  void Register(base::ServiceCollection& services) const {
    services.AddSingleton<IOrganizationQueries>(organizations);
    services.AddSingleton<IOrganizationCommands>(organizations);
    services.AddSingleton<IContactQueries>(contacts);
    services.AddSingleton<IContactCommands>(contacts);
    services.AddSingleton<IAccountingHostServices>(organizations);
  }
};

// What a handle reports, in order.
struct HandleLog {
  // A "working" event has its task in work at the same rank: the second "working" belongs to
  // work[1]. The subscriptions are declared last and so are destroyed first, before the vectors
  // their callbacks write to.
  std::vector<std::string> events;
  std::vector<base::Task<>> work;
  std::vector<base::EventSubscription> subscriptions;

  // The callbacks capture this, so a log must stay where it was built: a copied or moved one would
  // leave them writing to the old object. It also has to be created before the action under test,
  // since earlier events are not recorded.
  explicit HandleLog(modules::haulvane::IPartyEditor& editor) {
    subscriptions.push_back(editor.Working.SubscribeScoped([this](const base::Task<>& task) {
      work.push_back(task);
      events.push_back("working");
    }));
    subscriptions.push_back(
        editor.Saved.SubscribeScoped([this](const std::string& id) { events.push_back("saved " + id); }));
    subscriptions.push_back(editor.Closed.SubscribeScoped([this] { events.push_back("closed"); }));
  }
};

// Returns the parameter name carried by the expected exception. With no exception the fixed text
// comes back and the comparison fails; an exception of another type escapes and fails the test
// itself.
template <class Exception>
std::string ParamOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Exception& e) {
    return e.ParamName();
  }
  return "(nothing thrown)";
}

TEST(AccountingPartyEditorsAdapterTest, HandlePassesOnTheAccountingEditorsEventsPageAndLoad) {
  auto page = std::make_shared<tirsane::Panel>();
  // The load stays pending until the test completes it, so the checks in between show that a
  // handle reports work while it is still running.
  base::TaskCompletionSource<> load;
  // Gets one entry for each call of the load, so comparing it with a single false proves both that
  // the load ran once and that its token cannot be cancelled.
  std::vector<bool> cancellable;
  auto accounting = std::make_shared<PartyEditor>(
      page, [] {},
      [&](base::CancellationToken token) {
        cancellable.push_back(token.CanBeCanceled());
        return load.GetTask();
      });
  AccountingPartyEditorHandle handle(accounting);
  HandleLog log(handle);
  EXPECT_EQ(handle.Page(), page);

  // Start runs the load and raises Working with the load's own task, so a listener can follow the
  // real work to its end.
  handle.Start();
  EXPECT_EQ(cancellable, std::vector<bool>{false});
  ASSERT_EQ(log.work.size(), 1u);
  EXPECT_EQ(log.work[0], load.GetTask());

  const base::Task<> saving = base::Task<>::CompletedTask();
  // From here the accounting editor acts by itself, and the handle must pass on each event. The
  // first "working" came from Start and the second from Track. Save and Close together give one
  // "saved" but two "closed", so a listener has to cope with Closed being raised more than once.
  accounting->Track(saving);
  accounting->Save("O-7");
  accounting->Close();
  EXPECT_EQ(log.events, (std::vector<std::string>{"working", "working", "saved O-7", "closed", "closed"}));
  EXPECT_EQ(log.work[1], saving);
  load.SetResult();

  // An organization's editor is filled before it is handed out: nothing to start.
  AccountingPartyEditorHandle filled(std::make_shared<PartyEditor>(
      page, [] {}, nullptr));
  HandleLog quiet(filled);
  filled.Start();
  EXPECT_TRUE(quiet.events.empty());

  EXPECT_EQ(ParamOf<base::ArgumentNullException>([] { AccountingPartyEditorHandle(nullptr); }), "editor");
}

TEST(AccountingPartyEditorsAdapterTest, OpensAccountingsEditorsAndPassesItsFailuresOn) {
  PartyBook book;
  book.organizations->organizations.push_back(Organization{.Id = "O-1", .Name = "Acme Haulage"});
  AccountingPartyEditorsAdapter adapter(book.Editors());

  // The fake has already completed its task, so the adapter's task is complete on return and
  // Result can be read immediately.
  auto existing = adapter.OrganizationAsync("O-1");
  ASSERT_TRUE(existing.IsCompletedSuccessfully());
  // The cast shows that the page is accounting's real editor and not a wrapper. It gives null for
  // any other type, so it is asserted before use.
  auto organization = std::dynamic_pointer_cast<OrganizationEditor>(existing.Result()->Page());
  ASSERT_TRUE(organization);
  EXPECT_EQ(organization->Current().Name, "Acme Haulage");
  EXPECT_FALSE(organization->IsNew());

  // No id asks for a new organization, so the editor opens as new and no lookup has to succeed.
  auto fresh = adapter.OrganizationAsync(std::nullopt);
  ASSERT_TRUE(fresh.IsCompletedSuccessfully());
  EXPECT_TRUE(std::dynamic_pointer_cast<OrganizationEditor>(fresh.Result()->Page())->IsNew());

  // The call itself does not throw. The failure sits in the returned task, which is why the state
  // is checked first and the exception taken out afterwards.
  auto missing = adapter.OrganizationAsync("X");
  ASSERT_TRUE(missing.IsFaulted());
  try {
    // Rethrowing is how the stored exception's type and message can be examined. The last handler
    // turns any other type into a test failure with a clear text.
    std::rethrow_exception(missing.Exception());
  } catch (const base::KeyNotFoundException& notFound) {
    EXPECT_EQ(notFound.Message(), "No organization X.");
  } catch (...) {
    ADD_FAILURE() << "not Accounting's not-found error";
  }

  // A new contact's editor carries its load, which Start reports.
  auto contact = adapter.ContactAsync(std::nullopt);
  ASSERT_TRUE(contact.IsCompletedSuccessfully());
  auto editor = contact.Result();
  EXPECT_TRUE(std::dynamic_pointer_cast<ContactEditorPage>(editor->Page()));
  // The log is attached between opening and starting. Had the load been started by ContactAsync,
  // its Working event would have gone unheard.
  HandleLog log(*editor);
  editor->Start();
  ASSERT_EQ(log.events, std::vector<std::string>{"working"});
  // The load is already finished because the contact and organization fakes answer at once.
  EXPECT_TRUE(log.work[0].IsCompletedSuccessfully());

  EXPECT_EQ(ParamOf<base::ArgumentNullException>([] { AccountingPartyEditorsAdapter(nullptr); }), "editors");
}

TEST(AccountingPartyEditorsAdapterTest, RegistrationReplacesThePartyEditorsWithTheAdapterMadeOnFirstUse) {
  base::ServiceCollection services;
  // The temporary PartyBook ends with this statement, but the registrations share ownership of its
  // fakes.
  PartyBook().Register(services);
  services.AddSingleton<modules::haulvane::IPartyEditors>(modules::haulvane::NoPartyEditors::Instance());
  services.AddSingleton<modules::haulvane::IPartyEditors>(modules::haulvane::NoPartyEditors::Instance());

  // The same collection comes back, so calls can be chained.
  EXPECT_EQ(HaulvaneAccountingEditorsRegistration::AddHaulvaneAccountingEditors(&services), &services);
  auto provider = services.BuildServiceProvider();
  // All implementations are fetched, because asking for a single service would not reveal one that
  // had been left behind.
  auto all = provider->GetServices<modules::haulvane::IPartyEditors>();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<AccountingPartyEditorsAdapter>(all[0]));
  // Both ways of resolving give the same object, so the adapter is made once and shared.
  EXPECT_EQ(provider->GetService<modules::haulvane::IPartyEditors>(), all[0]);

  // Nothing of Accounting is asked for until the party editors are: then its ports must be there.
  base::ServiceCollection bare;
  // Registering and building both succeed without any ports. The error comes only when the editors
  // are resolved, so a host may add the ports after this call.
  HaulvaneAccountingEditorsRegistration::AddHaulvaneAccountingEditors(bare);
  auto early = bare.BuildServiceProvider();
  EXPECT_THROW(early->GetService<modules::haulvane::IPartyEditors>(), base::InvalidOperationException);

  EXPECT_EQ(ParamOf<base::ArgumentNullException>(
                [] { HaulvaneAccountingEditorsRegistration::AddHaulvaneAccountingEditors(nullptr); }),
            "services");
}

TEST(AccountingPartyEditorsAdapterTest, TheAdapterWinsOverTheModulesStandInWhicheverIsRegisteredFirst) {
  using Add = std::function<void(base::ServiceCollection&)>;
  // Each registration is wrapped in the same function type so that the two can be listed and run
  // in either order.
  const Add module = [](base::ServiceCollection& services) {
    modules::haulvane::HaulvaneModuleRegistration::AddHaulvaneModule(services);
  };
  const Add editors = [](base::ServiceCollection& services) {
    HaulvaneAccountingEditorsRegistration::AddHaulvaneAccountingEditors(services);
  };
  const std::vector<std::pair<std::string, std::vector<Add>>> orders = {
      {"module first", {module, editors}},
      {"editors first", {editors, module}},
  };
  // Each order gets its own collection and provider, so nothing registered in the first run can
  // affect the second.
  for (const auto& [name, adds] : orders) {
    // Adds the order's name to any failure in this turn of the loop, as the checks are the same
    // for both.
    SCOPED_TRACE(name);
    base::ServiceCollection services;
    PartyBook().Register(services);
    for (const auto& add : adds) add(services);
    auto provider = services.BuildServiceProvider();
    auto all = provider->GetServices<modules::haulvane::IPartyEditors>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<AccountingPartyEditorsAdapter>(all[0]));
  }

  // A host's own party editors, registered before the module, stay.
  class OwnEditors final : public modules::haulvane::IPartyEditors {
   public:
    // The results are completed tasks holding a null editor. They are enough because the test
    // resolves this object and never opens anything with it.
    base::Task<std::shared_ptr<modules::haulvane::IPartyEditor>> OrganizationAsync(
        std::optional<std::string>, base::CancellationToken) override {
      return base::FromResult(std::shared_ptr<modules::haulvane::IPartyEditor>());
    }
    base::Task<std::shared_ptr<modules::haulvane::IPartyEditor>> ContactAsync(
        std::optional<std::string>, base::CancellationToken) override {
      return base::FromResult(std::shared_ptr<modules::haulvane::IPartyEditor>());
    }
  };
  auto own = std::make_shared<OwnEditors>();
  base::ServiceCollection services;
  services.AddSingleton<modules::haulvane::IPartyEditors>(own);
  module(services);
  auto provider = services.BuildServiceProvider();
  auto all = provider->GetServices<modules::haulvane::IPartyEditors>();
  ASSERT_EQ(all.size(), 1u);
  // Compares the object itself, so a second OwnEditors or a wrapper around this one would not
  // pass.
  EXPECT_EQ(all[0], own);
}

}  // namespace
}  // namespace editions
