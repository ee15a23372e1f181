#include "editions/HaulvaneAccountingEditorsRegistration.h"

#include <memory>

#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "editions/AccountingPartyEditorsAdapter.h"
#include "modules/accounting/screens/parties/AccountingPartyEditors.h"
#include "modules/haulvane/screens/hosting/IPartyEditors.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace editions {

base::ServiceCollection& HaulvaneAccountingEditorsRegistration::AddHaulvaneAccountingEditors(
    base::ServiceCollection& services) {
  services.Replace<modules::haulvane::IPartyEditors>(
      [](base::ServiceProvider& provider) -> std::shared_ptr<modules::haulvane::IPartyEditors> {
        // Accounting's editors read their ports from the provider there and then and keep no hold on
        // it, so a handle that does not own the provider is enough.
        const std::shared_ptr<base::ServiceProvider> unowned(std::shared_ptr<base::ServiceProvider>(),
                                                             &provider);
        return std::make_shared<AccountingPartyEditorsAdapter>(
            modules::accounting::AccountingPartyEditors::Resolve(
                unowned, provider.GetService<tirsane::FrameDispatcher>()));
      });
  return services;
}

base::ServiceCollection* HaulvaneAccountingEditorsRegistration::AddHaulvaneAccountingEditors(
    base::ServiceCollection* services) {
  if (!services) throw base::ArgumentNullException("services");
  AddHaulvaneAccountingEditors(*services);
  return services;
}

}  // namespace editions
