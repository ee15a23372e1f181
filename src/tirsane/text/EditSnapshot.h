#pragma once

#include <cstdint>
#include <string>

namespace tirsane {

// The text and selection from before one coalesced edit of a text area.
struct EditSnapshot {
  std::string Text;
  std::int32_t Caret = 0;
  std::int32_t Anchor = 0;

  bool operator==(const EditSnapshot&) const = default;
  std::string ToString() const;
};

}  // namespace tirsane
