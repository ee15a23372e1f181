/*
 * Trims the query once at construction, then tests each row's fields against that stored text.
 */
#include "modules/haulvane/contracts/ListFilter.h"

#include "base/Text.h"

namespace modules::haulvane {

ListFilter::ListFilter(const base::wire::NullableText& query)
    : needle_(base::Trim(base::wire::TextOf(query))) {}

bool ListFilter::AnyContains(std::initializer_list<std::string_view> fields) const {
  // Settled first, so an empty filter accepts even a row that passes no fields.
  if (MatchesAll()) return true;
  for (const std::string_view field : fields)
    if (base::Contains(field, needle_, base::StringComparison::OrdinalIgnoreCase)) return true;
  return false;
}

}  // namespace modules::haulvane
