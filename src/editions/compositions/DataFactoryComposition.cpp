#include "editions/compositions/DataFactoryComposition.h"

#include <memory>

#include "base/ServiceCollection.h"
#include "host/data/HaulvaneDataApi.h"
#include "markup/catalog/MarkupCatalog.h"
#include "modules/datafactory/contracts/DataFactoryAppOptions.h"
#include "modules/datafactory/screens/DataFactoryModuleRegistration.h"
#include "modules/datafactory/services/DataFactoryClientRegistration.h"
#include "modules/datafactory/tools/DataFactoryAgentToolRegistration.h"

namespace editions {

host::ModuleComposition::RegisterFunction DataFactoryComposition::Register() {
  return [](base::ServiceCollection& services, const host::CompositionContext& context) {
    using namespace modules::datafactory;
    // The list pages build their frames from markup's components when the module is resolved, whether
    // or not the edition's form loader installed the catalogue first.
    markup::MarkupCatalog::Install();
    DataFactoryClientRegistration::AddDataFactoryClient(
        &services, host::HaulvaneDataApi::ClientRelay(services, context));
    DataFactoryModuleRegistration::AddDataFactoryModule(&services);
    services.AddSingleton<DataFactoryAppOptions>(
        std::make_shared<DataFactoryAppOptions>(DataFactoryAppOptions{.DataDir = context.Options.DataDir}));
    DataFactoryAgentToolRegistration::AddDataFactoryAgentTools(&services);
  };
}

}  // namespace editions
