/*
 * Returns a function that fills a service collection for Accounting; nothing is registered until
 * that function is called. It registers an adapter over the host's services and a maker of
 * navigators, then picks a relay and passes it to the client registration before adding the module
 * and its tools.
 */
#include "editions/compositions/AccountingComposition.h"

#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "editions/AccountingHostServices.h"
#include "editions/AccountingShellNavigator.h"
#include "host/composition/CompositionContext.h"
#include "host/data/HaulvaneDataApi.h"
#include "host/shell/HaulvaneHostServices.h"
#include "modules/accounting/screens/AccountingHostedModule.h"
#include "modules/accounting/screens/AccountingModuleRegistration.h"
#include "modules/accounting/screens/AccountingShell.h"
#include "modules/accounting/services/AccountingClientRegistration.h"
#include "modules/accounting/tools/AccountingAgentToolRegistration.h"

namespace editions {

host::ModuleComposition::RegisterFunction AccountingComposition::Register() {
  return [](base::ServiceCollection& services, const host::CompositionContext& context) {
    using modules::accounting::AccountingHostedModule;
    // HaulvaneHostServices is looked up when this factory runs with a provider, not during
    // registration.
    services.AddSingleton<modules::accounting::IAccountingHostServices>(
        [](base::ServiceProvider& provider) -> std::shared_ptr<modules::accounting::IAccountingHostServices> {
          return std::make_shared<AccountingHostServices>(
              provider.GetRequiredService<host::HaulvaneHostServices>());
        });
    // What is registered is the function, not a navigator: the shell is its argument, so each call
    // makes a new navigator for the shell it is given.
    services.AddSingleton<AccountingHostedModule::NavigatorFactory>(
        std::make_shared<AccountingHostedModule::NavigatorFactory>(
            [](std::shared_ptr<modules::accounting::AccountingShell> shell)
                -> std::shared_ptr<modules::accounting::IAccountingNavigator> {
              return std::make_shared<AccountingShellNavigator>(std::move(shell));
            }));
    // A relay already in the context wins; ClientRelay is called only without one.
    auto relay = context.Relay ? context.Relay : host::HaulvaneDataApi::ClientRelay(services, context);
    modules::accounting::AccountingClientRegistration::AddAccountingClient(&services, relay);
    modules::accounting::AccountingModuleRegistration::AddAccountingModule(services);
    modules::accounting::AccountingAgentToolRegistration::AddAccountingAgentTools(&services);
  };
}

}  // namespace editions
