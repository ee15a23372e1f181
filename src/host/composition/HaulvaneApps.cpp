#include "host/composition/HaulvaneApps.h"

#include "host/composition/HaulvaneModules.h"

namespace host {

const HaulvaneAppManifest& HaulvaneApps::Admin() {
  static const HaulvaneAppManifest manifest{
      "Quarnix Admin",
      "haulvane-admin",
      {HaulvaneModules::Administration(), HaulvaneModules::DataFactory(), HaulvaneModules::Monitor(),
       HaulvaneModules::Communications(), HaulvaneModules::Chat()},
      std::nullopt};
  return manifest;
}

const HaulvaneAppManifest& HaulvaneApps::User() {
  static const HaulvaneAppManifest manifest{
      "Quarnix",
      "haulvane",
      {HaulvaneModules::Haulvane(), HaulvaneModules::Accounting(), HaulvaneModules::Chat()},
      std::vector<ModuleComposition>{HaulvaneModules::CommunicationsClient(),
                                     HaulvaneModules::MonitorClient()}};
  return manifest;
}

}  // namespace host
