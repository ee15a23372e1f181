#pragma once

#include <optional>
#include <string>

#include "tirsane/gfx/Color.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

// One tab of a tab control built from markup. Its content persists while another tab is selected;
// meanwhile it draws nothing and is never hit or focused.
class TabPage : public Panel {
 public:
  const std::string& Header() const { return header_; }
  void SetHeader(std::string value) { Assign(header_, std::move(value)); }
  // A pill after the header text; empty draws nothing.
  const std::optional<std::string>& Badge() const { return badge_; }
  void SetBadge(std::optional<std::string> value) { Assign(badge_, std::move(value)); }
  // None follows Accent on the selected tab and TextMuted otherwise.
  const std::optional<gfx::Color>& BadgeColor() const { return badgeColor_; }
  void SetBadgeColor(std::optional<gfx::Color> value) { Assign(badgeColor_, value); }
  // Set by the owning tab control.
  bool IsActivePage() const { return isActivePage_; }
  void SetIsActivePage(bool value) { Assign(isActivePage_, value); }

  void Draw(gfx::Canvas& canvas) override;
  UiElement* FindElementAt(gfx::Point point) override;
  UiElement* FindFocusableAt(gfx::Point point) override;

 private:
  std::string header_;
  std::optional<std::string> badge_;
  std::optional<gfx::Color> badgeColor_;
  bool isActivePage_ = false;
};

}  // namespace tirsane
