#pragma once

#include "host/composition/ModuleComposition.h"

namespace editions {

// The "monitor" module's registrations into the host's collection.
class MonitorComposition {
 public:
  // The relay clients, the hosted module with its settings, and the agent tools.
  static host::ModuleComposition::RegisterFunction Register();
  // The module's relay clients alone, for an edition that lists it without showing it.
  static host::ModuleComposition::RegisterFunction RegisterClient();
};

}  // namespace editions
