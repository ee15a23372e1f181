#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace modules::datafactory {

// The free-text locations of blob-created and file-arrived triggers open with fixed words.
class LocationPrefix {
 public:
  // The trimmed text after `words` (16 characters), trimmed again; none when the trimmed text does not
  // begin with them, letters compared without regard to ASCII case and spaces exactly.
  static std::optional<std::string> Rest(const std::optional<std::string>& text, std::string_view words);
};

}  // namespace modules::datafactory
