#pragma once

#include <optional>

namespace tirsane {

// Animation durations in seconds. Each role may override its base duration; reduced motion is all of
// them at 0, and animations then snap.
class MotionTokens {
 public:
  float Fast = 0.10f;
  float Normal = 0.18f;
  float Slow = 0.25f;
  float Slower = 0.60f;

  // Hover and press fades of controls; Fast unless overridden.
  float StateChange() const { return stateChange_.value_or(Fast); }
  void SetStateChange(std::optional<float> seconds) { stateChange_ = seconds; }
  // Popup entrance; Normal unless overridden.
  float Menu() const { return menu_.value_or(Normal); }
  void SetMenu(std::optional<float> seconds) { menu_ = seconds; }
  // Rail and split-pane slides; Normal unless overridden.
  float Pane() const { return pane_.value_or(Normal); }
  void SetPane(std::optional<float> seconds) { pane_ = seconds; }
  // Dialog entrance; Slow unless overridden.
  float Dialog() const { return dialog_.value_or(Slow); }
  void SetDialog(std::optional<float> seconds) { dialog_ = seconds; }

  bool IsReduced() const {
    return StateChange() <= 0 && Menu() <= 0 && Pane() <= 0 && Dialog() <= 0 && Slower <= 0;
  }

  // Reduced motion: every base duration 0.
  static MotionTokens None() {
    MotionTokens m;
    m.Fast = m.Normal = m.Slow = m.Slower = 0;
    return m;
  }

  bool operator==(const MotionTokens&) const = default;

 private:
  std::optional<float> stateChange_;
  std::optional<float> menu_;
  std::optional<float> pane_;
  std::optional<float> dialog_;
};

}  // namespace tirsane
