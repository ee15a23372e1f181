#pragma once

#include <string>
#include <vector>

#include "tirsane/controls/Label.h"

namespace markup::testing {

// The texts of the visible labels under the element, depth first.
inline std::vector<std::string> LabelTexts(const tirsane::UiElement& root) {
  std::vector<std::string> texts;
  for (const auto& child : root.Children()) {
    if (auto* label = dynamic_cast<tirsane::Label*>(child.get()); label && label->IsVisible())
      texts.push_back(label->Text());
    for (auto& text : LabelTexts(*child)) texts.push_back(std::move(text));
  }
  return texts;
}

}  // namespace markup::testing
