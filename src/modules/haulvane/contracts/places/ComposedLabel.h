#pragma once

#include <string>

#include "base/wire/Types.h"

namespace modules::haulvane {

// "USLAX · Los Angeles": a code and a name joined by a blank, the middle dot and a blank, a missing
// part counting as empty.
inline std::string JoinLabel(const base::wire::NullableText& code, const base::wire::NullableText& name) {
  return base::wire::TextOf(code) + " \xC2\xB7 " + base::wire::TextOf(name);
}

}  // namespace modules::haulvane
