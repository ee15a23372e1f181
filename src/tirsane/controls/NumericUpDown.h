#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A number in a range: a text field with up and down spin buttons. Typed text is committed on Enter or
// when the field loses focus; text that is not a number is replaced by the current value.
class NumericUpDown : public UiElement {
 public:
  // The text field: commits its owner on Enter and when it loses focus.
  class InnerBox : public TextBox {
   public:
    explicit InnerBox(NumericUpDown* owner);
    void OnFocusLost() override;

   private:
    friend class NumericUpDown;
    NumericUpDown* owner_;
  };

  // Steps its owner once on a press and 15 times a second after being held for 0.4 s.
  class SpinButton : public UiElement {
   public:
    SpinButton(NumericUpDown* owner, int direction) : owner_(owner), direction_(direction) {}
    int Direction() const { return direction_; }
    void Update(float elapsedSeconds) override;
    void OnDraw(gfx::Canvas& canvas) override;
    void OnPointerDown(const PointerEvent& e) override;

   private:
    friend class NumericUpDown;
    NumericUpDown* owner_;
    int direction_;
    float held_ = 0;
    float accumulator_ = 0;
  };

  NumericUpDown();
  // The parts may outlive the control (the scene can still hold the focused field): they let go of it.
  ~NumericUpDown() override;

  InnerBox& TextField() const { return *textField_; }
  SpinButton& UpButton() const { return *up_; }
  SpinButton& DownButton() const { return *down_; }
  base::Event<float> ValueChanged;
  float SpinnerWidth() const { return spinnerWidth_; }
  void SetSpinnerWidth(float value) { Assign(spinnerWidth_, value); }
  float Value() const { return value_; }
  // Clamped; raises ValueChanged when it changes, and always rewrites the text.
  void SetValue(float value);
  float Minimum() const { return minimum_; }
  // Re-applies Value.
  void SetMinimum(float value);
  float Maximum() const { return maximum_; }
  void SetMaximum(float value);
  float Step() const { return step_; }
  void SetStep(float value) { Assign(step_, value); }
  // Most decimal places shown; trailing zeros are not shown.
  int Decimals() const { return decimals_; }
  void SetDecimals(int value);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { Assign(autoSize_, value); }
  // The text field's font size.
  float FontSize() const { return textField_->FontSize(); }
  void SetFontSize(float value) {
    CheckDrawThread();
    textField_->SetFontSize(value);
  }

  // Maximum when the range is crossed; otherwise x held within Minimum .. Maximum.
  float Clamp(float x) const;
  void StepBy(int steps);
  // Writes Value with the pattern "0" or "0." and Decimals × "#".
  void RefreshText();
  // Takes the typed number (clamped), or puts the current value back when the text is not one.
  void Commit();
  // A number in the invariant culture: blanks around it, a leading sign, a decimal point and an
  // exponent; no group separators. Nothing when the text is not such a number.
  static std::optional<float> ParseNumber(std::string_view text);

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  std::shared_ptr<InnerBox> textField_;
  std::shared_ptr<SpinButton> up_;
  std::shared_ptr<SpinButton> down_;
  float spinnerWidth_ = 22;
  float value_ = 0;
  float minimum_ = 0;
  float maximum_ = 100;
  float step_ = 1;
  int decimals_ = 0;
  bool autoSize_ = false;
};

}  // namespace tirsane
