/*
 * Builds a card of two text lines, places them by fixed offsets at each layout and answers a click
 * with the target it was given.
 */
#include "modules/communications/screens/AttentionRow.h"

#include "modules/communications/screens/Placement.h"
#include "tirsane/controls/TextBlock.h"

namespace modules::communications {

using tirsane::gfx::Rect;

AttentionRow::AttentionRow(std::string title, std::string detail, std::string target)
    : title_(std::make_shared<tirsane::TextBlock>()),
      detail_(std::make_shared<tirsane::TextBlock>()),
      target_(std::move(target)) {
  SetRaiseOnHover(true);
  title_->SetText(std::move(title));
  title_->SetFontSize(12.5f);
  title_->SetBold(true);
  detail_->SetText(std::move(detail));
  detail_->SetFontSize(11.5f);
  // The card takes the click wherever it lands.
  title_->SetIsHitTestVisible(false);
  detail_->SetIsHitTestVisible(false);
  AddChild(title_);
  AddChild(detail_);
}

void AttentionRow::Layout() {
  const Rect& b = Bounds();
  const float width = b.Width() - 20;
  // The negated comparisons also catch NaN, so a card without a usable size hides both lines.
  if (!(width > 0) || !(b.Height() > 0)) {
    Placement::Hide(*title_);
    Placement::Hide(*detail_);
  } else {
    // With the card's top at 100, the title spans 110 to 126 and the detail 128 to 142; both keep
    // 10 free at either side.
    Placement::In(*title_, Rect::FromLTRB(b.Left + 10, b.Top + 10, b.Left + 10 + width, b.Top + 26));
    Placement::In(*detail_, Rect::FromLTRB(b.Left + 10, b.Top + 28, b.Left + 10 + width, b.Top + 42));
  }
  Panel::Layout();
}

void AttentionRow::OnClick() {
  Activated.Invoke(target_);
}

}  // namespace modules::communications
