// The record-form geometry read from its page pattern: defined at the pattern floor, where the pattern
// library lives, so the contract readers below it need not include it.
#include "markup/contracts/RecordFormGrid.h"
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
