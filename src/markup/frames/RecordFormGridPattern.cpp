// The reading of the record-form pattern, apart from the geometry so that the contract readers'
// fuzz build can stand without the pattern library.
#include "markup/frames/RecordFormGrid.h"
#include "markup/patterns/PatternLibrary.h"
#include "markup/patterns/PatternRules.h"

namespace markup {

RecordFormGrid::Geometry RecordFormGrid::Read(const PatternDocument& pattern) {
  return Read(PatternRules::Columns(pattern), pattern.Grid.Gap);
}

RecordFormGrid::Geometry RecordFormGrid::Load() {
  return Read(PatternLibrary::LoadPattern("entity-main-form"));
}

}  // namespace markup
