#pragma once

#include <string>
#include <vector>

#include "tirsane/controls/Label.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/scene/UiElement.h"

namespace modules::chat::test {

// Every text the element's labels and text blocks hold, depth first: what a user can read of it.
inline std::vector<std::string> TextsIn(const tirsane::UiElement& element) {
  std::vector<std::string> texts;
  if (const auto* block = dynamic_cast<const tirsane::TextBlock*>(&element)) texts.push_back(block->Text());
  if (const auto* label = dynamic_cast<const tirsane::Label*>(&element)) texts.push_back(label->Text());
  for (const auto& child : element.Children())
    for (auto& text : TextsIn(*child)) texts.push_back(std::move(text));
  return texts;
}

}  // namespace modules::chat::test
