#pragma once

#include "host/composition/ModuleComposition.h"

namespace host {

// One composition per business module, by module key. A module's registrations join its composition
// when the module is part of the build; until then its composition registers nothing, so the host
// shows only the modules that exist.
class HaulvaneModules {
 public:
  static ModuleComposition Administration();
  static ModuleComposition DataFactory();
  static ModuleComposition Monitor();
  static ModuleComposition Communications();
  static ModuleComposition Chat();
  static ModuleComposition Haulvane();
  static ModuleComposition Accounting();
  // The clients of Monitor and Communications without their hosted modules (the user edition's
  // headless list).
  static ModuleComposition MonitorClient();
  static ModuleComposition CommunicationsClient();
};

}  // namespace host
