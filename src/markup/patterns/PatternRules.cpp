/*
 * Turns track texts into grid lengths and thins columns for a breakpoint. Rows and Columns both go
 * through Tracks without a problem list, so a bad text there still yields a track. ColumnsAt
 * starts from the result of Columns and filters it.
 */
#include "markup/patterns/PatternRules.h"

#include "base/Exceptions.h"
#include "markup/documents/ValueSyntax.h"
#include "markup/patterns/PatternDocument.h"

namespace markup {

std::vector<tirsane::GridLength> PatternRules::Tracks(const std::vector<std::optional<std::string>>& texts,
                                                      std::string_view label,
                                                      std::vector<PatternProblem>* problems) {
  std::vector<tirsane::GridLength> tracks;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The try sits inside the loop so that one bad text does not stop the ones after it.
    try {
      // A missing text is one that does not parse.
      tracks.push_back(
          ValueSyntax::ParseGridLength(texts[i] ? std::string_view(*texts[i]) : std::string_view()));
    } catch (const std::exception& e) {
      if (problems == nullptr)
        tracks.push_back(tirsane::GridLength::Star(1));
      else
        problems->push_back({"pattern-track", std::string(label) + "[" + std::to_string(i) + "]", e.what()});
    }
  }
  return tracks;
}

std::vector<tirsane::GridLength> PatternRules::Rows(const PatternDocument& document) {
  return Tracks(document.Grid.Rows, "grid.rows");
}

std::vector<tirsane::GridLength> PatternRules::Columns(const PatternDocument& document) {
  return Tracks(document.Grid.Columns, "grid.columns");
}

std::vector<tirsane::GridLength> PatternRules::ColumnsAt(const PatternDocument& document,
                                                         std::string_view breakpoint) {
  std::vector<tirsane::GridLength> columns = Columns(document);
  auto count = document.Grid.Breakpoints.find(std::string(breakpoint));
  if (count == document.Grid.Breakpoints.end()) return columns;
  std::vector<tirsane::GridLength> kept;
  int fixedKept = 0;
  // With a count of 1, the columns 240, star, 320 become 240, star; a count of 0 leaves just the
  // star. Order is kept.
  for (const auto& column : columns) {
    if (column.Type == tirsane::GridUnitType::Star) {
      kept.push_back(column);
    } else if (fixedKept < count->second) {
      kept.push_back(column);
      ++fixedKept;
    }
  }
  return kept;
}

}  // namespace markup
