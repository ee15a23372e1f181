#pragma once

#include <memory>

#include "host/composition/ModuleComposition.h"

namespace base::http {
class HttpClient;
}

namespace editions {

// One composition per business module, by module key; each key's registrations live in its own file
// under compositions/. A module whose registrations are not part of the build composes nothing, so the
// host shows only the modules that exist.
class HaulvaneModules {
 public:
  static host::ModuleComposition Administration();
  static host::ModuleComposition DataFactory();
  static host::ModuleComposition Monitor();
  static host::ModuleComposition Communications();
  static host::ModuleComposition Chat();
  static host::ModuleComposition Haulvane();
  static host::ModuleComposition Accounting();
  // The clients of Monitor and Communications without their hosted modules (the user edition's
  // headless list).
  static host::ModuleComposition MonitorClient();
  static host::ModuleComposition CommunicationsClient();

  // The one client the haulage module's aerial tiles are fetched with: a plain handler and a
  // 30-second time-out. Made on first use.
  static const std::shared_ptr<base::http::HttpClient>& MapTileHttp();
};

}  // namespace editions
