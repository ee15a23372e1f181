#pragma once

#include <memory>

#include "host/window/WindowLink.h"
#include "tirsane/scene/IClipboard.h"

namespace host {

// The scene's clipboard over the window's GLFW clipboard text.
class SilkClipboard : public tirsane::IClipboard {
 public:
  explicit SilkClipboard(std::shared_ptr<WindowLink> link) : link_(std::move(link)) {}

  // Nothing when the clipboard holds no text, or once the window has closed.
  std::optional<std::string> GetText() override;
  void SetText(const std::string& text) override;

 private:
  std::shared_ptr<WindowLink> link_;
};

}  // namespace host
