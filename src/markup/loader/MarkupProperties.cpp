/*
 * Scans the type's cached, name-sorted list from the start, so the returned pointer refers into
 * that shared list and is not the caller's to free.
 */
#include "markup/loader/MarkupProperties.h"

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/loader/MarkupPropertyTable.h"

namespace markup {

const MarkupProperty* MarkupProperties::Describe(const tirsane::TypeDescriptor* type, std::string_view name) {
  if (type == nullptr) throw base::ArgumentNullException("type");
  if (name.empty()) throw base::ArgumentException("The value cannot be an empty string.", "name");
  for (const auto& property : MarkupPropertyTable::All(*type))
    if (base::EqualsOrdinalIgnoreCase(property.Name(), name)) return &property;
  return nullptr;
}

}  // namespace markup
