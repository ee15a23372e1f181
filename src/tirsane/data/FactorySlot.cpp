#include "tirsane/data/FactorySlot.h"

namespace tirsane {

void FactorySlot::Layout() {
  CheckDrawThread();
  for (const auto& child : Children()) Place(*child, Bounds());
  UiElement::Layout();
}

}  // namespace tirsane
