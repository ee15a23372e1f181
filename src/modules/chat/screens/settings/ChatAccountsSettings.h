#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/chat/screens/settings/ChatAccountRecords.h"

namespace tirsane {
class Button;
class CheckBox;
class ComboBox;
class Label;
class Panel;
class PasswordBox;
class ScrollView;
class Separator;
class TextBlock;
class TextBox;
class ToggleSwitch;
class UiElement;
class WindowedStack;
}  // namespace tirsane

namespace modules::chat {

class AccountCard;
class ChatSettingsHost;
class ProviderTile;
class SurfaceCard;

// The Accounts category of the settings page: the account cards with "Add account" on the left, the
// editor card of one account on the right. Edit mode shows a provider drop-down; create mode shows the
// provider tiles, "Make this the active account", Cancel and Create. A view: it stores nothing.
class ChatAccountsSettings {
 public:
  explicit ChatAccountsSettings(ChatSettingsHost& page);
  ~ChatAccountsSettings();

  // One card per row, in order, built only around the list's view; the selection is applied to each.
  void SetAccounts(std::vector<ChatAccountRow> rows);
  // One tile and one drop-down entry per preset, in order.
  void SetProviderPresets(const std::vector<ChatProviderPreset>& presets);
  const std::optional<std::string>& SelectedProviderId() const { return selectedProviderId_; }
  // Raises ProviderPicked when the id is present and differs from the previous one.
  void SetSelectedProviderId(const std::optional<std::string>& id);
  const std::optional<std::string>& SelectedAccountId() const { return selectedAccountId_; }
  void SetSelectedAccountId(std::optional<std::string> id) { selectedAccountId_ = std::move(id); }
  void ApplySelection();
  void ApplyProviderSelection();
  void ApplyMode(bool creating);
  bool TestPassed() const { return testPassed_; }
  void SetTestPassed(bool value) { testPassed_ = value; }

  // The rows of a grid of n tiles: at most four a row, as even as they go.
  static int TilesPerRow(std::size_t tiles);
  float TileRowsHeight() const;
  // The card's height at `width`: padding, title and the fields as laid out at that width.
  float EditorHeight(float width);

  std::vector<std::shared_ptr<tirsane::UiElement>> Elements() const;
  void Layout(float x, float y, float width, float paddedBottom);
  // Places the editor's fields from (left, top) to `right`; returns the height they take.
  float LayoutEditorFields(float left, float top, float right);

  // Below this section width the list goes above the editor; below this field width a row's two boxes
  // stack.
  static constexpr float StackedBelow = 720;
  static constexpr float StackFieldsBelow = 300;

  const std::shared_ptr<tirsane::Label>& EditorTitle() const { return editorTitle_; }
  const std::shared_ptr<tirsane::ComboBox>& ProviderPicker() const { return providerPicker_; }
  const std::shared_ptr<tirsane::TextBox>& AccountNameBox() const { return nameBox_; }
  const std::shared_ptr<tirsane::TextBox>& BaseUrlBox() const { return baseUrlBox_; }
  const std::shared_ptr<tirsane::PasswordBox>& ApiKeyBox() const { return apiKeyBox_; }
  const std::shared_ptr<tirsane::Label>& TestResultLine() const { return testResult_; }
  // Under the Base URL box: why the address typed cannot be used; empty when it can.
  const std::shared_ptr<tirsane::TextBlock>& AddressRefusalLine() const { return addressRefusal_; }
  const std::shared_ptr<tirsane::CheckBox>& AgentModeCheck() const { return checks_[0]; }
  const std::shared_ptr<tirsane::CheckBox>& ToolsCheck() const { return checks_[1]; }
  const std::shared_ptr<tirsane::CheckBox>& InlineImagesCheck() const { return checks_[2]; }
  const std::shared_ptr<tirsane::CheckBox>& ImageAttachCheck() const { return checks_[3]; }
  const std::shared_ptr<tirsane::ComboBox>& DefaultModelPicker() const { return modelPicker_; }
  const std::shared_ptr<tirsane::TextBox>& SystemPromptBox() const { return systemPromptBox_; }
  const std::shared_ptr<tirsane::ToggleSwitch>& MakeActiveToggle() const { return makeActive_; }
  const std::shared_ptr<tirsane::Button>& AddAccountButton() const { return addAccount_; }
  const std::shared_ptr<tirsane::Button>& TestConnectionButton() const { return testConnection_; }
  const std::shared_ptr<tirsane::Button>& CancelButton() const { return cancel_; }
  const std::shared_ptr<tirsane::Button>& SaveButton() const { return save_; }
  const std::shared_ptr<tirsane::TextBlock>& ListCaption() const { return listCaption_; }
  const std::shared_ptr<tirsane::Label>& KeyLabel() const { return keyLabel_; }
  const std::shared_ptr<SurfaceCard>& EditorCard() const { return editorCard_; }
  const std::vector<std::shared_ptr<ProviderTile>>& Tiles() const { return tiles_; }
  // The list of cards, which builds only those near its view.
  const std::shared_ptr<tirsane::WindowedStack>& CardList() const { return list_; }
  std::size_t CardCount() const { return rows_.size(); }
  // The card of row `index`, built around it first when it lies outside the built ones; null past the end.
  std::shared_ptr<AccountCard> Card(std::size_t index) const;
  // The cards built now, in order.
  std::vector<std::shared_ptr<AccountCard>> BuiltCards() const;

