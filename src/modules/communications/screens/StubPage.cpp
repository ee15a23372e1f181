/*
 * Shows a title with a sentence below it, both set once at construction and placed again on each
 * layout pass.
 */
#include "modules/communications/screens/StubPage.h"

#include <algorithm>

#include "modules/communications/screens/Placement.h"
#include "tirsane/controls/TextBlock.h"

namespace modules::communications {

using tirsane::gfx::Rect;

StubPage::StubPage(std::string title, std::string text)
    : title_(std::make_shared<tirsane::TextBlock>()), text_(std::make_shared<tirsane::TextBlock>()) {
  title_->SetText(std::move(title));
  title_->SetFontSize(15);
  text_->SetText(std::move(text));
  text_->SetFontSize(12.5f);
  AddChild(title_);
  AddChild(text_);
}

void StubPage::Layout() {
  const Rect& b = Bounds();
  // Takes a margin of 24 from both sides: 300 wide leaves 252, and anything up to 48 leaves 0,
  // which hides both blocks.
  const float inner = std::max(0.0f, b.Width() - 48);
  if (inner > 0 && b.Height() > 0) {
    Placement::In(*title_, Rect::FromXYWH(b.Left + 24, b.Top + 24, inner, 22));
    // The title ends at 46, so the text starts 6 below it.
    Placement::In(*text_, Rect::FromXYWH(b.Left + 24, b.Top + 52, inner, 40));
  } else {
    Placement::Hide(*title_);
    Placement::Hide(*text_);
  }
  UiElement::Layout();
}

}  // namespace modules::communications
