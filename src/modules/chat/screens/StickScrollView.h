#pragma once

#include "base/Event.h"
#include "tirsane/layout/ScrollView.h"

namespace modules::chat {

// The transcript's scroll view: tells the pane when the user moved it, so it stops following the end.
class StickScrollView : public tirsane::ScrollView {
 public:
  StickScrollView() { SetScrollSpeed(40); }
  base::Event<> UserScrolled;

  using tirsane::ScrollView::OnScroll;
  bool OnScroll(float deltaY, float deltaX) override {
    if (MaxOffset() > 0) UserScrolled.Invoke();
    return tirsane::ScrollView::OnScroll(deltaY, deltaX);
  }
  void OnPointerDown(const tirsane::PointerEvent& e) override {
    if (MaxOffset() > 0 && e.Position.X >= Bounds().Right - BarWidth) UserScrolled.Invoke();
    tirsane::ScrollView::OnPointerDown(e);
  }
};

}  // namespace modules::chat
