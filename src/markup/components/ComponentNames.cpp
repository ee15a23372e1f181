#include "markup/components/ComponentNames.h"

#include "base/Text.h"
#include "base/Utf16.h"
#include "markup/components/Identifiers.h"

namespace markup {

std::string ComponentNames::For(std::string_view pathOrStem) {
  std::string_view leaf = pathOrStem;
  if (auto slash = leaf.find_last_of("/\\"); slash != std::string_view::npos) leaf.remove_prefix(slash + 1);
  // A leading ".component" is part of the name, not the suffix.
  int cut = base::IndexOf(leaf, ".component", base::StringComparison::OrdinalIgnoreCase);
  if (cut > 0) return Identifiers::Pascal(base::Utf16Substring(leaf, 0, cut));
  return Identifiers::Pascal(leaf);
}

}  // namespace markup
