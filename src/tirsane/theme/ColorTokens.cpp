#include "tirsane/theme/ColorTokens.h"

namespace tirsane {

ColorTokens ColorTokens::Light() {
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

}  // namespace tirsane
