#pragma once

#include "host/composition/ModuleComposition.h"

namespace editions {

// The "datafactory" module's registrations into the host's collection: its relay clients over the
// install's data relay (the offline one without a data source), the module with its pages, and its
// options with the profile folder as its data folder, and its tools for the chat agents.
class DataFactoryComposition {
 public:
  static host::ModuleComposition::RegisterFunction Register();
};

}  // namespace editions
