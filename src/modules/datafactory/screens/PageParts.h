#pragma once

#include <memory>
#include <string>

#include "tirsane/controls/ButtonVariant.h"
#include "tirsane/icons/IconGlyph.h"

namespace tirsane {
class Button;
class TextBlock;
}  // namespace tirsane

namespace modules::datafactory {

// A text block of the size, with the text when there is one.
std::shared_ptr<tirsane::TextBlock> PageText(float size, std::string text = {}, bool bold = false);
std::shared_ptr<tirsane::Button> PageButton(std::string text, tirsane::ButtonVariant variant,
                                            tirsane::IconGlyph glyph = tirsane::IconGlyph::None);

}  // namespace modules::datafactory
