#pragma once

#include <optional>
#include <string>

#include "base/Event.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/icons/IconGlyph.h"

namespace tirsane {

// One command of a command bar: a button while it fits, an overflow-menu entry when it does not.
class CommandBarItem final {
 public:
  CommandBarItem() = default;
  CommandBarItem(std::string id, std::string text, IconGlyph glyph = IconGlyph::None)
      : Id(std::move(id)), Text(std::move(text)), Glyph(glyph) {}
  CommandBarItem(const CommandBarItem&) = delete;
  CommandBarItem& operator=(const CommandBarItem&) = delete;

  std::string Id;
  // Empty makes an icon-only button.
  std::string Text;
  // A non-empty value only.
  std::string Tooltip;
  base::Event<> Clicked;
  IconGlyph Glyph = IconGlyph::None;
  bool IsEnabled = true;
  // The glyph's colour while enabled; none uses Text.
  std::optional<gfx::Color> GlyphColor;

  // Id when set, else Text: what ItemInvoked reports.
  const std::string& Key() const { return Id.empty() ? Text : Id; }
};

}  // namespace tirsane
