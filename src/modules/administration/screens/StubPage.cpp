/*
 * Sets up a title and an optional explanation, and places both at fixed offsets from the page's
 * top left corner.
 */
#include "modules/administration/screens/StubPage.h"

#include <algorithm>

#include "tirsane/controls/TextBlock.h"

namespace modules::administration {

StubPage::StubPage(const std::string& title, const std::optional<std::string>& explanation)
    : title_(std::make_shared<tirsane::TextBlock>()), explanation_(std::make_shared<tirsane::TextBlock>()) {
  title_->SetText(title);
  title_->SetFontSize(15);
  explanation_->SetText(explanation.value_or(""));
  explanation_->SetFontSize(12.5f);
  AddChild(title_);
  AddChild(explanation_);
}

void StubPage::Layout() {
  const auto& bounds = Bounds();
  // Leaves 24 on each side: bounds 300 wide give 252. Anything 48 or narrower clamps to 0, and
  // both blocks then get an empty rectangle instead of a negative width.
  const float width = std::max(0.0f, bounds.Width() - 48);
  if (width > 0 && bounds.Height() > 0) {
    Place(*title_, tirsane::gfx::Rect::FromXYWH(bounds.Left + 24, bounds.Top + 24, width, 22));
    Place(*explanation_, tirsane::gfx::Rect::FromXYWH(bounds.Left + 24, bounds.Top + 52, width, 56));
  } else {
    Place(*title_, {});
    Place(*explanation_, {});
  }
  Panel::Layout();
}

}  // namespace modules::administration
