#pragma once

#include "host/composition/ModuleComposition.h"

namespace editions {

// The "accounting" module's registrations into the host's collection: the host services, the
// navigator over the module's shell, the relay clients, the module and its agent tools.
class AccountingComposition {
 public:
  static host::ModuleComposition::RegisterFunction Register();
};

}  // namespace editions
