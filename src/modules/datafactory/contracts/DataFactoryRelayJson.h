#pragma once

#include "base/wire/Context.h"

namespace modules::datafactory {

// The module's wire serialiser: camelCase member names matched exactly, every member written (null
// included), enumerations as numbers, documents nested at most 64 deep. It knows exactly the 56 types
// the Data Factory ports carry and no others. One shared instance, built on first use, read-only
// afterwards.
class DataFactoryRelayJson {
 public:
  static const base::wire::Context& Default();
};

}  // namespace modules::datafactory
