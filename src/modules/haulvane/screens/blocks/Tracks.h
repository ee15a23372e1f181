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
// A track held between a floor and a ceiling.
inline tirsane::GridLength Bounded(tirsane::GridLength track, float min, float max = 1e9f) {
  track.Min = min;
  track.Max = max;
  return track;
}

}  // namespace modules::haulvane
