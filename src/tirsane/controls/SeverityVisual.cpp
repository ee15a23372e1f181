/*
 * Maps a severity to a glyph and a colour: success, warning and error have fixed colours, and any
 * other value gets the info glyph in the theme's accent.
 */
#include "tirsane/controls/SeverityVisual.h"

#include "tirsane/theme/ColorTokens.h"

namespace tirsane {

SeverityVisual SeverityVisual::For(InfoBarSeverity severity, const ColorTokens& colors) {
  switch (severity) {
    case InfoBarSeverity::Success:
      return {IconGlyph::Check, 0xFF22A55A};
    case InfoBarSeverity::Warning:
      return {IconGlyph::Warning, 0xFFE0A800};
    case InfoBarSeverity::Error:
      return {IconGlyph::Error, 0xFFD2354B};
    default:
      return {IconGlyph::Info, colors.Accent};
  }
}

}  // namespace tirsane
