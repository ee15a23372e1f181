#include "modules/haulvane/screens/shell/StubPage.h"

#include <algorithm>
#include <utility>

#include "tirsane/controls/TextBlock.h"

namespace modules::haulvane {

StubPage::StubPage(std::string title, std::string message)
    : title_(std::make_shared<tirsane::TextBlock>()), message_(std::make_shared<tirsane::TextBlock>()) {
  title_->SetFontSize(15);
  title_->SetText(std::move(title));
  message_->SetFontSize(12.5f);
  message_->SetText(std::move(message));
  AddChild(title_);
  AddChild(message_);
}

StubPage::~StubPage() = default;

void StubPage::Layout() {
  const tirsane::gfx::Rect b = Bounds();
  // Leaves 24 at each side: bounds 300 wide give 252, and below 48 the width is held at 0.
  const float width = std::max(0.0f, b.Width() - 48);
  if (width > 0 && b.Height() > 0) {
    Place(*title_, AlignInSlot(*title_, tirsane::gfx::Rect::FromXYWH(b.Left + 24, b.Top + 24, width, 22)));
    Place(*message_,
          AlignInSlot(*message_, tirsane::gfx::Rect::FromXYWH(b.Left + 24, b.Top + 24 + 28, width, 56)));
  } else {
    // Empty rectangles keep the texts from staying where an earlier layout put them.
    Place(*title_, tirsane::gfx::Rect{});
    Place(*message_, tirsane::gfx::Rect{});
  }
  UiElement::Layout();
}

}  // namespace modules::haulvane
