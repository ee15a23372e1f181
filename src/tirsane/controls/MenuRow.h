#pragma once

#include <string>

#include "base/Event.h"
#include "tirsane/icons/IconGlyph.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A stand-alone clickable row with a glyph and a label, as in the account menu. Enter and Space choose
// it while it has focus.
class MenuRow final : public UiElement {
 public:
  MenuRow() { SetIsFocusable(true); }

  const std::string& Text() const { return text_; }
  void SetText(std::string value) { Assign(text_, std::move(value)); }
  base::Event<> Clicked;
  IconGlyph Glyph() const { return glyph_; }
  void SetGlyph(IconGlyph value) { Assign(glyph_, value); }

  void OnDraw(gfx::Canvas& canvas) override;
  void OnClick() override;
  bool OnKeyDown(const KeyEvent& e) override;

 private:
  std::string text_;
  IconGlyph glyph_ = IconGlyph::None;
};

}  // namespace tirsane
