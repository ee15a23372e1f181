#pragma once

#include "tirsane/scene/Panel.h"

namespace tirsane {

// Content wider than the surface pans sideways: by the wheel (horizontal, or Shift with vertical) and
// by dragging the thin scroll bar along the bottom edge.
class PanSurface : public Panel {
 public:
  static constexpr float WheelStep = 40;
  static constexpr float BarLane = 10;

  // The width the content wants.
  virtual float ContentWidth() const = 0;
  // How far the content can pan: ContentWidth past the surface's width, at least 0.
  float Overflow() const;
  // The pan offset clamped to 0 … Overflow.
  float PanOffset() const;
  // Pans by `delta` pixels; false when that moves the offset by less than 0.01.
  bool PanBy(float delta);

  using Panel::OnScroll;
  bool OnScroll(float deltaY, float deltaX, KeyModifiers modifiers) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerMove(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void Draw(gfx::Canvas& canvas) override;

 private:
  void DrawScrollBar(gfx::Canvas& canvas);

  float offset_ = 0;
  bool dragging_ = false;
  float dragX_ = 0;
  float dragOffset_ = 0;
};

}  // namespace tirsane
