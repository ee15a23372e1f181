#include "modules/monitor/contracts/LevelCounts.h"

namespace modules::monitor {

std::int32_t LevelCounts::Total() const {
  // The install's counts are small; wrapping rather than overflowing keeps a hostile answer harmless.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(Critical) + static_cast<std::uint32_t>(Error) +
                                   static_cast<std::uint32_t>(Warning));
}

std::optional<FaultLevel> LevelCounts::Worst() const {
  if (Critical > 0) return FaultLevel::Critical;
  if (Error > 0) return FaultLevel::Error;
  if (Warning > 0) return FaultLevel::Warning;
  return std::nullopt;
}

}  // namespace modules::monitor
