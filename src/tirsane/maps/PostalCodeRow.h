#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tirsane::maps {

// One known postal code: where it lies and which zones hold it.
struct PostalCodeRow {
  std::string State;
  std::string City;
  std::string Code;
  // The one zone that holds the code.
  std::optional<std::string> HeldBy;
  // Without the word "county".
  std::optional<std::string> County;
  // Since when HeldBy holds it, as display text.
  std::optional<std::string> HeldSince;
  // Every zone that holds the code, when the source knows them all.
  std::optional<std::vector<std::string>> Holders;

  // Holders when known, else HeldBy when it is set, else none.
  std::vector<std::string> AllHolders() const;

  bool operator==(const PostalCodeRow&) const = default;
  std::string ToString() const;
};

}  // namespace tirsane::maps
