/*
 * Counts text and cuts it to a width, both in UTF-16 code units, so callers can estimate with
 * Length and shorten with Fit on the same scale.
 */
#include "modules/chat/screens/skills/SkillText.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "base/Utf16.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

std::string SkillText::Fit(const std::string& text, float width, float fontSize) {
  // A width of zero or less returns the text whole, so a caller with no room has to blank it
  // itself.
  if (width <= 0 || text.empty()) return text;
  const float charWidth = std::max(0.1f, fontSize * tirsane::Theme::Current()->Typography.Scale * 0.5f);
  const double n = std::trunc(static_cast<double>(width) / charWidth);
  const std::u16string units = base::Utf8ToUtf16(text);
  if (n >= static_cast<double>(units.size())) return text;
  // Gives up one unit for the ellipsis: width 100 at size 11 and scale 1 fits 18, so a 30-unit
  // text keeps 17.
  std::size_t keep = static_cast<std::size_t>(std::max(1.0, n - 1));
  // Never cut a surrogate pair in two.
  if (keep < units.size() && keep > 0 && base::IsHighSurrogate(units[keep - 1])) --keep;
  // Reached when the text opens with a surrogate pair and just one unit was to be kept; the whole
  // pair stays.
  if (keep == 0) keep = std::min<std::size_t>(2, units.size());
  return base::TrimEnd(base::Utf16ToUtf8(std::u16string_view(units).substr(0, keep))) + "…";
}

std::int32_t SkillText::Length(const std::string& text) {
  return static_cast<std::int32_t>(base::Utf16Length(text));
}

}  // namespace modules::chat
