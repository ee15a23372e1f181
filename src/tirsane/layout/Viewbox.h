#pragma once

#include "tirsane/scene/Stretch.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// Lays its content out at a natural size and draws it scaled into its own rectangle, centred. The
// scaled content is never hit: pointer input stops at the viewbox.
class Viewbox : public UiElement {
 public:
  const std::shared_ptr<UiElement>& Content() const { return content_; }
  // Makes it the only child.
  void SetContent(std::shared_ptr<UiElement> content);
  // The content's unscaled size; it is laid out at this size.
  gfx::Size ContentSize() const { return contentSize_; }
  void SetContentSize(gfx::Size value) { Assign(contentSize_, value); }
  tirsane::Stretch Stretch() const { return stretch_; }
  void SetStretch(tirsane::Stretch value) { Assign(stretch_, value); }

  void Layout() override;
  void Draw(gfx::Canvas& canvas) override;
  void OnDraw(gfx::Canvas& canvas) override;
  UiElement* FindElementAt(gfx::Point point) override;
  UiElement* FindFocusableAt(gfx::Point point) override;

  // The horizontal and vertical scale the content is drawn at.
  gfx::Point ContentScale() const;

 private:
  std::shared_ptr<UiElement> content_;
  gfx::Size contentSize_{100, 100};
  tirsane::Stretch stretch_ = Stretch::Uniform;
};

}  // namespace tirsane
