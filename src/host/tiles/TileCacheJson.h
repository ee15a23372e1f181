#pragma once

#include "base/wire/Context.h"

namespace host {

// The tile store port's wire serialiser: text as JSON strings, bytes as one string of padded
// standard Base64.
class TileCacheJson {
 public:
  static const base::wire::Context& Default();
};

}  // namespace host
