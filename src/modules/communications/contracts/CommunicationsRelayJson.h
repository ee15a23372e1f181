#pragma once

#include "base/wire/Context.h"

namespace modules::communications {

// The module's wire serialiser: camelCase member names matched exactly, every member written (null
// included), compact output. It knows exactly the fifty types the Communications ports carry and no
// others. One shared instance, built on first use, read-only afterwards.
class CommunicationsRelayJson {
 public:
  static const base::wire::Context& Default();
};

}  // namespace modules::communications
