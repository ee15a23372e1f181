#pragma once

#include "host/composition/ModuleComposition.h"

namespace editions {

// The "datafactory" module's registrations into the host's collection.
class DataFactoryComposition {
 public:
  // Null while the module's screens are not part of this build: the manifest lists the key and the
  // composition adds nothing.
  static host::ModuleComposition::RegisterFunction Register();
};

}  // namespace editions
