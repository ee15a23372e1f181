#pragma once

#include "host/composition/ModuleComposition.h"

namespace editions {

// The "chat" module's registrations into the host's collection.
class ChatComposition {
 public:
  // Null while the module's screens are not part of this build: the manifest lists the key and the
  // composition adds nothing.
  static host::ModuleComposition::RegisterFunction Register();
};

}  // namespace editions
