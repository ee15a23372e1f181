#pragma once

#include <memory>

namespace modules::chat {

struct ChatCompositionState;

// How the composition fills the chat settings page from the current settings and answers its events:
// every edit replaces the settings with an edited copy, reaches the live panes and is saved without
// waiting.
class ChatSettingsWiring {
 public:
  // Takes the page from the shell, offers the module tools' grants and sets the state's
  // RefreshSettingsPage.
  static void Attach(const std::shared_ptr<ChatCompositionState>& state);
  // Copies the settings into every control, then binds the page's events anew.
  static void Refresh(const std::shared_ptr<ChatCompositionState>& state);
};

}  // namespace modules::chat
