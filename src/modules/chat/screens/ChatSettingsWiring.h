#pragma once

#include <memory>

namespace modules::chat {

class ChatPanel;
struct ChatCompositionState;

// How the composition fills the chat settings page from the current settings and answers its events:
// every edit replaces the settings with an edited copy, reaches the live panes and is saved without
// waiting.
class ChatSettingsWiring {
 public:
  // Takes the page from the shell, offers the module tools' grants and sets the state's
  // RefreshSettingsPage.
  static void Attach(const std::shared_ptr<ChatCompositionState>& state);
  // The pane's "settings" link refreshes the settings page, shows it and selects its rail entry.
  static void WirePane(const std::shared_ptr<ChatCompositionState>& state,
                       const std::shared_ptr<ChatPanel>& pane);
  // Copies the settings into every control, then binds the page's events anew.
  static void Refresh(const std::shared_ptr<ChatCompositionState>& state);
};

}  // namespace modules::chat
