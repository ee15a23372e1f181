#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/icons/IconGlyph.h"

namespace tirsane {

// One entry of a menu: drop-down and split buttons, menu bars, command-bar overflow, status badges and
// context menus all show lists of these.
class MenuItem final {
 public:
  MenuItem() = default;
  explicit MenuItem(std::string text) : Text(std::move(text)) {}
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  // Reported for the entry when it stands for a command.
  std::string Id;
  std::string Text;
  // Shown right-aligned in the row ("F2", "Ctrl+D").
  std::optional<std::string> ShortcutText;
  // A non-empty value only.
  std::optional<std::string> Tooltip;
  // An entry with sub-items opens a sub-menu instead of being chosen.
  std::vector<std::shared_ptr<MenuItem>> Items;
  // Raised when the entry is chosen.
  base::Event<> Clicked;
  IconGlyph Glyph = IconGlyph::None;
  // A disabled entry cannot be chosen or open its sub-menu.
  bool IsEnabled = true;
  bool IsSeparator = false;
  bool IsCheckable = false;
  bool IsChecked = false;
  std::optional<gfx::Color> GlyphColor;
  // The label's colour while enabled.
  std::optional<gfx::Color> TextColor;

  static std::shared_ptr<MenuItem> Separator() {
    auto item = std::make_shared<MenuItem>();
    item->IsSeparator = true;
    return item;
  }
};

using MenuItemList = std::vector<std::shared_ptr<MenuItem>>;

// The entries of a menu over a list a user stores, made only for the rows the menu builds and the
// entries its keys reach, so that opening it costs what it shows. Every entry takes one row's height.
struct MenuItemSource {
  std::size_t Count = 0;
  // The entry at an index below Count; null shows as a blank entry that cannot be chosen.
  std::function<std::shared_ptr<MenuItem>(std::size_t index)> ItemAt;
  // The label typing looks for, without making the entry; the made entry's Text when not given.
  std::function<std::string(std::size_t index)> TextAt;
};

namespace detail {
// Hands the scene the menu popup it opens for context menus. Referenced from here so that every
// program that builds menu items links the menus in and registers them before main.
bool RegisterContextMenus();
inline const bool kContextMenusRegistered = RegisterContextMenus();
}  // namespace detail

}  // namespace tirsane
