#pragma once

// A fixture for scripts/check_element_changes.py: the root of the element classes.
class UiElement {
 public:
  void SetIsVisible(bool value) { Assign(isVisible_, value); }
  void SetScene(SceneKey, int scene) { scene_ = scene; }
  virtual void OnDraw(Canvas& canvas) {}
  virtual void Layout() {}

 protected:
  void CheckDrawThread() const {}
  template <class Field, class Value>
  void Assign(Field& field, Value&& value) {
    CheckDrawThread();
    field = value;
  }

 private:
  bool isVisible_ = true;
  int scene_ = 0;
};
