/*
 * Turns key codes and modifier flags into text through the shared enum formatter.
 */
#include "tirsane/scene/Key.h"

namespace tirsane {

std::string ToString(Key key) {
  return base::EnumToString(key);
}

std::string ToString(KeyModifiers modifiers) {
  return base::EnumToString(modifiers);
}

}  // namespace tirsane
