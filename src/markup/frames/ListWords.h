#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace markup {

// The sentences every hand-laid list speaks alike: why it is empty, and what its foot counts.
class ListEmptyState {
 public:
  // "No <plural> match “<query>”." for a query with more than blanks, else the filter sentence when it
  // has text, else the empty sentence.
  static std::string Sentence(std::string_view plural, const std::optional<std::string>& query,
                              const std::optional<std::string>& filterSentence,
                              std::string_view emptySentence);
};

class ListFoot {
 public:
  // "1 receipt", "0 receipts", "1,234 receipts".
  static std::string Count(std::int64_t n, std::string_view singular, std::string_view plural);
  // The parts with text, joined with " · ".
  static std::string Join(const std::vector<std::optional<std::string>>& parts);
};

}  // namespace markup
