/*
 * Measures one line in the current theme's font at the given size; empty text is zero wide without
 * asking the theme.
 */
#include "modules/chat/screens/ChatTextWidth.h"

#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

float ChatTextWidth(std::string_view text, float size) {
  if (text.empty()) return 0;
  return tirsane::GlyphFallback::Measure(text, tirsane::Theme::Current()->Typography.Font(size));
}

}  // namespace modules::chat
