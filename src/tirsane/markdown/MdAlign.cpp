#include "tirsane/markdown/MdAlign.h"

namespace tirsane::markdown {

std::string_view ToString(MdAlign align) {
  switch (align) {
    case MdAlign::Left:
      return "Left";
    case MdAlign::Center:
      return "Center";
    case MdAlign::Right:
      return "Right";
  }
  return "Left";
}

}  // namespace tirsane::markdown
