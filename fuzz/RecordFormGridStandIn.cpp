// The fuzz build reads record-form contracts without the pattern library: the record-form pattern's
// section columns and gap as the carried pattern states them.
#include "markup/frames/RecordFormGrid.h"

namespace markup {

RecordFormGrid::Geometry RecordFormGrid::Load() {
  const tirsane::GridLength section{338, tirsane::GridUnitType::Pixel};
  return Read({section, section, section, tirsane::GridLength::Star(1)}, 12);
}

}  // namespace markup
