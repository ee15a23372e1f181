#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Event.h"
#include "modules/chat/screens/ChatAgentsPage.h"
#include "modules/chat/screens/settings/SettingsCards.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class CheckBox;
class Icon;
}  // namespace tirsane

namespace modules::chat {

// The agents pages' bordered box on the disabled-control fill; its owner places its children.
class BorderedSurface : public ContentCard {
 public:
  BorderedSurface();
};

class ChatAgentsPage::ScopeChip : public tirsane::UiElement {
 public:
  ScopeChip(std::string text, bool filled, bool square);
  const std::string& Text() const { return text_; }
  bool Filled() const { return filled_; }
  float MeasuredWidth() const;
  base::Event<> Clicked;
  void OnDraw(tirsane::gfx::Canvas& canvas) override;
  void OnClick() override;

 private:
  std::string text_;
  bool filled_;
  bool square_;
};

class ChatAgentsPage::AgentCard : public tirsane::Panel {
 public:
  AgentCard(ChatAgentRow row, bool selected);
  const ChatAgentRow& Row() const { return row_; }
  bool Selected() const { return selected_; }
  // The same card for the new selection: it keeps its place in the list and the keyboard's focus.
  void SetSelected(bool selected);
  float CardHeight() const { return HeightOf(row_); }
  static float HeightOf(const ChatAgentRow& row) {
    return row.Summary.empty() && row.Note.empty() ? 54.0f : 72.0f;
  }
  const std::shared_ptr<ScopeChip>& OffChip() const { return off_; }
  const std::shared_ptr<tirsane::Button>& OverflowButton() const { return overflow_; }
  // The card's menu, with the titles it shows; opens only on a scene.
  void ShowOverflow();
  static std::vector<std::pair<std::string, ChatAgentAction>> OverflowItems(const ChatAgentRow& row);

  base::Event<> Clicked;
  base::Event<ChatAgentAction> ActionRequested;

  tirsane::gfx::Color ResolveBackground(const tirsane::ColorTokens& colors) const override;
  void Layout() override;
  void OnDraw(tirsane::gfx::Canvas& canvas) override;
  void OnPointerDown(const tirsane::PointerEvent& e) override;
  void OnDescendantPointerDown(const tirsane::PointerEvent& e) override;
  // Enter or Space selects the card, as a click does.
  bool OnKeyDown(const tirsane::KeyEvent& e) override;

 private:
  ChatAgentRow row_;
  bool selected_;
  std::shared_ptr<tirsane::Icon> icon_;
  std::shared_ptr<tirsane::Label> name_;
  std::shared_ptr<ScopeChip> off_;
  std::shared_ptr<ScopeChip> scope_;
  // One line: a summary wider than the card is cut with an ellipsis rather than wrapped onto the meta. A
  // note takes its place, whole in the card's tooltip.
  std::shared_ptr<tirsane::Label> summary_;
  std::shared_ptr<tirsane::Label> meta_;
  std::shared_ptr<tirsane::Button> overflow_;
};

class ChatAgentsPage::ProjectTickRow : public tirsane::Panel {
 public:
  explicit ProjectTickRow(const ChatAgentProjectTick& tick);
  const std::shared_ptr<tirsane::CheckBox>& Check() const { return check_; }
  base::Event<bool> CheckedChanged;
  void Layout() override;

 private:
  std::shared_ptr<tirsane::CheckBox> check_;
  std::shared_ptr<tirsane::Label> count_;
};

}  // namespace modules::chat
