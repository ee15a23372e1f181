#include "modules/datafactory/contracts/PipelineSummary.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace modules::datafactory {

std::optional<base::TimeSpan> PipelineSummary::Median() const {
  if (!LastTenDurations || LastTenDurations->empty()) return std::nullopt;
  std::vector<base::TimeSpan> sorted(LastTenDurations->begin(), LastTenDurations->end());
  std::sort(sorted.begin(), sorted.end());
  const std::size_t n = sorted.size();
  if (n % 2 == 1) return sorted[n / 2];
  // The sum wraps like the install's signed 64-bit arithmetic rather than failing on huge spans.
  const auto sum = static_cast<std::int64_t>(static_cast<std::uint64_t>(sorted[n / 2 - 1].Ticks()) +
                                             static_cast<std::uint64_t>(sorted[n / 2].Ticks()));
  return base::TimeSpan(sum / 2);
}

}  // namespace modules::datafactory
