#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "tirsane/gfx/Color.h"

namespace tirsane {

// The theme's colours. A default-constructed set is the dark one.
struct ColorTokens {
  gfx::Color AppBackground = 0xFF1E1F22;
  gfx::Color Surface = 0xFF2B2D31;
  gfx::Color SurfaceHover = 0xFF3A3D42;
  gfx::Color SurfacePressed = 0xFF45484F;
  gfx::Color ControlDisabled = 0xFF25262A;
  gfx::Color Border = 0xFF43464C;
  gfx::Color BorderDisabled = 0xFF33353A;
  gfx::Color Text = 0xFFFFFFFF;
  gfx::Color TextMuted = 0xFFB8BCC2;
  gfx::Color TextDisabled = 0xFF686C74;
  gfx::Color TextOnAccent = 0xFFFFFFFF;
  gfx::Color Accent = 0xFF3574F0;
  gfx::Color AccentText = 0xFF7BA5F5;
  gfx::Color AccentHover = 0xFF4A82F2;
  gfx::Color AccentPressed = 0xFF2B62D4;
  gfx::Color AccentDisabled = 0xFF2E3D63;
  gfx::Color TrackBackground = 0xFF43464C;
  gfx::Color ThumbFill = 0xFFFFFFFF;
  gfx::Color Selection = 0x603574F0;
  gfx::Color Backdrop = 0x88000000;
  gfx::Color StatusPass = 0xFF499C54;
  gfx::Color StatusPassText = 0xFF7FBE89;
  gfx::Color StatusWarnText = 0xFFE0A800;
  gfx::Color StatusFail = 0xFFDB5C5C;
  gfx::Color StatusNew = 0xFFD9A343;
  gfx::Color StatusMismatch = 0xFF9A7BD4;

  static ColorTokens Dark() { return {}; }
  static ColorTokens Light();

  using Member = std::pair<std::string_view, gfx::Color ColorTokens::*>;
  // Every colour member with its name, in declaration order.
  static std::span<const Member> Members();
  // The member named `name`, exact case ("Accent", not "accent"); none for any other text.
  std::optional<gfx::Color> Find(std::string_view name) const;

  bool operator==(const ColorTokens&) const = default;
};

}  // namespace tirsane
