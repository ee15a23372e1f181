#include "modules/communications/screens/CommunicationsMetrics.h"

namespace modules::communications {

int CommunicationsMetrics::TileColumns(float width) {
  // Written as "at least" comparisons so an unordered width falls through to one column.
  if (width >= 1480) return 4;
  if (width >= 900) return 2;
  return 1;
}

}  // namespace modules::communications
