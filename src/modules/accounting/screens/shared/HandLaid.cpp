#include "modules/accounting/screens/shared/HandLaid.h"

#include "tirsane/controls/Button.h"
#include "tirsane/controls/TextBlock.h"

namespace modules::accounting {

std::shared_ptr<tirsane::TextBlock> HandLaid::Text(std::string text, float size, bool bold) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetText(std::move(text));
  block->SetFontSize(size);
  if (bold) block->SetBold(true);
  return block;
}

std::shared_ptr<tirsane::Button> HandLaid::Button(std::string text, tirsane::ButtonVariant variant) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(variant);
  return button;
}

std::shared_ptr<tirsane::Button> HandLaid::Row(std::string text, tirsane::ButtonVariant variant) {
  auto button = Button(std::move(text), variant);
  button->SetContentAlignment(tirsane::Alignment::Start);
  button->SetFontSize(13);
  return button;
}

void HandLaid::Shown(tirsane::UiElement& element, const tirsane::gfx::Rect& rect) {
  element.SetIsVisible(true);
  tirsane::UiElement::Place(element, rect);
}

void HandLaid::Hidden(tirsane::UiElement& element) {
  element.SetIsVisible(false);
  tirsane::UiElement::Place(element, tirsane::gfx::Rect{});
}

}  // namespace modules::accounting
