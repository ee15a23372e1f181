/*
 * Supplies the light palette and a lookup of colours by name. Members pairs each name with a
 * pointer to its field, and Find walks that table and reads the field from the set it was called
 * on. A colour added to the struct needs a row in the table, or Find will not know it.
 */
#include "tirsane/theme/ColorTokens.h"

namespace tirsane {

ColorTokens ColorTokens::Light() {
  // Starts out as the dark set, so a colour not assigned below would keep its dark value in the
  // light theme.
  ColorTokens c;
  c.AppBackground = 0xFFF5F5F7;
  c.Surface = 0xFFFFFFFF;
  c.SurfaceHover = 0xFFF2F2F4;
  c.SurfacePressed = 0xFFE9E9EC;
  c.ControlDisabled = 0xFFF0F0F2;
  c.Border = 0xFFD9D9DE;
  c.BorderDisabled = 0xFFE8E8EB;
  c.Text = 0xFF1A1C1F;
  c.TextMuted = 0xFF60646C;
  c.TextDisabled = 0xFFA9ACB2;
  c.TextOnAccent = 0xFFFFFFFF;
  c.Accent = 0xFF2F66E0;
  c.AccentText = 0xFF2F66E0;
  c.AccentHover = 0xFF2A5BC9;
  c.AccentPressed = 0xFF2450B0;
  c.AccentDisabled = 0xFFB9CDF5;
  c.TrackBackground = 0xFFC8C9D0;
  c.ThumbFill = 0xFFFFFFFF;
  // The accent at alpha 0x55, that is 85 of 255 or one third, so what lies beneath shows through.
  c.Selection = 0x552F66E0;
  c.Backdrop = 0x55000000;
  c.StatusPass = 0xFF2F8A3B;
  c.StatusPassText = 0xFF2F8A3B;
  c.StatusWarnText = 0xFFA06800;
  c.StatusFail = 0xFFC43D3D;
  c.StatusNew = 0xFFB0791F;
  c.StatusMismatch = 0xFF7A5CC0;
  return c;
}

std::span<const ColorTokens::Member> ColorTokens::Members() {
  // Static, because the returned span only points at the array.
  static constexpr Member kMembers[] = {
      {"AppBackground", &ColorTokens::AppBackground},
      {"Surface", &ColorTokens::Surface},
      {"SurfaceHover", &ColorTokens::SurfaceHover},
      {"SurfacePressed", &ColorTokens::SurfacePressed},
      {"ControlDisabled", &ColorTokens::ControlDisabled},
      {"Border", &ColorTokens::Border},
      {"BorderDisabled", &ColorTokens::BorderDisabled},
      {"Text", &ColorTokens::Text},
      {"TextMuted", &ColorTokens::TextMuted},
      {"TextDisabled", &ColorTokens::TextDisabled},
      {"TextOnAccent", &ColorTokens::TextOnAccent},
      {"Accent", &ColorTokens::Accent},
      {"AccentText", &ColorTokens::AccentText},
      {"AccentHover", &ColorTokens::AccentHover},
      {"AccentPressed", &ColorTokens::AccentPressed},
      {"AccentDisabled", &ColorTokens::AccentDisabled},
      {"TrackBackground", &ColorTokens::TrackBackground},
      {"ThumbFill", &ColorTokens::ThumbFill},
      {"Selection", &ColorTokens::Selection},
      {"Backdrop", &ColorTokens::Backdrop},
      {"StatusPass", &ColorTokens::StatusPass},
      {"StatusPassText", &ColorTokens::StatusPassText},
      {"StatusWarnText", &ColorTokens::StatusWarnText},
      {"StatusFail", &ColorTokens::StatusFail},
      {"StatusNew", &ColorTokens::StatusNew},
      {"StatusMismatch", &ColorTokens::StatusMismatch},
  };
  return kMembers;
}

std::optional<gfx::Color> ColorTokens::Find(std::string_view name) const {
  // An exact comparison, first match wins: "Accent" gives 0xFF2F66E0 on the light set and
  // 0xFF3574F0 on the dark one.
  for (const auto& [member, field] : Members())
    if (member == name) return this->*field;
  return std::nullopt;
}

}  // namespace tirsane
