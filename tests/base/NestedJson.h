#pragma once

#include <cstddef>
#include <string>

namespace test {

// `depth` opening characters and then as many closing ones: Nested(3, '[', ']') is "[[[]]]".
inline std::string Nested(int depth, char open, char close) {
  return std::string(static_cast<std::size_t>(depth), open) +
         std::string(static_cast<std::size_t>(depth), close);
}

}  // namespace test
