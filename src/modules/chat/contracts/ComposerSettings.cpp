/*
 * Turns typed text into a line count within bounds: 30 becomes 24, and 0 becomes 2 because only
 * negative numbers take the fallback.
 */
#include "modules/chat/contracts/ComposerSettings.h"

#include "modules/chat/contracts/Numeric.h"

namespace modules::chat {

std::int32_t ComposerSettings::ParseLines(std::optional<std::string_view> text, std::int32_t fallback) {
  const auto number = Numeric::FirstNumber(text.value_or(""));
  if (!number || *number < 0) return fallback;
  return Numeric::RoundClamp(*number, 2, 24);
}

}  // namespace modules::chat
