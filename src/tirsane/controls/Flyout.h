#pragma once

#include <memory>

#include "base/Event.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

// One content element in a small elevated panel anchored under (or, without room, above) another
// element; it closes on a press outside it, on Escape, or by Hide. The same flyout can be shown again
// any number of times.
class Flyout {
 public:
  class FlyoutPopup;

  Flyout();
  ~Flyout();
  Flyout(const Flyout&) = delete;
  Flyout& operator=(const Flyout&) = delete;

  // Keeps its own size.
  const std::shared_ptr<UiElement>& Content() const { return content_; }
  void SetContent(std::shared_ptr<UiElement> value) { content_ = std::move(value); }
  // Gap between the anchor and the panel.
  float VerticalOffset() const { return verticalOffset_; }
  void SetVerticalOffset(float value) { verticalOffset_ = value; }
  // Inset of the content on every side.
  float Padding() const { return padding_; }
  void SetPadding(float value) { padding_ = value; }
  // Right edges aligned with the anchor instead of left edges.
  bool AlignRight() const { return alignRight_; }
  void SetAlignRight(bool value) { alignRight_ = value; }
  // Raised when the panel has closed, however it closed.
  base::Event<> Closed;

  bool IsOpen() const { return popup_ != nullptr; }
  const std::shared_ptr<FlyoutPopup>& Popup() const { return popup_; }

  // Nothing when already open, without content, or when the anchor has not been rendered by a scene.
  void ShowAt(const std::shared_ptr<UiElement>& anchor);
  void Hide();

 private:
  std::shared_ptr<UiElement> content_;
  float verticalOffset_ = 4;
  float padding_ = 12;
  bool alignRight_ = false;
  std::shared_ptr<FlyoutPopup> popup_;
  // Lets a popup's on-closed callback tell that the flyout is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class Flyout::FlyoutPopup : public Panel {
 public:
  FlyoutPopup(Flyout& flyout, const std::shared_ptr<UiElement>& anchor);

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  gfx::Color ResolveBackground(const ColorTokens& colors) const override;

 private:
  friend class Flyout;
  Flyout* flyout_;
  std::weak_ptr<UiElement> anchor_;
};

}  // namespace tirsane
