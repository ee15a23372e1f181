#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tirsane {

class Dialog;
class UiScene;

// A dialog with a message and a row of buttons that reports which one was chosen.
class MessageBox {
 public:
  // Shows the box on the scene. onResult gets the index of the clicked button, or −1 once when the box
  // is closed otherwise (Escape, the ✕); never both. No captions shows one "OK"; the last caption is the
  // primary, rightmost button.
  static std::shared_ptr<Dialog> Show(UiScene& scene, const std::string& title, const std::string& message,
                                      std::function<void(int)> onResult = {},
                                      std::vector<std::string> buttons = {});
};

}  // namespace tirsane
