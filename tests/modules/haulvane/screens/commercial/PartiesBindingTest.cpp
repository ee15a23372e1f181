/*
 * Checks how the parties tab is filled: which roles become parties, what the cards and contact
 * pickers read, and when an organization's people are fetched. The binding under test sits between
 * a real tab and a loader function that records the ids it is asked for. Showing the choices loads
 * people straight away, whereas picking an organization later announces a task that the test must
 * run.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "markup/contracts/RecordFormParties.h"
#include "markup/frames/PartiesTab.h"
#include "modules/haulvane/screens/commercial/CommercialFakes.h"
#include "modules/haulvane/screens/commercial/PartiesBinding.h"
#include "tirsane/controls/LookupBox.h"

namespace haulvane_commercial_test {
namespace {

PartyContact APerson(std::string id, std::string name) {
  PartyContact person;
  person.Id = std::move(id);
  person.Name = std::move(name);
  person.Phone = "+1 562 555 0101";
  person.Email = "desk@example.com";
  return person;
}

class PartiesBindingTest : public ::testing::Test {
 protected:
  // Two roles are enough to tell a chosen role from one left alone. The loader answers with a
  // single person whose id and name derive from the organization, so ORG-1 yields P-ORG-1, "Desk
  // of ORG-1".
  PartiesBindingTest() {
    auto contract = std::make_shared<markup::RecordFormParties>();
    contract->Roles = {{.Key = "customer", .Label = "Customer", .Required = true},
                       {.Key = "billTo", .Label = "Bill to"}};
    contract->CardFields = {{.Label = "Name"}, {.Label = "Code"}, {.Label = "Contact"}, {.Label = "Phone"}};
    tab = std::make_shared<markup::PartiesTab>(contract);
    binding = std::make_unique<PartiesBinding>(tab, [this](const std::string& id, base::CancellationToken) {
      asked.push_back(id);
      // ORG-X plays the organization whose people cannot be read. The failure travels inside the
      // task instead of being thrown from the loader.
      if (id == "ORG-X") return base::FromException<base::wire::RecordList<PartyContact>>(NotComposed());
      return base::FromResult(ListOf<PartyContact>({APerson("P-" + id, "Desk of " + id)}));
    });
    binding->SetDispatcher(dispatcher);
    subscription =
        binding->Working.SubscribeScoped([this](const base::Task<>& task) { tasks.push_back(task); });
  }
  // Offers two organizations for both roles and varies only the choice: role key, then
  // organization id and an optional contact id. Returns the exception that escaped, or null.
  std::exception_ptr Show(PartiesBinding::Chosen chosen) {
    return RunOn(*dispatcher, binding->ShowAsync({{"customer", {{"ORG-1", "Acme"}, {"ORG-2", "Harbor"}}},
                                                  {"billTo", {{"ORG-1", "Acme"}, {"ORG-X", "Nowhere"}}}},
                                                 std::move(chosen)));
  }

  std::shared_ptr<tirsane::FrameDispatcher> dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  std::shared_ptr<markup::PartiesTab> tab;
  std::unique_ptr<PartiesBinding> binding;
  std::vector<std::string> asked;
  std::vector<base::Task<>> tasks;
  // Declared last so that it ends before the binding it listens to and the task list its handler
  // fills.
  base::EventSubscription subscription;
};

// Bill to is offered organizations but has no choice, so it yields no party. A missing contact
// becomes an empty id, not a null.
TEST_F(PartiesBindingTest, OnlyTheChosenRolesBecomeParties) {
  ASSERT_EQ(Show({{"customer", {"ORG-1", std::nullopt}}}), nullptr);
  const auto parties = binding->Parties();
  ASSERT_EQ(parties->size(), 1u);
  EXPECT_EQ((*parties)[0]->Role, "customer");
  EXPECT_EQ((*parties)[0]->OrganizationId, "ORG-1");
  EXPECT_EQ((*parties)[0]->ContactId, "");
  // ORG-2 was on offer as well, yet only the chosen organization's people are fetched. This first
  // load runs inside the show task and is not announced through Working.
  EXPECT_EQ(asked, std::vector<std::string>{"ORG-1"});
  EXPECT_TRUE(tasks.empty());
}

TEST_F(PartiesBindingTest, CardsReadTheChosenPersonAndPickersTheLoadedPeople) {
  // The load for ORG-X fails, but showing still succeeds, so one unreadable organization does not
  // spoil the other role.
  ASSERT_EQ(Show({{"customer", {"ORG-1", "P-ORG-1"}}, {"billTo", {"ORG-X", std::nullopt}}}), nullptr);
  const auto card = tab->CardField();
  const markup::RecordFormPartyRole& customer = tab->Contract().Roles[0];
  EXPECT_EQ(card(customer, "ORG-1", "P-ORG-1", {.Label = "Name"}), "Acme");
  // A known label without a value gives a dash. A label the binding does not know, such as Other
  // below, gives nullopt instead.
  EXPECT_EQ(card(customer, "ORG-1", "P-ORG-1", {.Label = "Code"}), "\u2014");
  EXPECT_EQ(card(customer, "ORG-1", "P-ORG-1", {.Label = "Contact"}), "Desk of ORG-1");
  EXPECT_EQ(card(customer, "ORG-1", "P-ORG-1", {.Label = "Phone"}), "+1 562 555 0101");
  EXPECT_EQ(card(customer, "ORG-1", "P-ORG-1", {.Label = "Other"}), std::nullopt);
  EXPECT_EQ(tab->Contact("customer")->Rows().size(), 1u);
  // Accounting not composed for that organisation: its picker offers nobody.
  EXPECT_TRUE(tab->Contact("billTo")->Rows().empty());
  EXPECT_EQ(binding->Parties()->at(0)->ContactId, "P-ORG-1");
}

TEST_F(PartiesBindingTest, PickingAnOrganizationLoadsItsPeopleOnce) {
  ASSERT_EQ(Show({{"customer", {"ORG-1", std::nullopt}}}), nullptr);
  // Forgets the fetch made while showing, so what is recorded from here on comes from the picks
  // alone.
  asked.clear();
  auto organization = tab->Organization("customer");
  organization->SetSelectedId("ORG-2");
  ASSERT_EQ(tasks.size(), 1u);
  ASSERT_EQ(RunOn(*dispatcher, tasks[0]), nullptr);
  EXPECT_EQ(asked, std::vector<std::string>{"ORG-2"});
  EXPECT_EQ(tab->Contact("customer")->Rows().size(), 1u);
  // Back to an organisation whose people are loaded: its load asks nothing.
  organization->SetSelectedId("ORG-1");
  // Going back still announces a task, but the people of ORG-1 are already held, so the recorded
  // ids do not grow.
  ASSERT_EQ(tasks.size(), 2u);
  ASSERT_EQ(RunOn(*dispatcher, tasks[1]), nullptr);
  EXPECT_EQ(asked, std::vector<std::string>{"ORG-2"});
  EXPECT_THROW(PartiesBinding(nullptr,
                              [](const std::string&, base::CancellationToken) {
                                return base::FromResult(ListOf<PartyContact>({}));
                              }),
               base::ArgumentNullException);
}

}  // namespace
}  // namespace haulvane_commercial_test
