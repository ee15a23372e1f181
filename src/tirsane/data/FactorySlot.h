#pragma once

#include "tirsane/scene/Panel.h"

namespace tirsane {

// The element of a factory template: a transparent panel that stretches whatever it holds over itself.
class FactorySlot : public Panel {
 public:
  void Layout() override;
};

}  // namespace tirsane
