/*
 * Reads and writes the clipboard through the shared link, doing nothing once its window is null.
 */
#include "host/window/SilkClipboard.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace host {

std::optional<std::string> SilkClipboard::GetText() {
  if (!link_->Window) return std::nullopt;
  const char* text = glfwGetClipboardString(link_->Window);
  if (!text) return std::nullopt;
  // Copied because GLFW owns the returned text and may free it at the next clipboard call.
  return std::string(text);
}

void SilkClipboard::SetText(const std::string& text) {
  if (link_->Window) glfwSetClipboardString(link_->Window, text.c_str());
}

}  // namespace host
