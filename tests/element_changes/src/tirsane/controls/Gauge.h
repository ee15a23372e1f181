#pragma once

#include <vector>

#include "tirsane/scene/UiElement.h"

// A fixture for scripts/check_element_changes.py: an element with one setter, one list and one toggle that
// skip the change call, one out-of-line setter that skips it too, and members that need none (a reading
// named "Selected..." among them).
class Gauge : public UiElement {
 public:
  float Value() const { return value_; }
  void SetValue(float value) { value_ = value; }
  std::vector<int>& Marks() { return marks_; }
  const std::vector<int>& Marks() const { return marks_; }
  void SetLabel(int label);
  void ToggleNeedle() { needle_ = !needle_; }
  int SelectedMark() { return marks_.empty() ? -1 : marks_.front(); }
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
  bool needle_ = true;
  std::vector<int> marks_;
};
