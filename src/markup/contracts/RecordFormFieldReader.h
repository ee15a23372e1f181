#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/JsonValue.h"
#include "markup/contracts/RecordFormReading.h"
#include "markup/contracts/RecordFormSection.h"

namespace markup {

// Reads the section cards of a record form and their fields, and checks the rules a section and a
// field keep: spans within the record grid, widths that fit the field area, keys, options and kinds.
class RecordFormFieldReader {
 public:
  // A section or field element that is not an object fails as the JSON reader does.
  static RecordFormSection ReadSection(const RecordFormReading& reading, const base::JsonValue& element,
                                       const std::string& path);
  // `span` is the enclosing section's; the field area is measured against it.
  static RecordFormField ReadField(const RecordFormReading& reading, const base::JsonValue& element,
                                   const std::string& path, std::int32_t span);
  static std::vector<RecordFormEndpointKind> ReadKinds(const RecordFormReading& reading,
                                                       const base::JsonValue& field, const std::string& path);
  static RecordFormOptions ReadOptions(const base::JsonSourceMap& document, const base::JsonValue& options);
  static RecordFormAdd ReadAdd(const base::JsonValue& add);
  // The first-field pairing and the row-width problems of a section.
  static void CheckRows(const RecordFormSection& section, const std::string& path,
                        std::vector<std::string>& problems);
  // A copy with the visibility predicates of the section and its fields resolved to whole keys: a
  // field looks in its own section first, then in the tab; the section looks in the tab.
  static RecordFormSection ResolveVisibility(const RecordFormSection& section,
                                             const std::vector<RecordFormSection>& tabSections);
  // "width" or "span" written as a number beyond a single-precision float is a FormatException.
  static float Single(const base::JsonValue& number);
};

}  // namespace markup
