#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "tirsane/gfx/Color.h"

namespace tirsane {

class UiElement;

// One code-first tab of a TabControl. Held by shared_ptr so that an item made elsewhere (the inspector's
// item factory) can be appended to the control's list as it is.
class TabItem {
 public:
  TabItem() = default;
  TabItem(std::string header, std::shared_ptr<UiElement> content,
          std::optional<std::string> badge = std::nullopt,
          std::optional<gfx::Color> badgeColor = std::nullopt)
      : Header(std::move(header)),
        Content(std::move(content)),
        Badge(std::move(badge)),
        BadgeColor(badgeColor) {}

  std::string Header;
  // Shown while the tab is selected; keeps its state while another tab is.
  std::shared_ptr<UiElement> Content;
  // A pill after the header; none or empty draws nothing.
  std::optional<std::string> Badge;
  // None follows the theme.
  std::optional<gfx::Color> BadgeColor;
};

}  // namespace tirsane
