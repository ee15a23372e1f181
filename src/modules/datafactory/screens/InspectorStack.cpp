/*
 * Stacks elements in the order they were added; heights of 30 and 50 put them 10 and 48 below the
 * top.
 */
#include "modules/datafactory/screens/InspectorStack.h"

#include <algorithm>

namespace modules::datafactory {

void InspectorStack::Add(std::shared_ptr<tirsane::UiElement> element, float height) {
  CheckDrawThread();
  // Comes first because the next line moves the pointer away.
  AddChild(element);
  rows_.emplace_back(std::move(element), height);
}

void InspectorStack::Layout() {
  const tirsane::gfx::Rect& b = Bounds();
  const float width = std::max(0.0f, b.Width() - 20);
  float y = b.Top + 10;
  for (const auto& [element, height] : rows_) {
    Place(*element,
          width > 0 ? tirsane::gfx::Rect::FromXYWH(b.Left + 10, y, width, height) : tirsane::gfx::Rect());
    y += height + 8;
  }
  Panel::Layout();
}

}  // namespace modules::datafactory
