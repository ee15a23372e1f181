#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "markup/shell/ShellSection.h"

namespace markup {

struct ShellHeader {
  std::string Title;
  std::vector<std::string> Badges;
  std::vector<ShellAction> Actions;
};

struct ShellRail {
  using Context = std::pair<std::string, std::vector<ShellSection>>;

  std::vector<ShellAction> Lead;
  std::vector<ShellSection> Sections;
  std::vector<ShellSection> Bottom;
  // Named alternative lists of entries in the order the text gives them; names compare exactly.
  std::vector<Context> Contexts;
};

struct ShellBody {
  std::optional<ShellTarget> Default;
};

struct ShellFooter {
  std::vector<std::string> Items;
};

// The frame of one business module as data: title, header badges and actions, the rail, the default
// destination and the footer texts. App is the title when the header gives none.
struct ShellDocument {
  // Carried and written; nothing reads it.
  std::int32_t Version = 1;
  std::string App;
  ShellHeader Header;
  ShellRail Rail;
  ShellBody Body;
  ShellFooter Footer;
};

}  // namespace markup
