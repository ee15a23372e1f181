#pragma once

#include "host/composition/ModuleComposition.h"

namespace editions {

// The "haulvane" module's registrations into the host's collection: the haulage relay clients over the
// data relay, the module, its aerial tiles (unless the host registered its own) and Accounting's party
// editors in place of the module's stand-in.
class HaulvaneComposition {
 public:
  static host::ModuleComposition::RegisterFunction Register();
};

}  // namespace editions
