#pragma once

#include <functional>
#include <vector>

#include "tirsane/scene/UiElement.h"

// A fixture for scripts/check_element_changes.py: an element whose members write its state under names
// no list of verbs would hold (a show, a refresh, a private helper, a const one that fills a mutable
// cache, one defined out of line, one handing out what it holds, a handler its constructor leaves, one
// with a braced default argument, one returning a function) and
// skip the thread check; and members that need none: readings, an empty hook, an event to subscribe to,
// one meant for any thread, and one that makes the check.
class Gauge : public UiElement {
 public:
  Gauge() {
    changed_.Subscribe([this] { hidden_ = false; });
    changed_.Subscribe([this] { SetMaximum(2); });
  }
  float Value() const { return value_; }
  void Show(double value) { value_ = static_cast<float>(value); }
  void Refresh() { marks_.clear(); }
  std::vector<int>& Marks() { return marks_; }
  const std::vector<int>& Marks() const { return marks_; }
  void Label(int label);
  void Fill(std::vector<int> marks = {}) { marks_ = std::move(marks); }
  std::function<void()> TakeHandler() { return std::move(handler_); }
  float Width() const {
    if (width_ < 0) width_ = 10;
    return width_;
  }
  int MarkCount() const { return static_cast<int>(marks_.size()); }
  virtual void OnShown() {}
  base::Event<>& Changed() { return changed_; }
  // Any thread: only counts, under its own lock.
  void Count() { ++counted_; }
  void SetMaximum(float value) {
    CheckDrawThread();
    maximum_ = value;
  }

 private:
  void Hide(bool value) { hidden_ = value; }
  float value_ = 0;
  float maximum_ = 1;
  int label_ = 0;
  bool hidden_ = false;
  mutable float width_ = -1;
  int counted_ = 0;
  std::vector<int> marks_;
  std::function<void()> handler_;
  base::Event<> changed_;
};

inline void Gauge::Label(int label) {
  label_ = label;
}
