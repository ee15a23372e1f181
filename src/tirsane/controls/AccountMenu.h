#pragma once

#include <array>
#include <memory>

#include "tirsane/controls/Avatar.h"
#include "tirsane/controls/Badge.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/MenuRow.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

class AppBar;

// What the account flyout shows: the user's avatar, name, e-mail and role, then "Company profile"
// and "Sign out".
class AccountMenu final : public UiElement {
 public:
  static constexpr float Width = 256;
  static constexpr float Height = 134;

  explicit AccountMenu(AppBar& owner);

  const std::shared_ptr<tirsane::Avatar>& Avatar() const { return avatar_; }
  const std::shared_ptr<Label>& NameLabel() const { return nameLabel_; }
  const std::shared_ptr<Label>& EmailLabel() const { return emailLabel_; }
  const std::shared_ptr<Badge>& RoleBadge() const { return roleBadge_; }
  const std::shared_ptr<MenuRow>& CompanyProfile() const { return companyProfile_; }
  const std::shared_ptr<MenuRow>& SignOut() const { return signOut_; }
  std::array<std::shared_ptr<MenuRow>, 2> Rows() const { return {companyProfile_, signOut_}; }

  // Copies the user's name, e-mail and role from the bar.
  void Sync();

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  AppBar& owner_;
  std::shared_ptr<tirsane::Avatar> avatar_;
  std::shared_ptr<Label> nameLabel_;
  std::shared_ptr<Label> emailLabel_;
  std::shared_ptr<Badge> roleBadge_;
  std::shared_ptr<MenuRow> companyProfile_;
  std::shared_ptr<MenuRow> signOut_;
};

}  // namespace tirsane
