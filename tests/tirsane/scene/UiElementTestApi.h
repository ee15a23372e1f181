#pragma once

#include "tirsane/scene/AssetLoader.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

class UiScene;

// Sets the state the scene alone keeps (hover, press, focus, enablement, attachment), so a test can
// put an element into that state without driving a whole scene.
class UiElementTestApi {
 public:
  explicit UiElementTestApi(UiElement& element) : element_(element) {}

  void SetIsHovered(bool value) { element_.SetIsHovered(SceneKey(), value); }
  void SetIsPressed(bool value) { element_.SetIsPressed(SceneKey(), value); }
  void SetIsFocused(bool value) { element_.SetIsFocused(SceneKey(), value); }
  void SetIsEffectivelyEnabled(bool value) { element_.SetIsEffectivelyEnabled(SceneKey(), value); }
  void SetScene(UiScene* scene, const AssetLoader* assetLoader = nullptr) {
    element_.SetScene(SceneKey(), scene, assetLoader);
  }

 private:
  UiElement& element_;
};

}  // namespace tirsane
