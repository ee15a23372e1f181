/*
 * Builds a fresh toolkit control on each call, sets it up through its setters and hands it to the
 * caller without keeping a reference.
 */
#include "modules/datafactory/screens/PageParts.h"

#include "tirsane/controls/Button.h"
#include "tirsane/controls/TextBlock.h"

namespace modules::datafactory {

std::shared_ptr<tirsane::TextBlock> PageText(float size, std::string text, bool bold) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetFontSize(size);
  block->SetBold(bold);
  // Without text the block keeps its own default, and the caller can fill it later.
  if (!text.empty()) block->SetText(std::move(text));
  return block;
}

std::shared_ptr<tirsane::Button> PageButton(std::string text, tirsane::ButtonVariant variant,
                                            tirsane::IconGlyph glyph) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(variant);
  button->SetGlyph(glyph);
  return button;
}

}  // namespace modules::datafactory
