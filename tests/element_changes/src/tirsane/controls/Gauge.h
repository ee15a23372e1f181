#pragma once

#include <vector>

#include "tirsane/scene/UiElement.h"

// A fixture for scripts/check_element_changes.py: an element with one setter and one list that skip the
// change call, one out-of-line setter that skips it too, and members that need none.
class Gauge : public UiElement {
 public:
  float Value() const { return value_; }
  void SetValue(float value) { value_ = value; }
  std::vector<int>& Marks() { return marks_; }
  const std::vector<int>& Marks() const { return marks_; }
  void SetLabel(int label);
  void SetMaximum(float value) {
    CheckDrawThread("SetMaximum");
    maximum_ = value;
  }

 private:
  void SetHidden(bool value) { hidden_ = value; }
  float value_ = 0;
  float maximum_ = 1;
  int label_ = 0;
  bool hidden_ = false;
  std::vector<int> marks_;
};
