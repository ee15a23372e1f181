#pragma once

#include "host/composition/ModuleComposition.h"

namespace editions {

// The "monitor" module's registrations into the host's collection.
class MonitorComposition {
 public:
  // Null while the module's screens are not part of this build: the manifest lists the key and the
  // composition adds nothing.
  static host::ModuleComposition::RegisterFunction Register();
  // The module's relay clients alone, for an edition that lists it without showing it.
  static host::ModuleComposition::RegisterFunction RegisterClient();
};

}  // namespace editions
