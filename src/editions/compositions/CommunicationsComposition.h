#pragma once

#include "host/composition/ModuleComposition.h"

namespace editions {

// The "communications" module's registrations into the host's collection.
class CommunicationsComposition {
 public:
  // The relay clients over the composition's data relay, the hosted module and the agent tools.
  static host::ModuleComposition::RegisterFunction Register();
  // The module's relay clients alone, for an edition that lists it without showing it.
  static host::ModuleComposition::RegisterFunction RegisterClient();
};

}  // namespace editions
