#pragma once

#include <string>

namespace markup {

// One key-value line of a pairs section; Derived marks a value the page computed rather than stored.
struct BladePair {
  std::string Label;
  std::string Value;
  bool Derived = false;

  bool operator==(const BladePair&) const = default;
  std::string ToString() const;
};

}  // namespace markup
