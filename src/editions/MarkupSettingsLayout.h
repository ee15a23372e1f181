/*
 * Declares a settings layout that holds one markup frame and answers the host's layout calls
 * through it.
 */
#pragma once

#include <memory>

#include "host/settings/ISettingsLayout.h"

namespace markup {
class SettingsFrame;
}

namespace editions {

// The host's settings page arranged by the markup settings frame.
class MarkupSettingsLayout final : public host::ISettingsLayout {
 public:
  MarkupSettingsLayout(std::shared_ptr<tirsane::UiElement> categories,
                       std::shared_ptr<tirsane::UiElement> search);
  // The return type is written in full because plain Factory, within this class, names the
  // function and hides the inherited type.
  static host::ISettingsLayout::Factory Factory();

  std::shared_ptr<tirsane::UiElement> Root() const override;
  void ShowCategory(std::shared_ptr<tirsane::UiElement> editors) override;
  const std::shared_ptr<markup::SettingsFrame>& Frame() const { return frame_; }

 private:
  std::shared_ptr<markup::SettingsFrame> frame_;
};

}  // namespace editions
