/*
 * Builds a themed scene over an off-screen surface so control tests can lay out, draw and drive
 * elements without a real window. A test adds elements under the root, calls Frame to render and
 * pass time, then sends input and reads bounds or pixels back. No frame runs by itself, so a test
 * that needs laid-out bounds has to call Frame first.
 */
#pragma once

#include <memory>

#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane::testing {

// A window-sized scene with a plain root panel, driven the way the window host drives it: frames with
// an elapsed time, pointer events and key presses through the scene's own entries.
class ControlHarness {
 public:
  explicit ControlHarness(float width = 800, float height = 600)
      : surface(gfx::Surface::Create(static_cast<int>(width), static_cast<int>(height))),
        root(std::make_shared<Panel>()) {
    root->SetBounds(gfx::Rect::FromXYWH(0, 0, width, height));
    scene.SetRoot(root);
  }

  // The bounds are set before the element joins the root. The returned pointer shares ownership
  // with the tree.
  template <class T>
  std::shared_ptr<T> Add(gfx::Rect bounds) {
    auto element = std::make_shared<T>();
    element->SetBounds(bounds);
    root->AddChild(element);
    return element;
  }

  void Frame(float dt = 0.016f) { scene.Render(surface->Canvas(), dt); }
  void Move(gfx::Point at) { scene.PointerMove(at); }
  void Press(gfx::Point at, PointerButton button = PointerButton::Left) {
    // The pointer is moved first, so the scene has it at the pressed spot before the button goes
    // down.
    scene.PointerMove(at);
    scene.PointerDown({at, button, KeyModifiers::None});
  }
  void Release(gfx::Point at, PointerButton button = PointerButton::Left) {
    scene.PointerMove(at);
    scene.PointerUp({at, button, KeyModifiers::None});
  }
  void Click(gfx::Point at, PointerButton button = PointerButton::Left) {
    Press(at, button);
    Release(at, button);
  }
  void Key(tirsane::Key key, KeyModifiers modifiers = KeyModifiers::None) {
    scene.KeyDown({key, modifiers});
    scene.KeyUp({key, modifiers});
  }
  gfx::Color Pixel(float x, float y) const {
    return surface->ReadPixel(static_cast<int>(x), static_cast<int>(y));
  }

  // Members are built in this order and destroyed in reverse, so the theme exists before the panel
  // and outlives the scene.
  ThemeScope theme;
  std::unique_ptr<gfx::Surface> surface;
  std::shared_ptr<Panel> root;
  UiScene scene;
};

inline gfx::Point Centre(const gfx::Rect& r) {
  return {r.MidX(), r.MidY()};
}

}  // namespace tirsane::testing
