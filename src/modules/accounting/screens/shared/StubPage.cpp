#include "modules/accounting/screens/shared/StubPage.h"

#include <algorithm>

#include "tirsane/controls/TextBlock.h"

namespace modules::accounting {

using tirsane::gfx::Rect;

StubPage::StubPage(std::string title, std::string sentence)
    : title_(std::make_shared<tirsane::TextBlock>()), sentence_(std::make_shared<tirsane::TextBlock>()) {
  title_->SetText(std::move(title));
  title_->SetFontSize(15);
  sentence_->SetText(std::move(sentence));
  sentence_->SetFontSize(12.5f);
  AddChild(title_);
  AddChild(sentence_);
}

void StubPage::Layout() {
  const Rect& b = Bounds();
  const float inner = std::max(0.0f, b.Width() - 48);
  const bool room = inner > 0 && b.Height() > 0;
  Place(*title_, room ? Rect::FromXYWH(b.Left + 24, b.Top + 24, inner, 22) : Rect{});
  Place(*sentence_, room ? Rect::FromXYWH(b.Left + 24, b.Top + 52, inner, 20) : Rect{});
  Panel::Layout();
}

}  // namespace modules::accounting
