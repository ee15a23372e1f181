/*
 * Matches the opening words byte by byte, folding only A to Z, so bytes outside ASCII must be
 * identical.
 */
#include "modules/datafactory/contracts/LocationPrefix.h"

#include "base/Text.h"

namespace modules::datafactory {

namespace {

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::optional<std::string> LocationPrefix::Rest(const std::optional<std::string>& text,
                                                std::string_view words) {
  if (!text || base::IsBlank(*text)) return std::nullopt;
  const std::string trimmed = base::Trim(*text);
  // Keeps trimmed[i] in range below. Words ending in a space with nothing after them also stop
  // here, since trimming removed that space.
  if (trimmed.size() < words.size()) return std::nullopt;
  for (std::size_t i = 0; i < words.size(); ++i)
    if (LowerAscii(trimmed[i]) != LowerAscii(words[i])) return std::nullopt;
  return base::Trim(std::string_view(trimmed).substr(words.size()));
}

}  // namespace modules::datafactory
