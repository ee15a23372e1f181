#pragma once

#include <cstdint>
#include <string>

namespace application {

// What one argument of a tool holds once the model's JSON is read.
// Number is a decimal amount, read exactly (money is never a binary double).
enum class AgentToolParameterKind : std::uint8_t { Text, Integer, Boolean, Number };

// One declared argument of a tool function: its name as the model sends it, its kind and whether the
// call may leave it out.
struct AgentToolParameter {
  std::string Name;
  AgentToolParameterKind Kind = AgentToolParameterKind::Text;
  bool Required = true;

  bool operator==(const AgentToolParameter&) const = default;
};

}  // namespace application
