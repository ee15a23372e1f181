/*
 * Draws a frame, then works out a point from what that frame recorded or laid out, and separately
 * feeds presses and characters to the scene. The finders press nothing: the caller hands their
 * point to Press while the scene is still laid out as in that frame. No state is kept between
 * calls.
 */
#include "host/walk/ScreenPress.h"

#include <vector>

#include "base/Utf16.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/PointerEvent.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"

namespace host {

void ScreenPress::RenderRecorded(tirsane::UiScene& scene, tirsane::gfx::Surface& surface,
                                 tirsane::gfx::DrawRecorder& recorder, float elapsed) {
  tirsane::gfx::Canvas& canvas = surface.Canvas();
  canvas.SetRecorder(&recorder);
  try {
    scene.Render(canvas, elapsed);
  } catch (...) {
    // The recorder is the caller's, in Find a local, so a pointer left on the canvas would outlive
    // it.
    canvas.SetRecorder(nullptr);
    throw;
  }
  canvas.SetRecorder(nullptr);
}

std::optional<tirsane::gfx::Point> ScreenPress::Find(tirsane::UiScene& scene, tirsane::gfx::Surface& surface,
                                                     const std::string& text) {
  tirsane::gfx::DrawRecorder recorder;
  RenderRecorded(scene, surface, recorder);
  const tirsane::gfx::Rect window{0, 0, static_cast<float>(surface.Width()),
                                  static_cast<float>(surface.Height())};
  // The latest layer wins (a dialog's or a menu's own text over the page under it); within it the runs
  // come in the order they were drawn, the last over the ones before.
  int layer = -1;
  std::vector<tirsane::gfx::Rect> shown;
  for (const auto& run : recorder.Runs()) {
    if (run.Text != text) continue;
    // A run may be drawn and still not show, for instance when it is scrolled out of its view;
    // only the part inside all three bounds counts.
    const tirsane::gfx::Rect visible = run.Ink.Intersect(run.Clip).Intersect(run.View).Intersect(window);
    if (visible.IsEmpty() || run.Layer < layer) continue;
    // With visible matches on layers 0, 2, 0 and 2, the first is dropped when the second arrives,
    // the third is skipped and the fourth joins the second, so the fourth is pressed. A hidden run
    // never gets this far, so it cannot raise the layer and hide a match below.
    if (run.Layer > layer) shown.clear();
    layer = run.Layer;
    shown.push_back(visible);
  }
  if (shown.empty()) return std::nullopt;
  return tirsane::gfx::Point{shown.back().MidX(), shown.back().MidY()};
}

std::optional<tirsane::gfx::Point> ScreenPress::FindElement(
    tirsane::UiScene& scene, tirsane::gfx::Surface& surface,
    const std::function<tirsane::UiElement*(tirsane::UiScene&)>& find) {
  scene.Render(surface.Canvas(), 0.0f);
  const tirsane::UiElement* element = find(scene);
  if (!element) return std::nullopt;
  return PointOn(scene, *element,
                 {0, 0, static_cast<float>(surface.Width()), static_cast<float>(surface.Height())});
}

std::optional<tirsane::gfx::Point> ScreenPress::PointOn(const tirsane::UiScene& scene,
                                                        const tirsane::UiElement& element,
                                                        tirsane::gfx::Rect window) {
  // An element's own flag can say visible under a hidden ancestor, so the whole chain is asked.
  for (const tirsane::UiElement* e = &element; e; e = e->Parent())
    if (!e->IsVisible()) return std::nullopt;
  const tirsane::gfx::Rect part = element.Bounds().Intersect(window);
  if (part.IsEmpty()) return std::nullopt;
  const auto reaches = [&](tirsane::gfx::Point at) {
    // Climbs from what was hit, so a child counts for the element, while something unrelated lying
    // over it does not.
    for (const tirsane::UiElement* hit = scene.FindHit(at); hit; hit = hit->Parent())
      if (hit == &element) return true;
    return false;
  };
  const tirsane::gfx::Point middle{part.MidX(), part.MidY()};
  if (reaches(middle)) return middle;
  constexpr int Steps = 8;
  for (int row = 1; row < Steps; ++row) {
    for (int column = 1; column < Steps; ++column) {
      // Rows and columns run from 1 to 7, so none of the 49 points lies on an edge: a part 80 wide
      // starting at 100 is tried at 110, 120 and on to 170.
      const tirsane::gfx::Point at{part.Left + part.Width() * column / Steps,
                                   part.Top + part.Height() * row / Steps};
      if (reaches(at)) return at;
    }
  }
  return std::nullopt;
}

void ScreenPress::Press(tirsane::UiScene& scene, tirsane::gfx::Point at, bool context) {
  const tirsane::PointerButton button =
      context ? tirsane::PointerButton::Right : tirsane::PointerButton::Left;
  // The scene learns where the pointer is before the button goes down; press and release then
  // share one point and one button.
  scene.PointerMove(at);
  scene.PointerDown({at, button});
  scene.PointerUp({at, button});
}

void ScreenPress::Type(tirsane::UiScene& scene, const std::string& text) {
  // The scene takes UTF-16, so a character beyond the basic plane arrives as two units.
  scene.TypeText(base::Utf8ToUtf16(text));
}

}  // namespace host
