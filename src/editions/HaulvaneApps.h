#pragma once

#include "host/composition/HaulvaneAppManifest.h"

namespace editions {

// The two editions built into the executable.
class HaulvaneApps {
 public:
  // "Quarnix Admin": administration, datafactory, monitor, communications, chat; no headless list.
  static const host::HaulvaneAppManifest& Admin();
  // "Quarnix": haulvane, accounting, chat, with the Communications and Monitor clients headless.
  static const host::HaulvaneAppManifest& User();
};

}  // namespace editions
