/*
 * Places and hides children of hand-laid pages by setting visibility and bounds together, the same
 * two things Shown tests.
 */
#include "modules/communications/screens/Placement.h"

#include "tirsane/scene/UiElement.h"

namespace modules::communications {

void Placement::In(tirsane::UiElement& element, const tirsane::gfx::Rect& slot) {
  element.SetIsVisible(true);
  tirsane::UiElement::Place(element, tirsane::UiElement::AlignInSlot(element, slot));
}

void Placement::Hide(tirsane::UiElement& element) {
  element.SetIsVisible(false);
  tirsane::UiElement::Place(element, tirsane::gfx::Rect{});
}

bool Placement::Shown(const tirsane::UiElement& element) {
  // A visible element with empty bounds also counts as not shown.
  return element.IsVisible() && !element.Bounds().IsEmpty();
}

}  // namespace modules::communications
