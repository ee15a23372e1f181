#pragma once

#include "base/wire/Context.h"

namespace modules::haulvane {

// The serialiser of every value the haulage ports carry: camelCase names matched exactly, nulls
// written, enumerations and numbers only as JSON numbers, default escaping, nesting to 64 levels; times
// of day also in the short forms ("8:30") and offsets of hours alone ("+02"); a failed read of text
// names the failing value's path, line and byte position. One shared context, built on first use,
// read-only afterwards; it knows the types declared here and in the area declarations, and no others.
class HaulvaneRelayJson {
 public:
  static const base::wire::Context& Default();
};

}  // namespace modules::haulvane
