#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "host/settings/SettingDefinition.h"
#include "host/settings/SettingValue.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class TextBlock;
}  // namespace tirsane

namespace host {

class SettingsStore;

// One setting on the settings page: its description, the layer its value comes from, Reset, and a
// generic editor chosen by its kind. Every edit writes the User layer.
class SettingRow : public tirsane::Panel {
 public:
  using EditorFunction =
      std::function<std::shared_ptr<tirsane::UiElement>(const std::shared_ptr<const SettingDefinition>&)>;
  // The least height of a row; a long description makes it taller.
  static constexpr float RowHeight = 72;
  // The height a refusal's sentence adds under the editor.
  static constexpr float RefusalLine = 18;

  SettingRow(std::shared_ptr<const SettingDefinition> definition, std::shared_ptr<SettingsStore> store,
             std::function<void()> onEdited, std::function<void(const std::string&)> onAction,
             const EditorFunction& editorFor);
  // A box still focused when the row goes must not reach back into it.
  ~SettingRow() override;

  const SettingDefinition& Definition() const { return *definition_; }
  const std::shared_ptr<tirsane::UiElement>& Control() const { return control_; }
  const std::shared_ptr<tirsane::TextBlock>& StateText() const { return state_; }
  const std::shared_ptr<tirsane::Button>& ResetButton() const { return reset_; }
  // Why the owner refused the value last edited here; empty while nothing is refused.
  const std::shared_ptr<tirsane::TextBlock>& RefusalText() const { return refusal_; }
  // Shown under the editor until the row's next edit or reset; the refresh that puts the stored value
  // back keeps it.
  void ShowRefusal(std::string sentence);
  // The state text, Reset and the control brought back to the store.
  void RefreshState();
  // From now on the value can be read here, not changed: the control is disabled and Reset goes.
  void Lock();
  bool Locked() const { return locked_; }
  void Layout() override;

 private:
  std::shared_ptr<tirsane::UiElement> MakeControl(const EditorFunction& editorFor);
  void Store(std::optional<SettingValue> value);
  bool HasValueState() const;
  std::int32_t OptionIndex() const;

  std::shared_ptr<const SettingDefinition> definition_;
  std::shared_ptr<SettingsStore> store_;
  std::function<void()> onEdited_;
  std::function<void(const std::string&)> onAction_;
  std::shared_ptr<tirsane::TextBlock> description_;
  std::shared_ptr<tirsane::TextBlock> state_;
  std::shared_ptr<tirsane::Button> reset_;
  std::shared_ptr<tirsane::UiElement> control_;
  std::shared_ptr<tirsane::TextBlock> refusal_;
  // The "no editor supplied" text standing in for a contributor's editor, when it does.
  std::shared_ptr<tirsane::TextBlock> noEditor_;
  std::vector<base::EventSubscription> subscriptions_;
  bool locked_ = false;
  bool refreshing_ = false;
};

}  // namespace host
