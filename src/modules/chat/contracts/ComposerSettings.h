#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace modules::chat {

class ComposerSettings {
 public:
  // The composer's line count from a typed text: rounded half to even, 2 … 24; the fallback when the
  // text holds no number or a negative one.
  static std::int32_t ParseLines(std::optional<std::string_view> text, std::int32_t fallback);
};

}  // namespace modules::chat
