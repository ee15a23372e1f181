#pragma once

#include <memory>

#include "base/Event.h"
#include "modules/chat/screens/settings/ChatAccountRecords.h"
#include "modules/chat/screens/settings/SettingsCards.h"

namespace tirsane {
class Button;
class Chip;
class Label;
}  // namespace tirsane

namespace modules::chat {

// One account of the Accounts list: glyph, name, detail, the "active" chip on the active account or a
// "Make active" button on every other stored one, and a remove button that the built-in account keeps
// disabled. The account being edited has the accent border.
class AccountCard : public SurfaceCard {
 public:
  static constexpr float Height = 64;

  // `canActivate`: a stored account, not the draft.
  AccountCard(ChatAccountRow row, bool canActivate);

  const ChatAccountRow& Row() const { return row_; }
  bool IsEditing() const { return isEditing_; }
  void SetIsEditing(bool value) { Assign(isEditing_, value); }
  // "active" on the active account, whether it is edited or not; "editing" on another account while it
  // is edited and has no "Make active" (the draft); else nothing.
  void RefreshChip();

  const std::shared_ptr<tirsane::Label>& NameLabel() const { return name_; }
  const std::shared_ptr<tirsane::Label>& DetailLabel() const { return detail_; }
  const std::shared_ptr<tirsane::Chip>& StatusChip() const { return chip_; }
  const std::shared_ptr<tirsane::Button>& RemoveButton() const { return remove_; }
  // Shown on a stored account that is not the active one; null on the others.
  const std::shared_ptr<tirsane::Button>& ActivateButton() const { return activate_; }

  void Layout() override;
  void OnDraw(tirsane::gfx::Canvas& canvas) override;
  void OnPointerDown(const tirsane::PointerEvent& e) override;
  // A card is a Tab stop: Enter or Space opens it in the editor, as a press does.
  bool OnKeyDown(const tirsane::KeyEvent& e) override;
  tirsane::gfx::Color ResolveBorderColor(const tirsane::ColorTokens& colors) const override;

  base::Event<> Clicked;
  base::Event<> RemoveClicked;
  base::Event<> ActivateClicked;

 private:
  ChatAccountRow row_;
  bool isEditing_ = false;
  std::shared_ptr<tirsane::Label> name_;
  std::shared_ptr<tirsane::Label> detail_;
  std::shared_ptr<tirsane::Chip> chip_;
  std::shared_ptr<tirsane::Button> remove_;
  std::shared_ptr<tirsane::Button> activate_;
};

}  // namespace modules::chat
