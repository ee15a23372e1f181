#pragma once

#include "tirsane/layout/GridLength.h"

namespace modules::haulvane {

// Grid tracks as the haulage pages write them: pixels or a star share.
inline tirsane::GridLength Px(float pixels) {
  return tirsane::GridLength{pixels, tirsane::GridUnitType::Pixel};
}
inline tirsane::GridLength Star(float weight = 1) {
  return tirsane::GridLength::Star(weight);
}

}  // namespace modules::haulvane
