/*
 * Creates the title block and one text block per line up front, then only places or hides those
 * blocks on each layout pass. The constructor moves every sentence out of its Line, so lines_
 * afterwards serves just for slot positions and heights. Layout pairs blocks_[i] with lines_[i],
 * so the two lists must keep the same length and order.
 */
#include "markup/frames/PlaceholderPage.h"

#include <algorithm>
#include <utility>

#include "tirsane/controls/TextBlock.h"

namespace markup {

namespace {

std::shared_ptr<tirsane::TextBlock> Sentence(std::string text, float size) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetText(std::move(text));
  block->SetFontSize(size);
  return block;
}

void Show(tirsane::UiElement& element, const tirsane::gfx::Rect& slot) {
  element.SetIsVisible(true);
  tirsane::UiElement::Place(element, tirsane::UiElement::AlignInSlot(element, slot));
}

// An empty rectangle and hidden: neither drawn nor hit, and it takes no space.
void Hide(tirsane::UiElement& element) {
  element.SetIsVisible(false);
  tirsane::UiElement::Place(element, tirsane::gfx::Rect{});
}

}  // namespace

PlaceholderPage::PlaceholderPage(std::string title, std::vector<Line> lines, float titleSize,
                                 float titleHeight)
    : title_(Sentence(std::move(title), titleSize)), titleHeight_(titleHeight), lines_(std::move(lines)) {
  AddChild(title_);
  for (Line& line : lines_) {
    blocks_.push_back(Sentence(std::exchange(line.Text, {}), 12.5f));
    AddChild(blocks_.back());
  }
}

PlaceholderPage::~PlaceholderPage() = default;

void PlaceholderPage::Layout() {
  const tirsane::gfx::Rect b = Bounds();
  // The 48 is the 24-pixel margin on both sides. A page 300 wide leaves 252 for text; one 40 wide
  // is clamped to 0, so room is false and every block is hidden.
  const float width = std::max(0.0f, b.Width() - 48);
  const bool room = width > 0 && b.Height() > 0;
  if (room)
    Show(*title_, tirsane::gfx::Rect::FromXYWH(b.Left + 24, b.Top + 24, width, titleHeight_));
  else
    Hide(*title_);
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    if (room)
      Show(*blocks_[i],
           tirsane::gfx::Rect::FromXYWH(b.Left + 24, b.Top + lines_[i].Top, width, lines_[i].Height));
    else
      Hide(*blocks_[i]);
  }
  Panel::Layout();
}

}  // namespace markup
