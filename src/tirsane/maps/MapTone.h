#pragma once

#include <cstdint>

namespace tirsane::maps {

// A colour named relative to the theme, resolved when the map draws, so a theme switch recolours the map
// without rebuilding it. Every tone but None and Water is the theme colour of the same name.
enum class MapTone : std::int32_t {
  None,
  AppBackground,
  Water,
  Surface,
  Border,
  Text,
  TextMuted,
  TextDisabled,
  Accent,
  AccentText,
  Selection,
  StatusPass,
  StatusPassText,
  StatusWarnText,
  StatusFail,
  StatusNew,
  StatusMismatch,
};

}  // namespace tirsane::maps
