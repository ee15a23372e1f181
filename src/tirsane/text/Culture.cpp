/*
 * Makes the one shared culture on first use and hands out that handle.
 */
#include "tirsane/text/Culture.h"

namespace tirsane {

const std::shared_ptr<const Culture>& Culture::Invariant() {
  static const std::shared_ptr<const Culture> invariant = std::make_shared<const Culture>();
  return invariant;
}

}  // namespace tirsane
