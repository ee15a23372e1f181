/*
 * Accepts the held text only when the whole of it is one identifier, so a dotted path such as
 * "a.b" falls back to "_id", as no text does.
 */
#include "markup/contracts/RecordFormIdField.h"

#include "base/Regex.h"

namespace markup {

std::string RecordFormIdField::For(const std::optional<std::string>& holds) {
  static const base::Regex identifier("^[A-Za-z_][A-Za-z0-9_]*$");
  if (holds && identifier.IsFullMatch(*holds)) return *holds;
  return "_id";
}

}  // namespace markup
