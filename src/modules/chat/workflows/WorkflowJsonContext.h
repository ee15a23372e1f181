#pragma once

#include "base/wire/Context.h"

namespace modules::chat {

// The form of a workflow document's text: camel-case names read in any letter case, null members left
// out, indented by two spaces with the platform's line breaks, the default escaping, 64 levels at
// most. Steps and connections travel through their own converters. One shared instance, read-only.
class WorkflowJsonContext {
 public:
  static const base::wire::Context& Default();
};

}  // namespace modules::chat
