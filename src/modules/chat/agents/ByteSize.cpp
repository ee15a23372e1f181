/*
 * Writes a byte count in the largest unit that divides it exactly, so nothing is rounded: 1536
 * comes out as "1536 bytes".
 */
#include "modules/chat/agents/ByteSize.h"

namespace modules::chat {

std::string ByteSize::Text(std::size_t bytes) {
  constexpr std::size_t kilobyte = 1024;
  constexpr std::size_t megabyte = 1024 * kilobyte;
  if (bytes >= megabyte && bytes % megabyte == 0) return std::to_string(bytes / megabyte) + " MB";
  if (bytes >= kilobyte && bytes % kilobyte == 0) return std::to_string(bytes / kilobyte) + " KB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace modules::chat
