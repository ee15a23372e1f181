#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace markup {

// A track a person may resize, with its bounds; carried for designers, nothing acts on it.
struct PatternResizableTrack {
  std::optional<std::int32_t> Column;
  std::optional<std::int32_t> Row;
  float Min = 0;
  float Max = 0;
  std::optional<std::string> Note;

  bool operator==(const PatternResizableTrack&) const = default;
  std::string ToString() const;
};

}  // namespace markup
