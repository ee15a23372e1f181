#include "host/walk/ScreenPress.h"

#include <vector>

#include "base/Utf16.h"
#include "tirsane/controls/Button.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/PointerEvent.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"

namespace host {

void ScreenPress::RenderRecorded(tirsane::UiScene& scene, tirsane::gfx::Surface& surface,
                                 tirsane::gfx::DrawRecorder& recorder, float elapsed) {
  tirsane::gfx::Canvas& canvas = surface.Canvas();
  canvas.SetRecorder(&recorder);
  try {
    scene.Render(canvas, elapsed);
  } catch (...) {
    canvas.SetRecorder(nullptr);
    throw;
  }
  canvas.SetRecorder(nullptr);
}

std::optional<tirsane::gfx::Point> ScreenPress::Find(tirsane::UiScene& scene, tirsane::gfx::Surface& surface,
                                                     const std::string& text, int index) {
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
    const tirsane::gfx::Rect visible = run.Ink.Intersect(run.Clip).Intersect(run.View).Intersect(window);
    if (visible.IsEmpty() || run.Layer < layer) continue;
    if (run.Layer > layer) shown.clear();
    layer = run.Layer;
    shown.push_back(visible);
  }
  if (shown.empty() || index >= static_cast<int>(shown.size())) return std::nullopt;
  const tirsane::gfx::Rect& at = index < 0 ? shown.back() : shown[static_cast<std::size_t>(index)];
  return tirsane::gfx::Point{at.MidX(), at.MidY()};
}

namespace {

void CollectGlyphButtons(const tirsane::UiElement& element, tirsane::gfx::Rect visible,
                         tirsane::IconGlyph glyph, std::vector<tirsane::gfx::Rect>& shown) {
  if (!element.IsVisible()) return;
  visible = visible.Intersect(element.Bounds());
  if (visible.IsEmpty()) return;
  if (const auto* button = dynamic_cast<const tirsane::Button*>(&element);
      button && button->Glyph() == glyph && button->Text().empty())
    shown.push_back(visible);
  if (const auto* rail = dynamic_cast<const tirsane::NavigationView*>(&element);
      rail && rail->DisplayMode() == tirsane::NavigationDisplayMode::Compact) {
    for (std::size_t i = 0; i < rail->Items().size(); ++i) {
      const tirsane::UiElement* row = rail->RowOf(static_cast<std::int32_t>(i));
      if (rail->Items()[i]->Glyph != glyph || !row || !row->IsVisible()) continue;
      if (tirsane::gfx::Rect part = visible.Intersect(row->Bounds()); !part.IsEmpty()) shown.push_back(part);
    }
  }
  for (const auto& child : element.Children()) CollectGlyphButtons(*child, visible, glyph, shown);
}

}  // namespace

std::optional<tirsane::gfx::Point> ScreenPress::FindGlyph(const tirsane::UiScene& scene,
                                                          tirsane::IconGlyph glyph, int index) {
  const tirsane::UiElement* root = scene.InteractiveRoot();
  if (!root) return std::nullopt;
  std::vector<tirsane::gfx::Rect> shown;
  CollectGlyphButtons(*root, root->Bounds(), glyph, shown);
  if (shown.empty() || index >= static_cast<int>(shown.size())) return std::nullopt;
  const tirsane::gfx::Rect& at = index < 0 ? shown.back() : shown[static_cast<std::size_t>(index)];
  return tirsane::gfx::Point{at.MidX(), at.MidY()};
}

std::optional<tirsane::gfx::Point> ScreenPress::Middle(const tirsane::UiElement& element) {
  if (!element.IsVisible()) return std::nullopt;
  tirsane::gfx::Rect visible = element.Bounds();
  for (const tirsane::UiElement* e = element.Parent(); e; e = e->Parent()) {
    if (!e->IsVisible()) return std::nullopt;
    visible = visible.Intersect(e->Bounds());
  }
  if (visible.IsEmpty()) return std::nullopt;
  return tirsane::gfx::Point{visible.MidX(), visible.MidY()};
}

void ScreenPress::Press(tirsane::UiScene& scene, tirsane::gfx::Point at, bool context) {
  const tirsane::PointerButton button =
      context ? tirsane::PointerButton::Right : tirsane::PointerButton::Left;
  scene.PointerMove(at);
  scene.PointerDown({at, button});
  scene.PointerUp({at, button});
}

void ScreenPress::Type(tirsane::UiScene& scene, const std::string& text) {
  tirsane::UiElement* current = scene.Focused();
  if (!current) return;
  auto focused = current->shared_from_this();
  for (char16_t unit : base::Utf8ToUtf16(text)) focused->OnTextInput(unit);
}

}  // namespace host
