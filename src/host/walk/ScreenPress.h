#pragma once

#include <optional>
#include <string>

#include "tirsane/gfx/Point.h"
#include "tirsane/icons/IconGlyph.h"

namespace tirsane {
class UiElement;
class UiScene;
namespace gfx {
class DrawRecorder;
class Surface;
}  // namespace gfx
}  // namespace tirsane

namespace host {

// Presses what a user sees: a text is found where the scene last drew it, and pressed at the middle of
// its visible part through the scene's own pointer entry, as the window's pointer would.
class ScreenPress {
 public:
  // One frame of `scene` on `surface`, `elapsed` seconds after the last, with what it draws recorded; the
  // recorder is off the canvas after, also when the frame throws.
  static void RenderRecorded(tirsane::UiScene& scene, tirsane::gfx::Surface& surface,
                             tirsane::gfx::DrawRecorder& recorder, float elapsed = 0.0f);
  // The middle of the visible part of a run drawn with exactly `text` in one frame of `scene` on
  // `surface`, on the topmost layer that shows one: the `index`-th drawn there (from 0), or with -1 the
  // last; none when no such run shows.
  static std::optional<tirsane::gfx::Point> Find(tirsane::UiScene& scene, tirsane::gfx::Surface& surface,
                                                 const std::string& text, int index = -1);
  // The middle of the visible part of a shown button that draws `glyph` and no text, or of a rail row
  // that shows only its glyph, among those the scene would hand a press to (the top dialog's, else the
  // root's), in tree order: the `index`-th, or with -1 the last; none when none shows. Lays out nothing:
  // draw a frame first.
  static std::optional<tirsane::gfx::Point> FindGlyph(const tirsane::UiScene& scene, tirsane::IconGlyph glyph,
                                                      int index = -1);
  // The middle of the element's part inside all its ancestors, or none when nothing of it shows.
  static std::optional<tirsane::gfx::Point> Middle(const tirsane::UiElement& element);
  // A move there, then a press and release of the left (or, for a context menu, the right) button.
  static void Press(tirsane::UiScene& scene, tirsane::gfx::Point at, bool context = false);
  // The text's characters to the focused element, as the window's character entry hands them on;
  // nothing without focus.
  static void Type(tirsane::UiScene& scene, const std::string& text);
};

}  // namespace host
