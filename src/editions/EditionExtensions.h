#pragma once

#include "host/composition/HostExtensions.h"

namespace editions {

// What this build plugs into the host: the markup form loader for Home, the settings page layout and
// the fault capture that joins after the compositions, and what the screen walk opens.
class EditionExtensions {
 public:
  static host::HostExtensions Create();
};

}  // namespace editions
