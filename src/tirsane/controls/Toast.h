#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tirsane/controls/InfoBarSeverity.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

class UiScene;

// A transient one-line notice centred near the bottom of the window, with an optional severity glyph
// and action link. A scene shows one toast at a time; a newer one replaces it. Call on the frame thread.
class Toast {
 public:
  class ToastView;

  // actionText and onAction may be empty; the toast closes itself after `seconds`.
  static std::shared_ptr<ToastView> Show(UiScene& scene, std::string message,
                                         std::optional<std::string> actionText = {},
                                         std::function<void()> onAction = {}, float seconds = 4,
                                         std::optional<InfoBarSeverity> severity = {});
  // The toast the scene shows, or null.
  static std::shared_ptr<ToastView> Current(const UiScene& scene);
};

class Toast::ToastView : public UiElement {
 public:
  ToastView(std::string message, std::optional<std::string> actionText, std::function<void()> action,
            float seconds, std::optional<InfoBarSeverity> severity);

  const std::string& Message() const { return message_; }
  float RemainingSeconds() const { return remaining_; }
  // Presses at or right of this x hit the action; without action text there is no zone.
  float ActionZoneLeft() const;

  void Update(float elapsedSeconds) override;
  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnClick() override;

 private:
  bool HasAction() const { return actionText_ && !actionText_->empty(); }
  void CloseSelf();

  std::string message_;
  std::optional<std::string> actionText_;
  std::function<void()> action_;
  float remaining_;
  std::optional<InfoBarSeverity> severity_;
  float lastPressX_ = 0;
};

}  // namespace tirsane
