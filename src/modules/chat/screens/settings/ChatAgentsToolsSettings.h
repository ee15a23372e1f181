#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "modules/chat/contracts/ChatInteractionMode.h"
#include "modules/chat/contracts/ChatToolGrant.h"
#include "modules/chat/screens/CheckTextRow.h"

namespace tirsane {
class Button;
class CheckBox;
class Chip;
class Label;
class TextBlock;
class TextBox;
class ToggleSwitch;
}  // namespace tirsane

namespace modules::chat {

class ChatSettingsHost;
class GrantsCard;

// One tool grant of the default toolset: a check box, the tool's name and its risk tag.
class GrantRow : public CheckTextRow {
 public:
  explicit GrantRow(ChatToolGrant grant);

  const ChatToolGrant& Grant() const { return grant_; }
  // The risk, followed by " · asks first" for a grant that asks before every call.
  std::string Tag() const;
  base::Event<> CheckedChanged;

  void OnDraw(tirsane::gfx::Canvas& canvas) override;

 private:
  ChatToolGrant grant_;
};

// The Agents & tools category of the settings page: the default interaction mode, approvals, run
// limits and the default toolset, which agents may narrow but never widen.
class ChatAgentsToolsSettings {
 public:
  explicit ChatAgentsToolsSettings(ChatSettingsHost& page);
  ~ChatAgentsToolsSettings();

  ChatInteractionMode DefaultMode() const { return mode_; }
  // Raises nothing.
  void SetDefaultMode(ChatInteractionMode mode);
  // Replaces the rows after the built-in ones.
  void SetContributedGrants(const std::vector<ChatToolGrant>& grants);
  std::vector<std::string> OfferedGrants() const;
  std::vector<std::string> EnabledGrants() const;
  // Ticks exactly the named rows; raises nothing.
  void SetEnabledGrants(const std::vector<std::string>& names);
  // The 19 controls in mounting order.
  std::vector<std::shared_ptr<tirsane::UiElement>> Elements() const;
  void Layout(float x, float y, float contentWidth);

  const std::vector<std::shared_ptr<tirsane::Button>>& ModeChips() const { return modeChips_; }
  const std::shared_ptr<tirsane::ToggleSwitch>& AutoApproveReadOnly() const { return autoApprove_; }
  const std::shared_ptr<tirsane::ToggleSwitch>& RememberApprovals() const { return remember_; }
  const std::shared_ptr<tirsane::ToggleSwitch>& Narration() const { return narration_; }
  const std::shared_ptr<tirsane::Chip>& NarrationChip() const { return narrationChip_; }
  const std::shared_ptr<tirsane::TextBox>& MaxToolCalls() const { return maxToolCalls_; }
  const std::shared_ptr<tirsane::TextBox>& ToolTimeout() const { return toolTimeout_; }
  const std::vector<std::shared_ptr<GrantRow>>& Rows() const { return rows_; }
  const std::shared_ptr<GrantsCard>& Card() const { return card_; }

 private:
  std::shared_ptr<GrantRow> AddRow(const ChatToolGrant& grant);
  void ChooseMode(ChatInteractionMode mode);

  ChatSettingsHost& page_;
  ChatInteractionMode mode_ = ChatInteractionMode::Manual;
  std::size_t builtInRows_ = 0;
  std::shared_ptr<tirsane::Label> modeLabel_;
  std::vector<std::shared_ptr<tirsane::Button>> modeChips_;
  std::shared_ptr<tirsane::TextBlock> modeCaption_;
  std::shared_ptr<tirsane::Label> approvalsLabel_;
  std::shared_ptr<tirsane::ToggleSwitch> autoApprove_;
  std::shared_ptr<tirsane::ToggleSwitch> remember_;
  std::shared_ptr<tirsane::ToggleSwitch> narration_;
  std::shared_ptr<tirsane::Chip> narrationChip_;
  std::shared_ptr<tirsane::TextBlock> narrationCaption_;
  std::shared_ptr<tirsane::Label> limitsLabel_;
  std::shared_ptr<tirsane::Label> maxToolCallsLabel_;
  std::shared_ptr<tirsane::Label> toolTimeoutLabel_;
  std::shared_ptr<tirsane::TextBox> maxToolCalls_;
  std::shared_ptr<tirsane::TextBox> toolTimeout_;
  std::shared_ptr<tirsane::Label> grantsLabel_;
  std::shared_ptr<GrantsCard> card_;
  std::vector<std::shared_ptr<GrantRow>> rows_;
  std::shared_ptr<tirsane::TextBlock> grantsCaption_;
};

}  // namespace modules::chat
