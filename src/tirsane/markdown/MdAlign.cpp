/*
 * Names an alignment as text; a value with no member name reads "Left".
 */
#include "tirsane/markdown/MdAlign.h"

namespace tirsane::markdown {

std::string_view ToString(MdAlign align) {
  return base::EnumMemberName(align).value_or("Left");
}

}  // namespace tirsane::markdown
