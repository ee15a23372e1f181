/*
 * Reduces a locode to its comparison key: " uslax " and "USLAX" both give "USLAX".
 */
#include "modules/haulvane/contracts/places/Place.h"

#include "base/Text.h"

namespace modules::haulvane {

std::string Place::NormaliseLocode(const base::wire::NullableText& locode) {
  return locode ? base::ToUpperInvariant(base::Trim(*locode)) : std::string();
}

}  // namespace modules::haulvane
