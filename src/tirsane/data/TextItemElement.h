#pragma once

#include <string>

#include "tirsane/scene/UiElement.h"

namespace tirsane {

// The element of a text template: one unclipped line at 14 px, vertically centred, inset 10 px.
class TextItemElement : public UiElement {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string value) { Assign(text_, std::move(value)); }

  void OnDraw(gfx::Canvas& canvas) override;

 private:
  std::string text_;
};

}  // namespace tirsane
