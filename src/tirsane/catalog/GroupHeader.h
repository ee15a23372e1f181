#pragma once

#include <optional>
#include <string>
#include <utility>

#include "tirsane/gfx/Color.h"
#include "tirsane/icons/IconGlyph.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// The title of one group of a property grid: the declaring type's name, with an optional glyph and
// colour. Not hit-testable.
class GroupHeader : public UiElement {
 public:
  static constexpr float kHeight = 26;

  GroupHeader(std::string title, std::optional<std::pair<IconGlyph, gfx::Color>> style);

  const std::string& Title() const { return title_; }
  const std::optional<std::pair<IconGlyph, gfx::Color>>& Style() const { return style_; }

  void OnDraw(gfx::Canvas& canvas) override;

 private:
  std::string title_;
  std::optional<std::pair<IconGlyph, gfx::Color>> style_;
};

}  // namespace tirsane
