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

// One account of the Accounts list: glyph, name, detail, a chip ("editing" or "active") and a remove
// button that the built-in account keeps disabled.
class AccountCard : public SurfaceCard {
 public:
  static constexpr float Height = 64;

  explicit AccountCard(ChatAccountRow row);

  const ChatAccountRow& Row() const { return row_; }
  bool IsEditing() const { return isEditing_; }
  void SetIsEditing(bool value) { isEditing_ = value; }
  // "editing" while edited, else "active" for the active account, else nothing.
  void RefreshChip();

  const std::shared_ptr<tirsane::Label>& NameLabel() const { return name_; }
  const std::shared_ptr<tirsane::Label>& DetailLabel() const { return detail_; }
  const std::shared_ptr<tirsane::Chip>& StatusChip() const { return chip_; }
  const std::shared_ptr<tirsane::Button>& RemoveButton() const { return remove_; }

  void Layout() override;
  void OnDraw(tirsane::gfx::Canvas& canvas) override;
  void OnPointerDown(const tirsane::PointerEvent& e) override;
  tirsane::gfx::Color ResolveBorderColor(const tirsane::ColorTokens& colors) const override;

  base::Event<> Clicked;
  base::Event<> RemoveClicked;

 private:
  ChatAccountRow row_;
  bool isEditing_ = false;
  std::shared_ptr<tirsane::Label> name_;
  std::shared_ptr<tirsane::Label> detail_;
  std::shared_ptr<tirsane::Chip> chip_;
  std::shared_ptr<tirsane::Button> remove_;
};

}  // namespace modules::chat
