#pragma once

#include <functional>

#include "base/Event.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/gfx/Size.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A viewport onto an unbounded content plane that the user pans and zooms, with an optional grid,
// grid snapping and marquee selection. The surface owns the view transform and the gestures; a
// subclass owns the content, answers pointer events in content coordinates and draws the content
// under the transform. Children are never hit directly: the subclass picks them itself.
class ZoomPanSurface : public UiElement {
 public:
  using PanCallback = std::function<void(gfx::Point pan)>;

  ZoomPanSurface();

  // Screen pixels per content unit, kept within [MinZoom, MaxZoom].
  float Zoom() const { return zoom_; }
  void SetZoom(float value);
  float MinZoom() const { return minZoom_; }
  // At least 0.01; raises MaxZoom to it when lower, then clamps Zoom again.
  void SetMinZoom(float value);
  float MaxZoom() const { return maxZoom_; }
  void SetMaxZoom(float value);
  // The content point shown at the viewport's top-left corner.
  gfx::Point Pan() const { return pan_; }
  void SetPan(gfx::Point value);
  base::Event<>& ZoomChanged() { return zoomChanged_; }
  void SetPanChanged(PanCallback callback) { Assign(panChanged_, std::move(callback)); }

  float WheelZoomStep() const { return wheelZoomStep_; }
  void SetWheelZoomStep(float value) { Assign(wheelZoomStep_, value); }
  // Minor grid spacing in content units; a major line every five minor ones.
  float GridSpacing() const { return gridSpacing_; }
  void SetGridSpacing(float value) { Assign(gridSpacing_, value); }
  // Content units that moved items snap to; 1 or less turns snapping off.
  float SnapUnit() const { return snapUnit_; }
  void SetSnapUnit(float value) { Assign(snapUnit_, value); }
  bool ShowGrid() const { return showGrid_; }
  void SetShowGrid(bool value) { Assign(showGrid_, value); }

  gfx::Point ViewportOrigin() const { return {Bounds().Left, Bounds().Top}; }
  gfx::Rect Viewport() const;
  // Each side at least 1, so it can be divided by.
  gfx::Size ViewportSize() const;
  gfx::Point ToContent(gfx::Point screen) const;
  gfx::Point ToScreen(gfx::Point content) const;
  float Snap(float coordinate) const;
  // Zooms while the content point under the screen point stays where it is.
  void ZoomAbout(gfx::Point screen, float newZoom);
  void CenterOn(gfx::Point content);
  // Zooms to show the whole content with `padding` to spare, centred. Asked before the surface has a
  // size, the fit happens at the first layout that gives it one. A fit that would zoom out below
  // `minimumZoom` stops there and shows where the content starts (its left edge, half the padding in,
  // centred vertically) rather than its middle.
  void FitToView(float padding = 80, float minimumZoom = 0);

  void Layout() override;
  void Draw(gfx::Canvas& canvas) override;
  void OnDraw(gfx::Canvas& canvas) override;
  UiElement* FindElementAt(gfx::Point point) override;
  UiElement* FindFocusableAt(gfx::Point point) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerMove(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  using UiElement::OnScroll;
  bool OnScroll(float deltaY, float deltaX, KeyModifiers modifiers) override;

  // Content operations, in this order after the element's.
  virtual gfx::Rect ContentBounds() const = 0;
  // True when the content took the press; otherwise the surface pans or starts a marquee.
  virtual bool OnContentPointerDown(const PointerEvent& e, gfx::Point content);
  virtual void OnContentPointerMove(const PointerEvent& e, gfx::Point content);
  virtual void OnContentPointerUp(const PointerEvent& e, gfx::Point content);
  virtual void OnMarqueeCommitted(const gfx::Rect& content) = 0;
  virtual void ClearSelection() = 0;
  // The canvas is already in content coordinates.
  virtual void DrawContent(gfx::Canvas& canvas) = 0;

 protected:
  // Draws each child in order under the current transform.
  void DrawHostedChildren(gfx::Canvas& canvas);

 private:
  enum class Gesture { None, Pan, Marquee };

  void DrawGrid(gfx::Canvas& canvas) const;
  void PanHorizontally(float amount);

  float zoom_ = 1;
  float minZoom_ = 0.25f;
  float maxZoom_ = 4;
  gfx::Point pan_;
  base::Event<> zoomChanged_;
  PanCallback panChanged_;
  float wheelZoomStep_ = 1.25f;
  float gridSpacing_ = 20;
  float snapUnit_ = 4;
  bool showGrid_ = true;

  Gesture gesture_ = Gesture::None;
  gfx::Point downPosition_;
  KeyModifiers downModifiers_ = KeyModifiers::None;
  gfx::Point panAtDown_;
  bool moved_ = false;
  gfx::Point marqueeStart_;
  gfx::Point marqueeCurrent_;
  gfx::Point lastPointer_;
  bool hasLastPointer_ = false;
  bool fitPending_ = false;
  float pendingPadding_ = 80;
  float pendingMinimumZoom_ = 0;
};

}  // namespace tirsane
