/*
 * Compares a key with two fixed words, a ruling prefix or suffix, and a "v" followed by a digit.
 */
#include "markup/contracts/DocumentationKey.h"

#include "base/Text.h"
#include "base/Utf16.h"

namespace markup {

bool IsDocumentationKey(std::string_view key) {
  if (key == "note" || key == "hint") return true;
  if (base::Utf16Length(key) >= 6 && (base::StartsWith(key, "ruling") || base::EndsWith(key, "Ruling")))
    return true;
  // "v2" and "v2notes" match; "value" does not.
  return key.size() >= 2 && key[0] == 'v' && key[1] >= '0' && key[1] <= '9';
}

}  // namespace markup
