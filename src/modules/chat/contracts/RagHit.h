#pragma once

#include <optional>
#include <string>

namespace modules::chat {

// One retrieved documentation passage: the document's name (which the model is asked to cite), where
// it comes from, and the passage.
struct RagHit {
  std::optional<std::string> Title;
  std::optional<std::string> Source;
  std::optional<std::string> Text;

  bool operator==(const RagHit&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
