/*
 * Sums a bucket's channel counts, a missing map counting as zero, and builds the shared empty
 * overview on first use.
 */
#include "modules/communications/services/OverviewRecords.h"

namespace modules::communications {

std::int32_t AcceptedBucket::Total() const {
  std::int32_t total = 0;
  if (ByChannel)
    for (const auto& [channel, count] : *ByChannel) total += count;
  return total;
}

const Overview& Overview::Empty() {
  static const Overview empty;
  return empty;
}

}  // namespace modules::communications
