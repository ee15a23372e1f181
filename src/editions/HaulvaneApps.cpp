/*
 * Holds the two edition manifests as function-local statics. Each is built on the first call to
 * its function, together with the module compositions it lists, and later calls return a reference
 * to the same object.
 */
#include "editions/HaulvaneApps.h"

#include "editions/HaulvaneModules.h"

namespace editions {

const host::HaulvaneAppManifest& HaulvaneApps::Admin() {
  static const host::HaulvaneAppManifest manifest{
      "Quarnix Admin",
      "haulvane-admin",
      {HaulvaneModules::Administration(), HaulvaneModules::DataFactory(), HaulvaneModules::Monitor(),
       HaulvaneModules::Communications(), HaulvaneModules::Chat()},
      std::nullopt,
      host::HaulvaneEdition::Admin};
  return manifest;
}

// The headless clients carry the same keys, "communications" and "monitor", as the full modules in
// Admin.
const host::HaulvaneAppManifest& HaulvaneApps::User() {
  static const host::HaulvaneAppManifest manifest{
      "Quarnix",
      "haulvane",
      {HaulvaneModules::Haulvane(), HaulvaneModules::Accounting(), HaulvaneModules::Chat()},
      std::vector<host::ModuleComposition>{HaulvaneModules::CommunicationsClient(),
                                           HaulvaneModules::MonitorClient()},
      host::HaulvaneEdition::User};
  return manifest;
}

}  // namespace editions
