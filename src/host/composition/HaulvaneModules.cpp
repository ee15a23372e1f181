#include "host/composition/HaulvaneModules.h"

namespace host {

namespace {

// A module this build does not contain yet: listed by its manifest, composing nothing.
ModuleComposition NotBuilt(const char* key) {
  return ModuleComposition::Of(key, nullptr);
}

}  // namespace

ModuleComposition HaulvaneModules::Administration() {
  return NotBuilt("administration");
}

ModuleComposition HaulvaneModules::DataFactory() {
  return NotBuilt("datafactory");
}

ModuleComposition HaulvaneModules::Monitor() {
  return NotBuilt("monitor");
}

ModuleComposition HaulvaneModules::Communications() {
  return NotBuilt("communications");
}

ModuleComposition HaulvaneModules::Chat() {
  return NotBuilt("chat");
}

ModuleComposition HaulvaneModules::Haulvane() {
  return NotBuilt("haulvane");
}

ModuleComposition HaulvaneModules::Accounting() {
  return NotBuilt("accounting");
}

ModuleComposition HaulvaneModules::MonitorClient() {
  return NotBuilt("monitor");
}

ModuleComposition HaulvaneModules::CommunicationsClient() {
  return NotBuilt("communications");
}

}  // namespace host
