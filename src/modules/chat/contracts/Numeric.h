#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace modules::chat {

// Reads numbers out of what people type into settings ("about 1,5 GB", "2 weeks").
class Numeric {
 public:
  // The first number in the text: a sign or digit starts it, then digits, then one "." or "," (a
  // decimal separator either way) and more digits. A sign without digits ends the search.
  static std::optional<double> FirstNumber(std::string_view text);
  // Half to even, then clamped to [minimum, maximum].
  static std::int32_t RoundClamp(double value, std::int32_t minimum, std::int32_t maximum);
};

}  // namespace modules::chat
