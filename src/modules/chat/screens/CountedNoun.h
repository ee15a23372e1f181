#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace modules::chat {

// A count with its noun, which takes an "s" for any count but one: "1 folder", "0 documents".
inline std::string CountedNoun(std::int64_t count, std::string_view noun) {
  return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

}  // namespace modules::chat
