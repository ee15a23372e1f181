#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace modules::datafactory {

// The naming rule of new pipelines.
class PipelineNameRule {
 public:
  // The refusal sentence, or none when `name` may be used: it must be lower-case letters and digits in
  // groups joined by single hyphens, and no existing id may equal it (letter case counts).
  static std::optional<std::string> Refuse(const std::optional<std::string>& name,
                                           std::span<const std::string> existing);
};

}  // namespace modules::datafactory
