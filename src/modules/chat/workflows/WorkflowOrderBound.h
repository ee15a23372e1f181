#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace modules::chat {

struct WorkflowDocument;

// How many outputs a step may show. A connection's stored order is the output it leaves, and the
// format takes any 32-bit number: one absurd order would otherwise give its step two billion ports to
// draw and list. The most a step needs is a condition's cases and its default; 64 is far past that.
class WorkflowOrderBound {
 public:
  static constexpr std::int32_t MostOutputs = 64;

  // A port count as a card shows it: never below 0 nor past the bound, whatever a graph says.
  static std::int32_t Shown(std::int32_t count);
  // Moves every order outside 0 to MostOutputs - 1 to the nearest output and changes nothing else; the
  // sentence says which and what, or none when every order was in range.
  static std::optional<std::string> Clamp(WorkflowDocument& document);
};

}  // namespace modules::chat
