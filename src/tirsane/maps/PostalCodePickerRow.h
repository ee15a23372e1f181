#pragma once

#include <cstdint>
#include <string>

namespace tirsane::maps {

enum class PostalCodePickerRowKind : std::int32_t { State, City, Code };

// One line of the picker's list: a state head, a city head or a code with its check box.
struct PostalCodePickerRow {
  PostalCodePickerRowKind Kind = PostalCodePickerRowKind::State;
  std::string Label;
  std::string Meta;
  // Code lines only.
  std::string Code;
  bool Checked = false;
  // Zones other than the edited one hold the code.
  bool Held = false;
  std::string Note;

  bool operator==(const PostalCodePickerRow&) const = default;
  std::string ToString() const;
};

}  // namespace tirsane::maps
