#pragma once

#include <memory>
#include <string>

#include "modules/chat/screens/settings/ChatSettingsCategory.h"
#include "modules/chat/screens/settings/SettingsHostEvent.h"

namespace tirsane {
class CheckBox;
class Label;
class Panel;
class ToggleSwitch;
}  // namespace tirsane

namespace modules::chat {

// What a category of the settings page reaches of the page that holds it: the events the host answers,
// the page's mode and JSON view, the few elements of its frame a category changes, and the controls
// whose changes the page raises. The page provides it; the categories never name the page.
class ChatSettingsHost {
 public:
  virtual ~ChatSettingsHost() = default;

  virtual ChatSettingsMode Mode() const = 0;
  virtual bool ShowingJson() const = 0;
  // Swaps the Advanced form for the JSON view (or back) and lays the page out.
  virtual void SetShowingJson(bool value) = 0;
  virtual void Layout() = 0;
  virtual const std::shared_ptr<tirsane::Panel>& ContentPanel() const = 0;
  virtual const std::shared_ptr<tirsane::Label>& CategoryCrumb() const = 0;
  // A toggle that raises AgentDefaultsChanged, and a toggle and a check box that raise ComposerChanged.
  virtual std::shared_ptr<tirsane::ToggleSwitch> Toggle(std::string text, bool on) = 0;
  virtual std::shared_ptr<tirsane::ToggleSwitch> ComposerToggle(std::string text, bool on) = 0;
  virtual std::shared_ptr<tirsane::CheckBox> ComposerCheck(std::string text, bool checked) = 0;

  // The events the host answers (every category's; those without a control yet are raised by
  // nothing in this build).
  SettingsHostEvent<> AppearanceChanged;
  SettingsHostEvent<> ComposerChanged;
  SettingsHostEvent<> AgentDefaultsChanged;
  SettingsHostEvent<> JsonRequested;
  SettingsHostEvent<std::string> JsonAccepted;
  SettingsHostEvent<> AddAccountRequested;
  SettingsHostEvent<std::string> RemoveAccountRequested;
  SettingsHostEvent<std::string> AccountSelected;
  // A stored account's card asks to become the active account at once.
  SettingsHostEvent<std::string> ActivateAccountRequested;
  SettingsHostEvent<> SaveRequested;
  SettingsHostEvent<> CancelRequested;
  SettingsHostEvent<> TestConnectionRequested;
  SettingsHostEvent<std::string> ProviderPicked;
  SettingsHostEvent<> DataSyncChanged;
  SettingsHostEvent<> TestStorageConnectionRequested;
  SettingsHostEvent<> ClearCacheRequested;
  SettingsHostEvent<> ExportSessionsRequested;
  SettingsHostEvent<> AdvancedChanged;
  SettingsHostEvent<> OpenLogFolderRequested;
  SettingsHostEvent<> CopyDiagnosticsRequested;
  SettingsHostEvent<> ResetRequested;

 protected:
  ChatSettingsHost() = default;
  ChatSettingsHost(const ChatSettingsHost&) = delete;
  ChatSettingsHost& operator=(const ChatSettingsHost&) = delete;
};

}  // namespace modules::chat
