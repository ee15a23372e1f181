// The street view's pointer, key and wheel input.
#include <algorithm>
#include <cmath>

#include "tirsane/maps/StreetView.h"

namespace tirsane::maps {
namespace {

// A press that moves less than this is a click, not a drag.
constexpr float kDragSlop = 3;

bool Inside(const gfx::Rect& rect, gfx::Point point) {
  return rect.Contains(point.X, point.Y);
}

}  // namespace

// Corner buttons are tested before anything else, and a hit returns early, so a press on one never
// begins a drag. Any other left or right press starts one.
void StreetView::OnPointerDown(const PointerEvent& e) {
  if (e.Button == PointerButton::Middle) return;
  if (e.Button == PointerButton::Left) {
    for (int button : {0, 2, 1}) {
      if (Inside(ButtonBounds(button), e.Position)) {
        armedButton_ = button;
        return;
      }
    }
  }
  pressing_ = true;
  pressStart_ = lastDrag_ = e.Position;
  dragging_ = false;
  // The mode is fixed at the press: right button or Alt turns and tilts, anything else pans.
  // Pressing or releasing Alt midway changes nothing.
  looking_ = e.Button == PointerButton::Right || HasFlag(e.Modifiers, KeyModifiers::Alt);
}

void StreetView::OnPointerMove(const PointerEvent& e) {
  // Kept before hover_ is overwritten, because the orbit step at the end needs the distance from
  // the last position.
  const std::optional<gfx::Point> previousHover = hover_;
  hover_ = e.Position;
  if (pressing_) {
    // Once passed, the threshold is not tested again. lastDrag_ still holds the press point, so
    // the first step includes the slop: 4 pixels right while looking turns 1 degree.
    if (!dragging_ && std::hypot(e.Position.X - pressStart_.X, e.Position.Y - pressStart_.Y) >= kDragSlop)
      dragging_ = true;
    if (!dragging_) return;
    const float dx = e.Position.X - lastDrag_.X, dy = e.Position.Y - lastDrag_.Y;
    if (looking_) {
      Turn(0.25 * dx);
      Tilt(0.25 * dy);
    } else {
      const double metres = PanMetresPerPixel();
      // The eye moves against a sideways drag, so dragging right carries it left.
      Pan(-dx * metres, dy * metres);
    }
    lastDrag_ = e.Position;
    SetCursor(CursorType::Hand);
    return;
  }
  if (orbitKeyHeld_ && previousHover) Rotate(0.25 * (e.Position.X - previousHover->X));
}

void StreetView::OnPointerUp(const PointerEvent& e) {
  // Copied before the reset below; the button acts only if the release also lands inside it.
  const int armed = armedButton_;
  pressing_ = dragging_ = false;
  armedButton_ = -1;
  SetCursor(CursorType::Arrow);
  if (armed < 0 || !Inside(ButtonBounds(armed), e.Position)) return;
  if (armed == 0)
    Rotate(-15);
  else if (armed == 2)
    Rotate(15);
  else
    FaceNorth();
}

void StreetView::OnPointerLeave() {
  pressing_ = dragging_ = false;
  // Without this, re-entering elsewhere with the orbit key held would turn the view by the whole
  // jump.
  hover_.reset();
}

bool StreetView::OnKeyDown(const KeyEvent& e) {
  switch (e.Key) {
    case Key::Q:
    case Key::E:
      // Auto-repeat sends more key-downs while held: only the first one turns.
      if (!orbitKeyHeld_) {
        orbitKeyHeld_ = true;
        Rotate(e.Key == Key::Q ? -15 : 15);
      }
      return true;
    case Key::Left:
    case Key::Right:
      // Unshifted arrows are reported as unhandled.
      if (!e.Shift()) return false;
      Rotate(e.Key == Key::Left ? -15 : 15);
      return true;
    case Key::N:
      FaceNorth();
      return true;
    default:
      return false;
  }
}

void StreetView::OnKeyUp(const KeyEvent& e) {
  if (e.Key == Key::Q || e.Key == Key::E) orbitKeyHeld_ = false;
}

bool StreetView::OnScroll(float deltaY, float, KeyModifiers modifiers) {
  if (deltaY == 0) return false;
  // One event moves at most one full step, while smaller deltas move proportionally less.
  const double delta = std::clamp(static_cast<double>(deltaY), -1.0, 1.0);
  // Steps grow with height above a minimum: at 10 metres a full step walks 6 or rises 2, at 100
  // metres it walks 20 or rises 10.
  if (HasFlag(modifiers, KeyModifiers::Control))
    Walk(delta * std::max(6.0, 0.2 * camera_.EyeMetres));
  else
    Rise(delta * std::max(2.0, 0.1 * camera_.EyeMetres));
  return true;
}

}  // namespace tirsane::maps
