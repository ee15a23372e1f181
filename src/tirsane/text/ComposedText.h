#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tirsane {

// One display line built from a template of segments separated by middle dots ("{Name} · {City}"),
// dropping the segments that come out empty.
class ComposedText {
 public:
  // A segment of a template with the separator written before it ("" for the first, " · " after).
  struct Segment {
    std::string Separator;
    std::string Text;
    bool operator==(const Segment&) const = default;
  };

  // Fills a segment (with its placeholders) to its text; an empty text drops the segment.
  using Fill = std::function<std::string(std::string_view segment)>;

  // The composed line; a template without a separator is filled whole and returned untrimmed.
  // Refuses an empty callback with an argument-null error naming "fill".
  static std::string Compose(std::string_view templateText, const Fill& fill);
  // Middle dots inside braces belong to their placeholder.
  static std::vector<Segment> Split(std::string_view templateText);
};

}  // namespace tirsane
