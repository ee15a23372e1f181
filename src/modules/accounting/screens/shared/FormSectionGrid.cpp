#include "modules/accounting/screens/shared/FormSectionGrid.h"

#include "markup/contracts/RecordFormGrid.h"

namespace modules::accounting {

float FormSectionGrid::PairSlotSpanningTwo() {
  return (markup::RecordFormGrid::SpanWidth(2) - 26 - 12) / 2;
}

}  // namespace modules::accounting
