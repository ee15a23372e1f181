/*
 * Turns a typed container number into its key form, so that "abcu 123 4567" and "ABCU1234567" give
 * the same text.
 */
#include "modules/haulvane/contracts/containers/Container.h"

#include "base/Text.h"
#include "base/Utf16.h"

namespace modules::haulvane {

std::string Container::Normalise(const base::wire::NullableText& text) {
  const std::string& typed = base::wire::TextOf(text);
  std::string kept;
  kept.reserve(typed.size());
  for (std::size_t offset = 0; offset < typed.size();) {
    // DecodeUtf8 moves offset past the character, which advances the loop; start marks where its
    // bytes began.
    const std::size_t start = offset;
    // Other characters keep their bytes as typed.
    if (!base::IsWhiteSpace(base::DecodeUtf8(typed, offset))) kept.append(typed, start, offset - start);
  }
  return base::ToUpperInvariant(kept);
}

}  // namespace modules::haulvane
