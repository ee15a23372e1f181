#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"

namespace tirsane {
class UiElement;
class UiScene;
namespace gfx {
class DrawRecorder;
class Surface;
}  // namespace gfx
}  // namespace tirsane

namespace host {

// Presses what a user sees: a text is found where the scene last drew it and pressed at the middle of
// its visible part, an element where a press reaches it, through the scene's own pointer entry, as the
// window's pointer would.
class ScreenPress {
 public:
  // One frame of `scene` on `surface`, `elapsed` seconds after the last, with what it draws recorded; the
  // recorder is off the canvas after, also when the frame throws.
  static void RenderRecorded(tirsane::UiScene& scene, tirsane::gfx::Surface& surface,
                             tirsane::gfx::DrawRecorder& recorder, float elapsed = 0.0f);
  // The middle of the visible part of a run drawn with exactly `text` in one frame of `scene` on
  // `surface`, on the topmost layer that shows one: the one drawn last there, over the others; none
  // when no such run shows.
  static std::optional<tirsane::gfx::Point> Find(tirsane::UiScene& scene, tirsane::gfx::Surface& surface,
                                                 const std::string& text);
  // Where a press reaches the element `find` gives in one frame of `scene` on `surface`, drawn first as
  // Find draws one, so that the element is where that frame lays it out (the walk's last picture may
  // have left the scene laid out at another size); none when it gives none or nothing of it takes a
  // press (see PointOn).
  static std::optional<tirsane::gfx::Point> FindElement(
      tirsane::UiScene& scene, tirsane::gfx::Surface& surface,
      const std::function<tirsane::UiElement*(tirsane::UiScene&)>& find);
  // A point where a press reaches the element (it, or an element inside it), as the scene hands presses
  // on: the middle of its part inside the window when a press there does, else the first of a grid over
  // that part that does; none when nothing of it takes a press. Ancestors do not clip their children,
  // so their bounds are not asked: what the scene hits is.
  static std::optional<tirsane::gfx::Point> PointOn(const tirsane::UiScene& scene,
                                                    const tirsane::UiElement& element,
                                                    tirsane::gfx::Rect window);
  // A move there, then a press and release of the left (or, for a context menu, the right) button.
  static void Press(tirsane::UiScene& scene, tirsane::gfx::Point at, bool context = false);
  // The text's characters to the focused element, as the window's character entry hands them on;
  // nothing without focus.
  static void Type(tirsane::UiScene& scene, const std::string& text);
};

}  // namespace host
