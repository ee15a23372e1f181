#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/patterns/PatternDocument.h"

namespace markup {

// The page patterns carried inside the program, by id ("entity-main-view"). Nothing is cached: every
// load reads the document again and hands the caller its own copy.
class PatternLibrary {
 public:
  static constexpr std::string_view ResourcePrefix = "Tirsane.Markup.Patterns.V2.";
  static constexpr std::string_view ResourceSuffix = ".pattern.json";

  // The ids of every carried pattern, in ordinal order.
  static const std::vector<std::string>& ShippedIds();
  // The pattern's text, or none when no pattern of that id ships. An empty id is an argument error
  // naming "pattern".
  static std::optional<std::string> PatternJsonFor(std::string_view pattern);
  // The pattern read; an unknown id is an invalid-operation error listing what ships.
  static PatternDocument LoadPattern(std::string_view pattern);
};

}  // namespace markup
