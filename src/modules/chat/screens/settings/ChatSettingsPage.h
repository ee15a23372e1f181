#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/chat/contracts/ChatDensity.h"
#include "modules/chat/contracts/ChatInteractionMode.h"
#include "modules/chat/contracts/ChatToolGrant.h"
#include "modules/chat/screens/settings/ChatSettingsCategory.h"
#include "modules/chat/screens/settings/ChatSettingsHost.h"
#include "tirsane/icons/IconGlyph.h"
#include "tirsane/layout/Grid.h"

namespace tirsane {
class ScrollView;
class Button;
class CheckBox;
class Label;
class SearchBox;
class TextBlock;
class TextBox;
class ToggleSwitch;
class TreeView;
}  // namespace tirsane

namespace modules::chat {

class ChatAccountsSettings;
class ChatAdvancedSettings;
class ChatDataSyncSettings;
class ChatJsonSettings;
class ChatAgentsToolsSettings;
class ChatAppearanceSettings;
class ChatComposerSettings;
class ChatSkillsSection;

// The chat module's Settings destination: a searchable list of categories on the left and the chosen
// category on the right under a breadcrumb. A view: the composition writes the values into its
// controls and answers its events; the page never reads, parses or saves settings itself. Every
// control of every category is built once; a category switch only changes what the content panel holds.
class ChatSettingsPage : public tirsane::Grid, public ChatSettingsHost {
 public:
  struct CategoryRow {
    std::string Label;
    ChatSettingsCategory Category;
    tirsane::IconGlyph Glyph;
  };
  // Accounts, Appearance, Composer, Agents & tools, Skills, Data & sync, Advanced.
  static const std::vector<CategoryRow>& Categories();
  static const std::string& LabelOf(ChatSettingsCategory category);

  ChatSettingsPage();
  ~ChatSettingsPage() override;

  ChatSettingsCategory SelectedCategory() const { return selected_; }
  // Another category closes the JSON view; the one shown already changes nothing.
  void SetSelectedCategory(ChatSettingsCategory category);
  // Lists the categories whose label holds the query (ignoring case); the selected one always stays.
  void FilterCategories(const std::string& query);
  ChatSettingsMode Mode() const override { return mode_; }
  void SetMode(ChatSettingsMode mode);
  void ApplyMode();
  bool ShowingJson() const override { return showingJson_; }
  // Swaps the Advanced form for the JSON view (or back) and lays the page out.
  void SetShowingJson(bool value) override;
  void MountCategory();
  void Layout() override;
  // The bounds less the grid's paddings, never negative.
  tirsane::gfx::Rect PaddedBounds() const;
  // Drops every handler the host attached to the page's events.
  void ClearHostHandlers();

  // Adds the element to the panel (once) or removes it.
  static void Mount(tirsane::UiElement& panel, const std::shared_ptr<tirsane::UiElement>& element, bool show);
  // The toggles and the check box of the categories whose changes the page raises.
  std::shared_ptr<tirsane::ToggleSwitch> Toggle(std::string text, bool on) override;
  std::shared_ptr<tirsane::ToggleSwitch> ComposerToggle(std::string text, bool on) override;
  std::shared_ptr<tirsane::CheckBox> ComposerCheck(std::string text, bool checked) override;

  ChatAccountsSettings& AccountsCategory() const { return *accounts_; }
  ChatAppearanceSettings& Appearance() const { return *appearance_; }
  ChatDataSyncSettings& DataSync() const { return *dataSync_; }
  ChatAdvancedSettings& Advanced() const { return *advanced_; }
  ChatJsonSettings& Json() const { return *json_; }
  ChatComposerSettings& Composer() const { return *composer_; }
  ChatAgentsToolsSettings& AgentsTools() const { return *agentsTools_; }
  const std::shared_ptr<ChatSkillsSection>& Skills() const { return skills_; }

  // Appearance and composer values the host reads and writes.
  ChatDensity CurrentDensity() const;
  void RefreshAppearance(bool keepPreset);
  std::optional<float> ReadingWidth() const;
  void SetReadingWidth(std::optional<float> width);
  const std::string& SendKey() const;
  void SetSendKey(const std::optional<std::string>& key);
  void SetVisibleSlashCommands(const std::optional<std::vector<std::string>>& names);
  // Agent defaults.
  ChatInteractionMode DefaultMode() const;
  void SetDefaultMode(ChatInteractionMode mode);
  void SetContributedGrants(const std::vector<ChatToolGrant>& grants);
  std::vector<std::string> OfferedGrants() const;
  std::vector<std::string> EnabledGrants() const;
  void SetEnabledGrants(const std::vector<std::string>& names);

  const std::shared_ptr<tirsane::Panel>& CategoryColumn() const { return categoryColumn_; }
  const std::shared_ptr<tirsane::Panel>& ContentPanel() const override { return contentPanel_; }
  const std::shared_ptr<tirsane::SearchBox>& Search() const { return search_; }
  const std::shared_ptr<tirsane::TreeView>& CategoryList() const { return categoryList_; }
  const std::shared_ptr<tirsane::Label>& SettingsCrumb() const { return settingsCrumb_; }
  const std::shared_ptr<tirsane::Label>& CategoryCrumb() const override { return categoryCrumb_; }
  const std::shared_ptr<tirsane::Label>& NewAccountCrumb() const { return newAccountCrumb_; }

 private:
  // Every element any category mounts into the content panel.
  std::vector<std::shared_ptr<tirsane::UiElement>> CategoryBound() const;
  std::vector<std::shared_ptr<tirsane::UiElement>> ElementsOf(ChatSettingsCategory category) const;
  void SelectNodeOf(ChatSettingsCategory category);

  ChatSettingsCategory selected_ = ChatSettingsCategory::Accounts;
  ChatSettingsMode mode_ = ChatSettingsMode::Edit;
  bool showingJson_ = false;

  std::shared_ptr<tirsane::Panel> categoryColumn_;
  std::shared_ptr<tirsane::Panel> contentPanel_;
  // The content column scrolls where a category is taller than the page (the small window).
  std::shared_ptr<tirsane::ScrollView> contentScroll_;
  std::shared_ptr<tirsane::SearchBox> search_;
  std::shared_ptr<tirsane::TreeView> categoryList_;
  std::shared_ptr<tirsane::Label> settingsCrumb_;
  std::shared_ptr<tirsane::Label> categoryCrumb_;
  std::shared_ptr<tirsane::Label> newAccountCrumb_;
  std::unique_ptr<ChatAccountsSettings> accounts_;
  std::unique_ptr<ChatAppearanceSettings> appearance_;
  std::unique_ptr<ChatDataSyncSettings> dataSync_;
  std::unique_ptr<ChatJsonSettings> json_;
  std::unique_ptr<ChatAdvancedSettings> advanced_;
  std::unique_ptr<ChatComposerSettings> composer_;
  std::unique_ptr<ChatAgentsToolsSettings> agentsTools_;
  std::shared_ptr<ChatSkillsSection> skills_;
};

}  // namespace modules::chat
