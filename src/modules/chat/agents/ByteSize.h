#pragma once

#include <cstddef>
#include <string>

namespace modules::chat {

// Sizes as the limits' sentences give them.
class ByteSize {
 public:
  // "16 MB", "64 KB", or "100 bytes" when neither divides it.
  static std::string Text(std::size_t bytes);
};

}  // namespace modules::chat
