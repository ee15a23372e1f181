#pragma once

#include "host/composition/HostExtensions.h"

namespace editions {

// What this build plugs into the host: the markup form loader for Home and the settings page layout.
class EditionExtensions {
 public:
  static host::HostExtensions Create();
};

}  // namespace editions
