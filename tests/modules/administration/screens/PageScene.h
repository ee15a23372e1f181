#pragma once

#include <memory>
#include <string>

#include "support/MemoryClipboard.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ThemeScope.h"

namespace modules::administration::page_tests {

// One Administration page as the window shows it: the page is the scene's root at 1100 × 780, frames
// are rendered and input goes through the scene's own pointer and key entries.
class PageScene {
 public:
  static constexpr float Width = 1100;
  static constexpr float Height = 780;

  explicit PageScene(std::shared_ptr<tirsane::UiElement> page)
      : page_(std::move(page)),
        surface_(tirsane::gfx::Surface::Create(static_cast<int>(Width), static_cast<int>(Height))),
        clipboard_(std::make_shared<test_support::MemoryClipboard>()) {
    page_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, Width, Height));
    scene_.SetRoot(page_);
    scene_.SetClipboard(clipboard_);
  }

  void Frame(float elapsed = 0.5f) { scene_.Render(surface_->Canvas(), elapsed); }
  // A few frames, so that entrances and animations settle, then the picture to the test output folder.
  void Save(const std::string& name) {
    for (float elapsed : {0.5f, 0.5f, 0.0f}) Frame(elapsed);
    surface_->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);
  }
  void Click(const tirsane::UiElement& element) {
    const auto& bounds = element.Bounds();
    tirsane::gfx::Point at{bounds.MidX(), bounds.MidY()};
    scene_.PointerMove(at);
    scene_.PointerDown({at});
    scene_.PointerUp({at});
    Frame(0.016f);
  }
  void Key(tirsane::Key key) {
    scene_.KeyDown({key});
    scene_.KeyUp({key});
    Frame(0.016f);
  }

  tirsane::UiScene& Scene() { return scene_; }
  test_support::MemoryClipboard& Clipboard() { return *clipboard_; }
  tirsane::testing::ThemeScope& Theme() { return theme_; }

 private:
  tirsane::testing::ThemeScope theme_;
  std::shared_ptr<tirsane::UiElement> page_;
  std::unique_ptr<tirsane::gfx::Surface> surface_;
  std::shared_ptr<test_support::MemoryClipboard> clipboard_;
  tirsane::UiScene scene_;
};

}  // namespace modules::administration::page_tests
