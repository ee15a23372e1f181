#pragma once

#include "tirsane/controls/TextBox.h"

namespace tirsane {

// A text box that shows one mask character per UTF-16 code unit until the eye at its right end is
// clicked. While masked, copy and cut do nothing.
class PasswordBox : public TextBox {
 public:
  char16_t MaskCharacter() const { return maskCharacter_; }
  void SetMaskCharacter(char16_t value) { Assign(maskCharacter_, value); }
  bool IsRevealed() const { return isRevealed_; }
  void SetIsRevealed(bool value) { Assign(isRevealed_, value); }
  // Presses from here to the right edge belong to the eye.
  float RevealZoneLeft() const { return Bounds().Right - 32; }

  float PaddingRight() const override { return 34; }
  std::string DisplayText() const override;
  std::string DisplayRange(int start, int count) const override;

  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnClick() override;
  bool OnKeyDown(const KeyEvent& e) override;

 private:
  char16_t maskCharacter_ = u'\u25CF';
  bool isRevealed_ = false;
  bool pressInRevealZone_ = false;
};

}  // namespace tirsane
