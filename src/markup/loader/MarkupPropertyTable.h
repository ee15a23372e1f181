#pragma once

#include <vector>

#include "markup/loader/MarkupProperty.h"

namespace markup {

// Which properties markup can see on each control class: the toolkit catalogue's property rows and
// then the markup layer's own, grouped by owner once on first use. A class's list merges its own rows
// with its bases' (the most derived declaration of a name wins), sorted by name, and is cached.
class MarkupPropertyTable {
 public:
  // Every property on the type, own and inherited, sorted ordinally by Name. The same list object
  // every time for one type.
  static const std::vector<MarkupProperty>& All(const tirsane::TypeDescriptor& type);
  // True when rows are owned by exactly this type; bases are not consulted.
  static bool Knows(const tirsane::TypeDescriptor& type);
};

}  // namespace markup
