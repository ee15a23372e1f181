#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace modules::chat {

// Whether an API key can travel in a request header as it is: a line break would end the header and
// start another, a NUL would cut it, and a key of megabytes is no key. Checked where a key is typed and
// again where a stored one is used, so a key edited by hand is refused too.
class ApiKeyText {
 public:
  // Longer than any key a model server hands out, far below what a header may hold.
  static constexpr std::size_t MaxLength = 4096;

  // The sentence saying why the key cannot be used; none when it can.
  static std::optional<std::string> Refusal(std::string_view key);
};

}  // namespace modules::chat
