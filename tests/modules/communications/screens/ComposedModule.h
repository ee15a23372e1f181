#pragma once

#include <memory>

#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/TimeProvider.h"
#include "markup/catalog/MarkupCatalog.h"
#include "modules/communications/screens/CommunicationsHostedModule.h"
#include "modules/communications/screens/CommunicationsModuleRegistration.h"
#include "modules/communications/services/CommunicationsClientRegistration.h"
#include "modules/communications/support/CommsInstall.h"
#include "support/ScriptedInstall.h"
#include "support/editions/AdminEdition.h"
#include "support/editions/FixedClock.h"

namespace communications_test {

// The module's registrations over a relay to the scripted install, without a host: no settings store,
// no scene, no logger; the edition's fixed clock and time zone.
struct ComposedModule {
  test_support::ScriptedInstall install;
  std::shared_ptr<base::ServiceProvider> provider;

  ComposedModule() {
    test_support::AdminEdition::Extensions();  // pins the time zone
    markup::MarkupCatalog::Install();
    CommsInstall::Script(install);
    base::ServiceCollection services;
    services.AddSingleton<base::TimeProvider>(
        std::make_shared<test_support::FixedClock>(test_support::AdminEdition::Now()));
    modules::communications::CommunicationsClientRegistration::AddCommunicationsClient(
        services, test_support::AdminEdition::RelayTo(install));
    modules::communications::CommunicationsModuleRegistration::AddCommunicationsModule(services);
    provider = services.BuildServiceProvider();
  }
  std::shared_ptr<modules::communications::CommunicationsHostedModule> Module() {
    return provider->GetRequiredService<modules::communications::CommunicationsHostedModule>();
  }
};

}  // namespace communications_test
