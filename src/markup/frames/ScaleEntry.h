#pragma once

#include <string>

namespace markup {

// One ticked row of a scale table and the amount typed for it; an empty amount is still an entry.
struct ScaleEntry {
  std::string Row;
  std::string Amount;

  bool operator==(const ScaleEntry&) const = default;
  std::string ToString() const;
};

}  // namespace markup
