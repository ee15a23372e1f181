/*
 * Registers the haulage module over one relay and its map tiles over another, found separately.
 * The client relay comes from the context or ClientRelay; the tile relay comes from RelayFor and
 * may be null. The tiles themselves are built later, by a factory that keeps what it needs from
 * this call.
 */
#include "editions/compositions/HaulvaneComposition.h"

#include <memory>

#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/logging/ILogger.h"
#include "base/logging/ILoggerFactory.h"
#include "editions/HaulvaneAccountingEditorsRegistration.h"
#include "editions/HaulvaneModules.h"
#include "editions/InstallTileCache.h"
#include "host/composition/CompositionContext.h"
#include "host/data/HaulvaneDataApi.h"
#include "modules/haulvane/screens/HaulvaneModuleRegistration.h"
#include "modules/haulvane/services/HaulvaneClientRegistration.h"
#include "modules/haulvane/services/HaulvaneMapTiles.h"

namespace editions {

host::ModuleComposition::RegisterFunction HaulvaneComposition::Register() {
  return [](base::ServiceCollection& services, const host::CompositionContext& context) {
    using namespace modules::haulvane;
    auto relay = context.Relay ? context.Relay : host::HaulvaneDataApi::ClientRelay(services, context);
    HaulvaneClientRegistration::AddHaulvaneClient(&services, relay);
    HaulvaneModuleRegistration::AddHaulvaneModule(services);
    // Aerial tiles go through the install's tile cache only when there is a data source: the offline
    // relay would fail every read and write of it.
    auto tileRelay = host::HaulvaneDataApi::RelayFor(services, context);
    // TryAdd leaves an earlier registration of HaulvaneMapTiles in place. The relay and the data
    // folder are captured by value because the factory may run after the context reference has
    // ended.
    services.TryAddSingleton<HaulvaneMapTiles>(
        [tileRelay, cacheRoot = context.Options.DataDir](base::ServiceProvider& provider) {
          std::shared_ptr<base::ILogger> logger;
          // Logging is optional: without a logger factory the logger stays null and is passed on
          // as null.
          if (auto loggers = provider.GetService<base::ILoggerFactory>())
            logger = loggers->CreateLogger("Quarnix.Haulvane");
          return std::make_shared<HaulvaneMapTiles>(InstallTileCache::Aerials(
              HaulvaneModules::MapTileHttp(), cacheRoot, tileRelay, std::move(logger)));
        });
    HaulvaneAccountingEditorsRegistration::AddHaulvaneAccountingEditors(services);
  };
}

}  // namespace editions
