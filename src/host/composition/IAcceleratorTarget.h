#pragma once

#include "tirsane/scene/KeyEvent.h"

namespace host {

// A hosted module that takes the window's shortcuts while the host shows it. Only presses made with
// Control or Super reach it; true when the module handled the key.
class IAcceleratorTarget {
 public:
  virtual ~IAcceleratorTarget() = default;
  virtual bool HandleAccelerator(const tirsane::KeyEvent& e) = 0;
};

}  // namespace host
