#pragma once

// A fixture for scripts/check_element_changes.py: the root of the element classes.
class UiElement {
 public:
  void SetIsVisible(bool value) {
    CheckDrawThread();
    isVisible_ = value;
  }
  void SetScene(SceneKey, int scene) { scene_ = scene; }

 protected:
  void CheckDrawThread() const {}

 private:
  bool isVisible_ = true;
  int scene_ = 0;
};
