/*
 * Resolves a pattern id in steps that feed one another: the id is trimmed, set between the
 * resource prefix and suffix, looked up in the embedded index and, when found, parsed afresh.
 */
#include "markup/patterns/PatternLibrary.h"

#include "base/Exceptions.h"
#include "base/Text.h"
#include "markup/patterns/PatternJson.h"
#include "markup/patterns/PatternNames.h"
#include "markup/resources/ResourceIndex.h"

namespace markup {

const std::vector<std::string>& PatternLibrary::ShippedIds() {
  // Gathered on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> ids = ResourceIndex::Embedded().Stems(ResourcePrefix, ResourceSuffix);
  return ids;
}

std::optional<std::string> PatternLibrary::PatternJsonFor(std::string_view pattern) {
  if (pattern.empty()) throw base::ArgumentException("The value cannot be an empty string.", "pattern");
  // For example " entity-main-view " opens
  // "Tirsane.Markup.Patterns.V2.entity-main-view.pattern.json".
  auto bytes = ResourceIndex::Embedded().Open(
      std::string(ResourcePrefix) + PatternNames::CanonicalV2(pattern) + std::string(ResourceSuffix));
  if (!bytes) return std::nullopt;
  return ResourceIndex::Text(*bytes);
}

PatternDocument PatternLibrary::LoadPattern(std::string_view pattern) {
  auto json = PatternJsonFor(pattern);
  if (!json)
    throw base::InvalidOperationException("No page pattern ships with the id '" + std::string(pattern) +
                                          "' \u2014 shipped: " + base::Join(", ", ShippedIds()));
  return PatternJson::Deserialize(*json);
}

}  // namespace markup
