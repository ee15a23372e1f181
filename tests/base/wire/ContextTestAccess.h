#pragma once

#include <string_view>

#include "base/wire/Context.h"

namespace base::wire {

// What the wire tests reach inside a context: the read straight from text, without the read from the
// document that follows when it fails.
class ContextTestAccess {
 public:
  static bool TryPull(const Context& context, std::string_view json, const Kind& kind, void* value) {
    return context.TryPull(json, kind, value);
  }
};

}  // namespace base::wire
