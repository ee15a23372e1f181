#pragma once

#include <optional>
#include <set>
#include <string>

#include "tirsane/controls/LookupBox.h"

namespace markup {

// Which candidates a collection's pick box offers: "not already linked", "<field> is set" or
// "<field> is not set".
struct RecordFormPickerFilter {
  bool NotLinked = false;
  std::optional<std::string> Field;
  bool Set = false;

  // None for no text or a text of none of the forms; words after "not already linked" are ignored.
  static std::optional<RecordFormPickerFilter> Parse(const std::optional<std::string>& text);
  // Whether the candidate is offered, given the ids the tab's rows already link.
  bool Passes(const tirsane::LookupBox::Row& candidate, const std::optional<std::string>& id,
              const std::set<std::string>& linked) const;

  bool operator==(const RecordFormPickerFilter&) const = default;
  std::string ToString() const;
};

}  // namespace markup
