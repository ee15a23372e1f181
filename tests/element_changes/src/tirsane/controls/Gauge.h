#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "tirsane/controls/Button.h"
#include "tirsane/scene/UiElement.h"

// A fixture for scripts/check_element_changes.py. Refused: public members that can write the element
// under names no list of verbs would hold and skip the check (a show, a refresh, one handing out what
// it holds, one defined out of line, one with a braced default argument, one returning a function, a
// const one that fills a mutable cache); a scene hook and a private helper that check; a lambda handed
// to a service that calls a private member unchecked; a coroutine that leaves the frame by
// ConfigureAwait(false); a pool task and a thread started with the element captured. Allowed: readings,
// an empty hook, an event to subscribe to, a member meant for any thread, one that checks, a one-line
// setter through Assign, an unchecked hook and private helper, a lambda on a child element's event
// and one that checks.
class Gauge : public UiElement {
 public:
  Gauge() {
    ok_->Clicked.Subscribe([this] { Hide(true); });
    service_->Changed.Subscribe([this] { Hide(false); });
    service_->Changed.Subscribe([this] {
      CheckDrawThread();
      Hide(false);
    });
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
  void SetMinimum(float value) { Assign(minimum_, value); }
  void OnDraw(Canvas& canvas) override {
    CheckDrawThread();
    Paint(canvas);
  }
  void Layout() override { Tally(); }
  base::Task<> LoadAsync();
  void Reload() {
    CheckDrawThread();
    base::Run([this] {
      CheckDrawThread();
      Tally();
    });
    std::thread([self = shared_from_this()] { self->Count(); }).detach();
  }

 private:
  void Hide(bool value) { hidden_ = value; }
  void Tally() {
    CheckDrawThread();
    width_ = 1;
  }
  void Paint(Canvas& canvas) const {}
  float value_ = 0;
  float maximum_ = 1;
  float minimum_ = 0;
  int label_ = 0;
  bool hidden_ = false;
  mutable float width_ = -1;
  int counted_ = 0;
  std::vector<int> marks_;
  std::function<void()> handler_;
  base::Event<> changed_;
  std::shared_ptr<Button> ok_;
  std::shared_ptr<Service> service_;
};

inline void Gauge::Label(int label) {
  label_ = label;
}
