/*
 * Declares the Composer part of the settings page, which owns its controls and is handed the page
 * as a ChatSettingsHost. The page mounts what Elements returns and calls Layout with a position
 * and width. Values enter through the two setters, which raise nothing, while SendKey and the
 * control accessors let the page and its host read the current choices. The ticked slash commands
 * are turned into names by the static AllowList, which needs no settings object.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tirsane {
class Button;
class CheckBox;
class Label;
class TextBlock;
class TextBox;
class ToggleSwitch;
class UiElement;
}  // namespace tirsane

namespace modules::chat {

class ChatSettingsHost;
class GrantsCard;
class SlashCommandRow;

// The names of the ticked slash-command rows, in row order.
class ComposerSettingsRows {
 public:
  // Works only from the rows passed in, so the caller picks the set, for example SlashRows().
  static std::vector<std::string> AllowList(const std::vector<std::shared_ptr<SlashCommandRow>>& rows);
};

// The Composer category of the settings page: send key, entry box, drafts, ribbon buttons, dictation
// and the slash commands the drawer lists.
class ChatComposerSettings {
 public:
  // Keeps a reference to the page, so the page has to outlive this object.
  explicit ChatComposerSettings(ChatSettingsHost& page);
  ~ChatComposerSettings();

  // "enter" or "cmdEnter".
  const std::string& SendKey() const { return sendKey_; }
  // "cmdEnter" stays; anything else is "enter". Raises nothing.
  void SetSendKey(const std::optional<std::string>& key);
  // Ticks the rows of the visible commands (the defaults without names). Raises nothing.
  void SetVisibleSlashCommands(const std::optional<std::vector<std::string>>& names);
  // The 26 controls in mounting order.
  std::vector<std::shared_ptr<tirsane::UiElement>> Elements() const;
  // Takes no bottom edge, unlike the Accounts and Appearance layouts: the category may run past
  // the visible height, and the page then scrolls it.
  void Layout(float x, float y, float contentWidth);

  // The accessors return references to the members, so copy the pointer to keep a control beyond
  // the life of this object.
  const std::shared_ptr<tirsane::Button>& EnterChip() const { return enterChip_; }
  const std::shared_ptr<tirsane::Button>& CmdEnterChip() const { return cmdEnterChip_; }
  const std::shared_ptr<tirsane::TextBox>& MaxLines() const { return maxLines_; }
  const std::shared_ptr<tirsane::TextBox>& Placeholder() const { return placeholder_; }
  const std::shared_ptr<tirsane::ToggleSwitch>& RestoreDraft() const { return restoreDraft_; }
  const std::shared_ptr<tirsane::ToggleSwitch>& ParkDraft() const { return parkDraft_; }
  // The five ribbon accessors read fixed slots of ribbon_, so the array has to be filled in this
  // order: stage, attach, link folders, model chip, dictate.
  const std::shared_ptr<tirsane::CheckBox>& Stage() const { return ribbon_[0]; }
  const std::shared_ptr<tirsane::CheckBox>& Attach() const { return ribbon_[1]; }
  const std::shared_ptr<tirsane::CheckBox>& LinkFolders() const { return ribbon_[2]; }
  const std::shared_ptr<tirsane::CheckBox>& ModelChip() const { return ribbon_[3]; }
  const std::shared_ptr<tirsane::CheckBox>& Dictate() const { return ribbon_[4]; }
  const std::shared_ptr<tirsane::ToggleSwitch>& SendOnRelease() const { return sendOnRelease_; }
  const std::shared_ptr<tirsane::ToggleSwitch>& DrawerOnSlash() const { return drawerOnSlash_; }
  const std::vector<std::shared_ptr<SlashCommandRow>>& SlashRows() const { return slashRows_; }
  const std::shared_ptr<GrantsCard>& SlashCard() const { return slashCard_; }

 private:
  void ChooseKey(const std::string& key);

  ChatSettingsHost& page_;
  // Starts as one of the two valid keys, so SendKey has a usable answer before SetSendKey is
  // called.
  std::string sendKey_ = "enter";
  std::shared_ptr<tirsane::Label> sendKeyLabel_;
  std::shared_ptr<tirsane::Button> enterChip_;
  std::shared_ptr<tirsane::Button> cmdEnterChip_;
  std::shared_ptr<tirsane::TextBlock> sendKeyCaption_;
  std::shared_ptr<tirsane::Label> entryLabel_;
  std::shared_ptr<tirsane::Label> maxLinesLabel_;
  std::shared_ptr<tirsane::Label> placeholderLabel_;
  std::shared_ptr<tirsane::TextBox> maxLines_;
  std::shared_ptr<tirsane::TextBox> placeholder_;
  std::shared_ptr<tirsane::ToggleSwitch> restoreDraft_;
  std::shared_ptr<tirsane::ToggleSwitch> parkDraft_;
  std::shared_ptr<tirsane::TextBlock> draftCaption_;
  std::shared_ptr<tirsane::Label> ribbonLabel_;
  std::shared_ptr<tirsane::CheckBox> ribbon_[5];
  std::shared_ptr<tirsane::TextBlock> ribbonCaption_;
  std::shared_ptr<tirsane::Label> dictationLabel_;
  std::shared_ptr<tirsane::ToggleSwitch> sendOnRelease_;
  std::shared_ptr<tirsane::TextBlock> dictationCaption_;
  std::shared_ptr<tirsane::Label> slashLabel_;
  std::shared_ptr<GrantsCard> slashCard_;
  std::vector<std::shared_ptr<SlashCommandRow>> slashRows_;
  std::shared_ptr<tirsane::ToggleSwitch> drawerOnSlash_;
  std::shared_ptr<tirsane::TextBlock> slashCaption_;
};

}  // namespace modules::chat
