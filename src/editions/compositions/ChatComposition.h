#pragma once

#include "host/composition/ModuleComposition.h"

namespace editions {

// The "chat" module's registrations into the host's collection: the module over its local store, and
// the install's chat store when the host has a data source.
class ChatComposition {
 public:
  static host::ModuleComposition::RegisterFunction Register();
};

}  // namespace editions
