#pragma once

#include <optional>
#include <string>

#include "tirsane/icons/IconGlyph.h"

namespace markup {

// One verb of the blade: the name raised when invoked, its caption, whether it can run and, when it
// cannot, the sentence that says why (its tooltip and the blade's rule note).
struct BladeAction {
  std::string Name;
  std::string Label;
  bool Enabled = true;
  std::optional<std::string> Rule;
  tirsane::IconGlyph Glyph = tirsane::IconGlyph::None;

  bool operator==(const BladeAction&) const = default;
  std::string ToString() const;
};

}  // namespace markup
