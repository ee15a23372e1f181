#pragma once

#include <memory>

#include "tirsane/scene/UiElement.h"

namespace tirsane::gfx {
class Image;
}

namespace modules::chat {

// A picture shown over the whole pane; any click closes it. Without a picture it takes no space.
class Lightbox : public tirsane::UiElement {
 public:
  const std::shared_ptr<const tirsane::gfx::Image>& Shown() const { return image_; }
  void Show(std::shared_ptr<const tirsane::gfx::Image> image) { Assign(image_, std::move(image)); }

  void OnDraw(tirsane::gfx::Canvas& canvas) override;
  void OnClick() override { image_.reset(); }

 private:
  std::shared_ptr<const tirsane::gfx::Image> image_;
};

}  // namespace modules::chat