 private:
  bool Creating() const;
  std::shared_ptr<tirsane::UiElement> BuildCard(std::size_t index,
                                                std::shared_ptr<tirsane::UiElement> previous);
  void Dress(AccountCard& card) const;
  void BuildEditorRows(bool creating);
  struct FieldPair {
    tirsane::UiElement& LeftLabel;
    tirsane::UiElement& Left;
    tirsane::UiElement& RightLabel;
    tirsane::UiElement& Right;
  };
  static constexpr float EditorPadding = 18;
  static constexpr float EditorHostTop = 34;
  // The row of Cancel and Create (or Save) under the editor: a gap, then the buttons.
  static constexpr float ButtonsStrip = 46;
  // Two labelled boxes side by side, or one above the other when narrow; returns the next row's top.
  static float LayoutPair(const FieldPair& pair, float left, float top, float right);
  // A labelled box with a button beside it, or below it when narrow; returns the next row's top.
  float LayoutAddressRefusal(float a, float y, float width);
  static float LayoutBoxAndButton(tirsane::UiElement& label, tirsane::UiElement& box,
                                  tirsane::UiElement& button, float left, float top, float right);
  // The bottom of the capability rows flowed from (left, top) up to `right`.
  float LayoutCapabilities(float left, float top, float right);

  ChatSettingsHost& page_;
  std::optional<std::string> selectedProviderId_;
  std::optional<std::string> selectedAccountId_;
  bool testPassed_ = false;

  std::shared_ptr<tirsane::Label> heading_;
  std::shared_ptr<tirsane::Button> addAccount_;
  std::shared_ptr<tirsane::WindowedStack> list_;
  std::shared_ptr<tirsane::ScrollView> listScroll_;
  std::shared_ptr<tirsane::TextBlock> listCaption_;
  std::shared_ptr<SurfaceCard> editorCard_;
  std::shared_ptr<tirsane::ScrollView> editorScroll_;
  std::shared_ptr<tirsane::Label> editorTitle_;
  std::shared_ptr<tirsane::Panel> editorHost_;
  std::shared_ptr<tirsane::Label> providerLabel_;
  std::shared_ptr<tirsane::ComboBox> providerPicker_;
  std::shared_ptr<tirsane::TextBlock> providerHint_;
  std::shared_ptr<tirsane::Label> nameLabel_;
  std::shared_ptr<tirsane::TextBox> nameBox_;
  std::shared_ptr<tirsane::Label> urlLabel_;
  std::shared_ptr<tirsane::TextBox> baseUrlBox_;
  std::shared_ptr<tirsane::Button> testConnection_;
  std::shared_ptr<tirsane::Label> keyLabel_;
  std::shared_ptr<tirsane::PasswordBox> apiKeyBox_;
  std::shared_ptr<tirsane::Label> testResult_;
  std::shared_ptr<tirsane::TextBlock> addressRefusal_;
  std::shared_ptr<tirsane::CheckBox> checks_[4];
  std::shared_ptr<tirsane::Separator> rule_;
  std::shared_ptr<tirsane::Label> modelLabel_;
  std::shared_ptr<tirsane::ComboBox> modelPicker_;
  std::shared_ptr<tirsane::Label> promptLabel_;
  std::shared_ptr<tirsane::TextBox> systemPromptBox_;
  std::shared_ptr<tirsane::ToggleSwitch> makeActive_;
  std::shared_ptr<tirsane::TextBlock> keysCaption_;
  std::shared_ptr<tirsane::Button> cancel_;
  std::shared_ptr<tirsane::Button> save_;
  std::vector<std::shared_ptr<ProviderTile>> tiles_;
  std::vector<ChatAccountRow> rows_;
};

}  // namespace modules::chat
