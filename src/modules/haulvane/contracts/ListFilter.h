#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/wire/Types.h"

namespace modules::haulvane {

// The haulage lists' text filter: the query trimmed (none counts as empty); an empty one matches every
// row, otherwise a row matches when one of its chosen fields contains it, ordinally ignoring case.
class ListFilter {
 public:
  explicit ListFilter(const base::wire::NullableText& query);

  bool MatchesAll() const { return needle_.empty(); }
  bool AnyContains(std::initializer_list<std::string_view> fields) const;

 private:
  std::string needle_;
};

}  // namespace modules::haulvane
