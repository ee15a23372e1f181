/*
 * Builds a list's short texts from what it is handed and keeps no state, so equal arguments give
 * equal text and callers may ask in any order.
 */
#include "markup/frames/ListWords.h"

#include "base/Text.h"
#include "markup/frames/ListPage.h"

namespace markup {

std::string ListEmptyState::Sentence(std::string_view plural, const std::optional<std::string>& query,
                                     const std::optional<std::string>& filterSentence,
                                     std::string_view emptySentence) {
  // An absent query and one of blanks both become the empty string here and fall through to the
  // filter sentence.
  const std::string trimmed = query ? base::Trim(*query) : std::string();
  if (!trimmed.empty()) return "No " + std::string(plural) + " match \u201C" + trimmed + "\u201D.";
  if (filterSentence && !filterSentence->empty()) return *filterSentence;
  return std::string(emptySentence);
}

std::string ListFoot::Count(std::int64_t n, std::string_view singular, std::string_view plural) {
  // Numbers as the contract-built lists show them, so that both kinds of list count alike.
  return ListPage::Count(n) + " " + std::string(n == 1 ? singular : plural);
}

std::string ListFoot::Join(const std::vector<std::optional<std::string>>& parts) {
  std::string joined;
  for (const auto& part : parts) {
    // Skipped before the separator is added: "3 lanes", none, "", "1 open" gives "3 lanes · 1
    // open".
    if (!part || part->empty()) continue;
    if (!joined.empty()) joined += " \u00B7 ";
    joined += *part;
  }
  return joined;
}

}  // namespace markup
