/*
 * Composes accounting through the edition code instead of wiring it by hand, and checks both the
 * order of its registrations and the way a running app carries answers from the install to the
 * screen. The second test plays the install from a script and holds chosen calls, so it can look
 * at the state before and after an answer arrives. Answers come in on another thread, so the test
 * has to pump the app itself, with Drain, WaitIdle or SettleUntil, before it looks for their
 * effect on the pages or the host.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "application/agents/IAgentToolSource.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "editions/HaulvaneApps.h"
#include "editions/compositions/AccountingComposition.h"
#include "host/TestFolder.h"
#include "host/composition/CompositionContext.h"
#include "host/composition/HaulvaneApp.h"
#include "host/composition/IHostedModule.h"
#include "host/shell/HaulvaneHostServices.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/ports/IInvoiceQueries.h"
#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/screens/AccountingHostedModule.h"
#include "modules/accounting/screens/dashboard/DashboardPage.h"
#include "modules/accounting/support/AccountingInstall.h"
#include "support/ScriptedInstall.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/controls/Toast.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace accounting_screens_test {
namespace {

using modules::accounting::AccountingHostedModule;
using test_support::AdminEdition;

// Where the first registration of `type` stands among the collection's, or -1.
int PositionOf(const base::ServiceCollection& services, std::type_index type) {
  const auto& all = services.Descriptors();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].ServiceType == type) return static_cast<int>(i);
  // The -1 sorts before real positions, so a type that was not registered could slip through an
  // order check alone, as in -1, 3, 5. Callers must test for it separately.
  return -1;
}

TEST(AccountingCompositionTest, RegistersHostServicesNavigatorClientsModuleAndToolsInThatOrder) {
  host_tests::TestFolder folder;
  test_support::ScriptedInstall install;
  base::ServiceCollection services;
  const host::CompositionContext context{AdminEdition::Options(folder.Path() / "profile"), nullptr,
                                         std::nullopt, AdminEdition::RelayTo(install)};
  editions::AccountingComposition::Register()(services, context);
  const std::vector<int> order{
      PositionOf(services, typeid(modules::accounting::IAccountingHostServices)),
      PositionOf(services, typeid(AccountingHostedModule::NavigatorFactory)),
      PositionOf(services, typeid(modules::accounting::IInvoiceQueries)),
      PositionOf(services, typeid(host::IHostedModule)),
      PositionOf(services, typeid(AccountingHostedModule)),
      PositionOf(services, typeid(application::IAgentToolSource)),
  };
  // Presence is checked before order, because is_sorted would accept a list whose first entries
  // are -1.
  for (int position : order) EXPECT_GE(position, 0);
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_NO_THROW(editions::HaulvaneApps::User().Validate());
}

// The user edition composed over the scripted book: the book shows once every read has answered, and a
// page's notice goes through the host's services only once the frame thread drains the dispatcher.
TEST(AccountingCompositionTest, TheBookShowsOnceReadAndAPageNoticeReachesTheHostOnTheFrameThread) {
  host_tests::TestHome home;
  host_tests::TestFolder folder;
  test_support::ScriptedInstall install;
  accounting_test::ScriptAccounting(install);
  namespace op = modules::accounting::operations;
  // The hold goes in before Compose, since the load starts without any further prompting from the
  // test. Placed later, the periods read could already have been answered and there would be
  // nothing left to wait for.
  auto periods = accounting_test::HoldAccounting(install, op::BookReadsPeriods);
  auto app =
      AdminEdition::Compose(editions::HaulvaneApps::User(), AdminEdition::Options(folder.Path() / "profile"),
                            AdminEdition::RelayTo(install));
  auto module = app->Services()->GetRequiredService<AccountingHostedModule>();
  // The load reads one call after another and shows nothing before the last has answered.
  ASSERT_TRUE(periods->WaitUntilAsked(std::chrono::seconds(10)));
  // Draining first gives any work already posted to the frame its chance to run, so the empty
  // snapshot below means the load is still waiting and not that its result sits in the queue.
  AdminEdition::Drain(*app);
  EXPECT_FALSE(module->App().Dashboard->Snapshot().has_value());
  periods->Release();
  AdminEdition::WaitIdle(*app);
  ASSERT_TRUE(module->App().Dashboard->Snapshot().has_value());
  EXPECT_EQ(module->App().Dashboard->Snapshot()->Book->Name, "Quarnix Haulage GmbH");
  // The module resolved from the services must be the very instance the app lists. If they were
  // two objects, the checks above would be looking at a module the app does not run.
  EXPECT_NE(std::find(app->Modules().begin(), app->Modules().end(), module), app->Modules().end());
  for (const auto& [loaded, failure] : app->LoadFailures()) EXPECT_NE(loaded, "accounting");
  auto host = app->Services()->GetRequiredService<host::HaulvaneHostServices>();
  ASSERT_TRUE(host->IsAttached());
  EXPECT_TRUE(app->Dispatcher()->IsOwnerThread());

  // The answer is held until the coroutine has suspended on it, so it resumes off the frame thread.
  auto held = install.Hold(
      op::DashboardQueriesRebindPeriod.Module, op::DashboardQueriesRebindPeriod.Port,
      op::DashboardQueriesRebindPeriod.Method,
      test_support::Reply{200, R"({"fault":{"code":"unavailable","message":"The ledger is closing."}})"});
  // The scripted reply has status 200 and carries its failure in the body, so this also covers a
  // fault that the transport status does not reveal.
  module->App().Dashboard->PeriodChanged.Invoke(modules::accounting::AccountingPeriod{.Label = "Feb 2025"});
  ASSERT_TRUE(held->WaitUntilAsked(std::chrono::seconds(10)));
  held->Release();
  // The install answers on its own thread; until the frame drains, the host has heard nothing.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(host->LastNotice(), "");
  // SettleUntil pumps the app until the notice is there. The predicate waits for non-empty text,
  // which works because the notice was still empty just above.
  AdminEdition::SettleUntil(*app, [&] { return !host->LastNotice().empty(); });
  EXPECT_TRUE(host->LastNotice().starts_with("Could not read Feb 2025: ")) << host->LastNotice();
  EXPECT_NE(host->LastNotice().find("The ledger is closing."), std::string::npos) << host->LastNotice();
  // The toast is looked up on the host's scene, which shows that the notice was displayed as well
  // as remembered by the host.
  auto toast = tirsane::Toast::Current(*host->Scene());
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->Message(), host->LastNotice());
  app->Dispose();
}

}  // namespace
}  // namespace accounting_screens_test
