#pragma once

#include "base/wire/Context.h"

namespace modules::administration {

// The serialiser of the platform admin bodies: the seven company, access and user records, the flat
// string map of the health answer, their two lists and the plain values they use, and nothing else.
// Web rules: camelCase names matched without regard to case, integers also read from JSON strings,
// nulls written. One shared context, built on first use, read-only afterwards.
class AdministrationJson {
 public:
  static const base::wire::Context& Default();
};

}  // namespace modules::administration
