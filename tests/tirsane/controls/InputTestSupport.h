#pragma once

#include <memory>

#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"

namespace tirsane::inputtest {

// A window-less scene over a plain panel, driven through the same entry points the window host uses.
class SceneHarness {
 public:
  explicit SceneHarness(float width = 640, float height = 480)
      : surface_(gfx::Surface::Create(static_cast<int>(width), static_cast<int>(height))),
        root_(std::make_shared<Panel>()) {
    root_->SetBounds(gfx::Rect::FromXYWH(0, 0, width, height));
    scene_.SetRoot(root_);
  }

  UiScene& Scene() { return scene_; }
  Panel& Root() { return *root_; }
  gfx::Surface& Surface() { return *surface_; }

  template <class T>
  std::shared_ptr<T> Add(gfx::Rect bounds, std::shared_ptr<T> element = std::make_shared<T>()) {
    element->SetBounds(bounds);
    root_->AddChild(element);
    return element;
  }

  void Frame(float dt = 0.016f) { scene_.Render(surface_->Canvas(), dt); }
  void Move(float x, float y) { scene_.PointerMove({x, y}); }
  void Down(float x, float y) { scene_.PointerDown({{x, y}, PointerButton::Left, KeyModifiers::None}); }
  void Up(float x, float y) { scene_.PointerUp({{x, y}, PointerButton::Left, KeyModifiers::None}); }
  void Click(float x, float y) {
    Move(x, y);
    Down(x, y);
    Up(x, y);
  }
  void Key(tirsane::Key key, KeyModifiers modifiers = KeyModifiers::None) {
    scene_.KeyDown({key, modifiers});
    scene_.KeyUp({key, modifiers});
  }
  // Typed text goes straight to the focused element, as the host hands it over.
  void Type(std::u16string_view text) {
    for (char16_t ch : text) {
      if (auto* focused = scene_.Focused()) focused->OnTextInput(ch);
    }
  }

 private:
  std::unique_ptr<gfx::Surface> surface_;
  std::shared_ptr<Panel> root_;
  UiScene scene_;
};

}  // namespace tirsane::inputtest
