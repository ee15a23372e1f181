#pragma once

#include <string_view>

namespace modules::chat {

// The fixed invariant culture's string order (the root collation): the order people read names in,
// where "émile" sorts with "emile" and before "Zoe". Safe from any thread.
class InvariantCollation {
 public:
  // Negative, zero or positive as `a` sorts before, with or after `b`.
  static int Compare(std::string_view a, std::string_view b);
};

}  // namespace modules::chat
