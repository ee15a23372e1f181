/*
 * Provides an element that logs the calls it receives and a helper that builds one, sizes it and
 * can attach it to a parent. Probes given the same log vector write into one sequence, which lets
 * a test compare order across elements.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane::testing {

// An element that writes what happens to it into a shared log ("name:Event"), so tests can assert
// both reach and order. Handles keys and wheel only when told to.
class SceneProbe : public UiElement {
 public:
  SceneProbe(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}

  // Noted before the base call, so a parent's entry comes ahead of those its children write as the
  // base walks the tree.
  void Update(float dt) override {
    Note("Update");
    UiElement::Update(dt);
  }
  void Layout() override {
    Note("Layout");
    UiElement::Layout();
  }
  void OnDraw(gfx::Canvas&) override { Note("Draw"); }
  void OnPointerEnter() override { Note("Enter"); }
  void OnPointerLeave() override { Note("Leave"); }
  void OnPointerDown(const PointerEvent&) override { Note("Down"); }
  void OnPointerUp(const PointerEvent&) override { Note("Up"); }
  void OnPointerMove(const PointerEvent&) override { Note("Move"); }
  void OnDescendantPointerDown(const PointerEvent&) override { Note("DescendantDown"); }
  void OnClick() override { Note("Click"); }
  bool DrawsOwnFocus() const override { return drawsOwnFocus; }
  void OnFocusGained() override { Note("FocusGained"); }
  void OnFocusLost() override { Note("FocusLost"); }
  // The key is logged whether or not it is handled: Tab on a probe named "a" gives "a:KeyTab" even
  // when this returns false.
  bool OnKeyDown(const KeyEvent& e) override {
    Note("Key" + std::string(ToString(e.Key)));
    return handlesKeys;
  }
  void OnKeyUp(const KeyEvent& e) override { Note("KeyUp" + std::string(ToString(e.Key))); }
  using UiElement::OnScroll;
  // Overriding one overload would hide the base's others, hence the using-declaration above.
  bool OnScroll(float, float) override {
    Note("Scroll");
    return handlesScroll;
  }
  bool OnContextRequested(const PointerEvent&) override {
    Note("Context");
    return handlesContext;
  }

  bool handlesKeys = false;
  bool drawsOwnFocus = false;
  bool handlesScroll = false;
  bool handlesContext = false;

 private:
  void Note(const std::string& what) {
    if (log_) log_->push_back(name_ + ":" + what);
  }
  std::string name_;
  // Not owned: it must outlive the calls made on the probe. Null turns logging off.
  std::vector<std::string>* log_;
};

inline std::shared_ptr<SceneProbe> Probe(std::string name, std::vector<std::string>* log, gfx::Rect bounds,
                                         UiElement* parent = nullptr) {
  auto probe = std::make_shared<SceneProbe>(std::move(name), log);
  probe->SetBounds(bounds);
  if (parent) parent->AddChild(probe);
  return probe;
}

}  // namespace tirsane::testing
