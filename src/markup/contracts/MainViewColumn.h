#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tirsane/layout/GridLength.h"

namespace markup {

// One list column of a main view and how it drops as the list narrows.
struct MainViewColumn {
  std::string Key;
  std::string Label;
  std::string Width;  // as written
  tirsane::GridLength Track;
  float Floor = 0;  // the width below which the column does not shrink
  bool Keep = false;
  std::optional<std::int32_t> From;  // the list width from which a droppable column shows
  bool Right = false;
  bool Mono = false;
  std::optional<std::string> Dot;

  // A kept column always shows; another from its From (or from 0 without one).
  bool ShowsAt(float listWidth) const { return Keep || listWidth >= static_cast<float>(From.value_or(0)); }

  bool operator==(const MainViewColumn&) const = default;
  std::string ToString() const;
};

}  // namespace markup
