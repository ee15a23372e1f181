/*
 * Registers the accounting toolset as a source of agent tools, together with the clock it needs.
 * Both adds are of the "try" kind, so a repeated call changes nothing.
 */
#include "modules/accounting/tools/AccountingAgentToolRegistration.h"

#include "base/Exceptions.h"
#include "base/ServiceProvider.h"
#include "base/TimeProvider.h"
#include "modules/accounting/contracts/ports/IBillCommands.h"
#include "modules/accounting/contracts/ports/IBillQueries.h"
#include "modules/accounting/contracts/ports/IDashboardQueries.h"
#include "modules/accounting/contracts/ports/IInvoiceCommands.h"
#include "modules/accounting/contracts/ports/IInvoiceQueries.h"
#include "modules/accounting/contracts/ports/IReportQueries.h"
#include "modules/accounting/tools/AccountingToolset.h"

namespace modules::accounting {

base::ServiceCollection& AccountingAgentToolRegistration::AddAccountingAgentTools(
    base::ServiceCollection* services) {
  if (!services) throw base::ArgumentNullException("services");
  // A clock registered before this call is kept, which lets a host or a test fix the date the
  // tools see.
  services->TryAddSingleton<base::TimeProvider>(base::TimeProvider::System());
  services->TryAddEnumerable<application::IAgentToolSource, AccountingToolset>(
      [](base::ServiceProvider& provider) -> std::shared_ptr<application::IAgentToolSource> {
        // The braces fill Ports by position, so the order here must follow the order of its
        // fields. A port that is not registered fails here, when the toolset is created, and not
        // during registration.
        return std::make_shared<AccountingToolset>(AccountingToolset::Ports{
            provider.GetRequiredService<IInvoiceQueries>(), provider.GetRequiredService<IInvoiceCommands>(),
            provider.GetRequiredService<IBillQueries>(), provider.GetRequiredService<IBillCommands>(),
            provider.GetRequiredService<IDashboardQueries>(), provider.GetRequiredService<IReportQueries>(),
            provider.GetRequiredService<base::TimeProvider>()});
      });
  return *services;
}

}  // namespace modules::accounting
