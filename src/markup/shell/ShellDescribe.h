#pragma once

#include "tirsane/shell/ShellDescription.h"

namespace markup {

struct ShellDocument;

// Turns a shell document into the toolkit's shell description: a pure mapping that filters and
// renames. Two context names that differ only in letter case are refused with a MarkupException
// naming both, since the description matches names in any case and would keep only one list.
class ShellDescribe {
 public:
  static tirsane::ShellDescription From(const ShellDocument& document);
};

}  // namespace markup
