#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace host {

// Whether the process has all but used up the address space its limit allows (ulimit -v). There, the
// display's drawing cannot start its threads or map its memory, and the start-up waits or fails in a
// library that does not say why: what ends it then names the memory, not the display.
class MemoryShortage {
 public:
  // Less than this much left under the limit counts as none: a thread's stack alone takes 8 MB.
  static constexpr std::uint64_t Margin = 64ull * 1024 * 1024;

  // "The window could not be opened: the program ran out of memory (…)" when little is left under the
  // limit; nothing when there is no limit or room enough.
  static std::optional<std::string> Sentence();
  // The same from the figures: the bytes mapped and the limit (nothing for no limit).
  static std::optional<std::string> Sentence(std::uint64_t mapped, std::optional<std::uint64_t> limit);
};

}  // namespace host
