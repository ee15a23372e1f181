#include "modules/datafactory/contracts/DataFreshness.h"

#include <cstdint>

namespace modules::datafactory {

bool DataFreshness::IsStale() const {
  std::int64_t twice = 0;
  // Twice a cadence beyond the tick range: no age exceeds a huge one, every age a hugely negative one.
  if (__builtin_mul_overflow(Cadence.Ticks(), std::int64_t{2}, &twice)) return Cadence.Ticks() < 0;
  return Age.Ticks() > twice;
}

std::string DataFreshness::Verdict() const {
  if (IsStale()) return "Stale";
  return Age > Cadence ? "Ageing" : "Fresh";
}

}  // namespace modules::datafactory
