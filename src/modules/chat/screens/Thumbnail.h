#pragma once

#include <memory>

#include "base/Event.h"
#include "tirsane/controls/Image.h"

namespace modules::chat {

// An attached or tool-rendered picture in the transcript; a click opens it over the pane.
class Thumbnail : public tirsane::Image {
 public:
  // Null or undecodable bytes give an empty thumbnail of aspect 4/3.
  explicit Thumbnail(std::shared_ptr<const tirsane::gfx::Image> image);

  // Width / height; 4/3 when the height is not positive.
  float Aspect() const { return aspect_; }
  bool HasImage() const { return Bitmap() != nullptr; }
  base::Event<std::shared_ptr<const tirsane::gfx::Image>> Opened;

  void OnDraw(tirsane::gfx::Canvas& canvas) override;
  void OnClick() override;

 private:
  float aspect_ = 4.0f / 3.0f;
};

}  // namespace modules::chat
