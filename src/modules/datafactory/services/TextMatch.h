#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Text.h"

namespace modules::datafactory {

// Search and filter texts: absent or blank finds everything; otherwise a case-blind substring, as typed.
inline bool IsBlankQuery(const std::optional<std::string>& query) {
  return !query || base::IsBlank(*query);
}

inline bool ContainsIgnoringCase(std::string_view text, const std::string& query) {
  return base::Contains(text, query, base::StringComparison::OrdinalIgnoreCase);
}

}  // namespace modules::datafactory
