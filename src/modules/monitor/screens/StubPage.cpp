/*
 * Places a title above a body text, both inset by 24 from the left, and gives them empty
 * rectangles when the page has no room.
 */
#include "modules/monitor/screens/StubPage.h"

#include <algorithm>

#include "tirsane/controls/TextBlock.h"

namespace modules::monitor {

StubPage::StubPage(std::string title, std::string body) {
  title_ = std::make_shared<tirsane::TextBlock>();
  title_->SetText(std::move(title));
  title_->SetFontSize(15);
  body_ = std::make_shared<tirsane::TextBlock>();
  body_->SetText(std::move(body));
  body_->SetFontSize(12.5f);
  AddChild(title_);
  AddChild(body_);
}

void StubPage::Layout() {
  const auto& b = Bounds();
  // Takes 24 off each side, so a page 300 wide leaves 252 and one of 48 or less leaves 0, which
  // hides both texts.
  const float w = std::max(0.0f, b.Width() - 48);
  if (b.Height() > 0 && w > 0) {
    Place(*title_, tirsane::gfx::Rect::FromXYWH(b.Left + 24, b.Top + 24, w, 22));
    Place(*body_, tirsane::gfx::Rect::FromXYWH(b.Left + 24, b.Top + 52, w, 56));
  } else {
    Place(*title_, tirsane::gfx::Rect{});
    Place(*body_, tirsane::gfx::Rect{});
  }
  tirsane::UiElement::Layout();
}

}  // namespace modules::monitor
