/*
 * Builds a PascalCase name in one pass over the text's code points, with a flag that remembers
 * whether the next kept character opens a word.
 */
#include "markup/components/Identifiers.h"

#include "base/Text.h"
#include "base/Utf16.h"

namespace markup {

std::string Identifiers::Pascal(std::string_view text) {
  std::string result;
  bool wordStart = true;
  for (std::size_t offset = 0; offset < text.size();) {
    char32_t c = base::DecodeUtf8(text, offset);
    // The flag outlasts a run of dropped characters, so "a--b" gives "AB".
    if (!base::IsLetterOrDigit(c)) {
      wordStart = true;
      continue;
    }
    if (wordStart) c = base::ToUpperInvariant(c);
    wordStart = false;
    base::AppendUtf8(result, c);
  }
  return result;
}

}  // namespace markup
