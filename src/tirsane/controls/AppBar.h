#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/controls/AccountButton.h"
#include "tirsane/controls/AccountMenu.h"
#include "tirsane/controls/AppEnvironment.h"
#include "tirsane/controls/Badge.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Flyout.h"
#include "tirsane/controls/Label.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/scene/IReadAfterSiblings.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

class ThemeData;

// The application's top bar: the install's name, the environment picker with a badge for test
// environments, a theme toggle and the signed-in user's account button with its menu. It owns the
// application theme: a staging or development environment recolours the accent of the whole toolkit.
class AppBar final : public UiElement, public IReadAfterSiblings {
 public:
  AppBar();

  const std::shared_ptr<Label>& InstallLabel() const { return installLabel_; }
  const std::shared_ptr<ComboBox>& EnvironmentPicker() const { return environmentPicker_; }
  const std::shared_ptr<Badge>& EnvironmentBadge() const { return environmentBadge_; }
  const std::shared_ptr<Button>& ThemeButton() const { return themeButton_; }
  const std::shared_ptr<AccountButton>& Account() const { return account_; }
  const std::shared_ptr<AccountMenu>& Menu() const { return menu_; }
  bool IsMenuOpen() const { return flyout_.IsOpen(); }

  const std::string& InstallName() const { return installLabel_->Text(); }
  void SetInstallName(const std::string& value) {
    CheckDrawThread();
    installLabel_->SetText(value);
  }
  const std::string& UserName() const { return account_->UserName(); }
  void SetUserName(const std::string& value) {
    CheckDrawThread();
    account_->SetUserName(value);
  }
  // A status shown where the name goes ("Not signed in"), with no initials.
  void SetUserStatus(const std::string& value) {
    CheckDrawThread();
    account_->SetUserStatus(value);
  }
  const std::string& UserEmail() const { return userEmail_; }
  void SetUserEmail(std::string value) { Assign(userEmail_, std::move(value)); }
  const std::string& UserRole() const { return userRole_; }
  void SetUserRole(std::string value) { Assign(userRole_, std::move(value)); }
  const std::vector<AppEnvironment>& Environments() const { return environments_; }
  const std::optional<AppEnvironment>& Environment() const { return environment_; }
  bool IsLight() const { return isLight_; }
  // Takes effect with the next ApplyTheme.
  void SetIsLight(bool value) { Assign(isLight_, value); }

  // The light flag changed: by the toggle, or by a theme switched elsewhere (a settings page), which the
  // toggle follows.
  base::Event<bool> ThemeChanged;
  base::Event<> CompanyProfileRequested;
  base::Event<> SignOutRequested;
  // Only from the picker, never from ShowEnvironments or ShowEnvironment.
  base::Event<AppEnvironment> EnvironmentChanged;

  // Replaces the list and shows `current`, or the first environment without one.
  void ShowEnvironments(std::vector<AppEnvironment> environments, const std::optional<std::string>& current);
  // The first environment of that name, else the first of the list; then badge and theme follow.
  void ShowEnvironment(const std::optional<std::string>& name);
  void ApplyTheme();
  void SyncIndicator();
  void ToggleTheme();
  void OpenAccountMenu();
  void RaiseCompanyProfile();
  void RaiseSignOut();

  static std::shared_ptr<ThemeData> ThemeFor(bool isLight, EnvironmentKind kind);
  static std::string BadgeText(EnvironmentKind kind);
  // None for production; a null theme is refused.
  static std::optional<gfx::Color> EnvironmentColor(EnvironmentKind kind, const ThemeData* theme);

  // Takes a theme switched elsewhere here, on the thread that draws the bar, not on the switching one.
  void Update(float elapsedSeconds) override;
  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  EnvironmentKind CurrentKind() const {
    return environment_ ? environment_->Kind : EnvironmentKind::Production;
  }
  void ShowEnvironmentAt(int index);
  void OnPickerSelection(int index);
  float ArrangeRight();

  std::shared_ptr<Label> installLabel_;
  std::shared_ptr<ComboBox> environmentPicker_;
  std::shared_ptr<Badge> environmentBadge_;
  std::shared_ptr<Button> themeButton_;
  std::shared_ptr<AccountButton> account_;
  std::shared_ptr<AccountMenu> menu_;
  std::string userEmail_;
  std::string userRole_;
  std::vector<AppEnvironment> environments_;
  std::optional<AppEnvironment> environment_;
  bool isLight_ = false;
  // The theme the bar last looked at: a new one is a switch to follow.
  std::shared_ptr<ThemeData> themeSeen_;
  Flyout flyout_;
  bool synchronising_ = false;
};

}  // namespace tirsane
