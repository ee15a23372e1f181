/*
 * Stretches each child over the slot's bounds, then lays them out.
 */
#include "tirsane/data/FactorySlot.h"

namespace tirsane {

void FactorySlot::Layout() {
  for (const auto& child : Children()) Place(*child, Bounds());
  UiElement::Layout();
}

}  // namespace tirsane
