/*
 * Gives its one child the panel's bounds less the inset, so a tab of 100 by 60 leaves it 80 by 40.
 */
#include "modules/datafactory/screens/InsetTabBody.h"

namespace modules::datafactory {

InsetTabBody::InsetTabBody(std::shared_ptr<tirsane::UiElement> content) : content_(std::move(content)) {
  AddChild(content_);
}

void InsetTabBody::Layout() {
  const tirsane::gfx::Rect inner = Bounds().Inflate(-10, -10);
  Place(*content_, inner.Width() > 0 && inner.Height() > 0 ? inner : tirsane::gfx::Rect());
  Panel::Layout();
}

}  // namespace modules::datafactory
