#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/gfx/TextCheck.h"
#include "tirsane/icons/IconFont.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ThemeScope.h"

namespace modules::chat::settings_test {

// A settings view as the window shows it: the root of a scene at the given size, frames rendered and
// input sent through the scene's own pointer entries.
class SettingsPageScene {
 public:
  SettingsPageScene(std::shared_ptr<tirsane::UiElement> page, int width = 1180, int height = 800)
      : page_(std::move(page)), surface_(tirsane::gfx::Surface::Create(width, height)) {
    page_->SetBounds(
        tirsane::gfx::Rect::FromXYWH(0, 0, static_cast<float>(width), static_cast<float>(height)));
    scene_.SetRoot(page_);
    scene_.SetClearColor(tirsane::Theme::Current()->Colors.AppBackground);
    Frame();
  }

  void Frame(float elapsed = 0.016f) { scene_.Render(surface_->Canvas(), elapsed); }
  void Save(const std::string& name) {
    for (float elapsed : {0.5f, 0.5f, 0.0f}) Frame(elapsed);
    surface_->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);
  }
  // One more frame, recorded, and what the walk's text check finds in it.
  std::vector<std::string> Findings() {
    tirsane::gfx::DrawRecorder recorder;
    surface_->Canvas().SetRecorder(&recorder);
    Frame(0);
    surface_->Canvas().SetRecorder(nullptr);
    const tirsane::gfx::Rect window{0, 0, static_cast<float>(surface_->Width()),
                                    static_cast<float>(surface_->Height())};
    return tirsane::gfx::TextCheck::Findings(recorder, window, tirsane::IconFont::Typeface().get());
  }
  void Press(const tirsane::UiElement& element) {
    const auto& bounds = element.Bounds();
    tirsane::gfx::Point at{bounds.MidX(), bounds.MidY()};
    scene_.PointerMove(at);
    scene_.PointerDown({at});
    scene_.PointerUp({at});
    Frame();
  }
  tirsane::UiScene& Scene() { return scene_; }

 private:
  tirsane::testing::ThemeScope theme_;
  std::shared_ptr<tirsane::UiElement> page_;
  std::unique_ptr<tirsane::gfx::Surface> surface_;
  tirsane::UiScene scene_;
};

}  // namespace modules::chat::settings_test
