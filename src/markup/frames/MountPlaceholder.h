#pragma once

#include <string>

#include "tirsane/scene/UiElement.h"

namespace markup {

// Stands where a code mount would go when no provider supplies one: a dashed outline and a caption.
class MountPlaceholder : public tirsane::UiElement {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string value) { Assign(text_, std::move(value)); }

  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  std::string text_;
};

}  // namespace markup
