#pragma once

#include <memory>
#include <string>

#include "markup/components/ComponentInstance.h"
#include "markup/frames/MainViewFrame.h"
#include "markup/frames/PatternFrameV2.h"
#include "tirsane/controls/InfoBar.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace haulvane_commercial_test {

// The blade's notice bar as a person reads it: empty texts while it is closed.
struct NoticeReading {
  std::string title, text;
  explicit NoticeReading(const markup::MainViewFrame& frame) {
    auto notice = frame.Frame()->Components().at("blade")->Component().Find<tirsane::InfoBar>("noticeBar");
    if (!notice->IsOpen()) return;
    title = notice->Title();
    text = notice->Message();
  }
};

class CommercialPageShots {
 public:
  // The scene attaches its tree when it renders: one frame makes the page's Scene() the scene.
  template <class Page>
  static void Attach(tirsane::UiScene& scene, const std::shared_ptr<Page>& page) {
    scene.SetRoot(page);
    tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    auto surface = tirsane::gfx::Surface::Create(1280, 820);
    scene.Render(surface->Canvas(), 0.0f);
  }

  // Renders the page alone in a 1280 by 820 scene (with any dialog it opened) to the test output folder.
  template <class Page>
  static void Save(const std::shared_ptr<Page>& page, const std::string& name,
                   tirsane::UiScene* shown = nullptr) {
    tirsane::UiScene own;
    tirsane::UiScene& scene = shown ? *shown : own;
    if (!shown) scene.SetRoot(page);
    tirsane::UiElement::Place(*page, tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    auto surface = tirsane::gfx::Surface::Create(1280, 820);
    // Each nesting level measures from the level below's last frame: a few frames settle it.
    for (float elapsed : {0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f}) scene.Render(surface->Canvas(), elapsed);
    surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name);
  }
};

}  // namespace haulvane_commercial_test
