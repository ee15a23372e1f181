/*
 * Names a set of flag bits by letting members claim them greedily, and writes text only when no
 * bit is left unclaimed.
 */
#include "base/EnumText.h"

#include <algorithm>

#include "base/Text.h"

namespace base::detail {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return EqualsOrdinalIgnoreCase(a, b);
}

bool AppendFlagNames(std::string& out, std::int64_t bits, std::span<const std::int64_t> values,
                     std::span<const std::string_view> names) {
  // Largest members first, so a member that combines others is named rather than its parts.
  std::vector<std::size_t> order(values.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return values[a] > values[b]; });
  std::vector<std::size_t> taken;
  std::int64_t left = bits;
  // With members 1, 2 and 3, bits 3 go to member 3 and leave 0, so 1 and 2 no longer match. Zero
  // is skipped because it would match any bits.
  for (std::size_t i : order)
    if (values[i] != 0 && (left & values[i]) == values[i]) {
      left &= ~values[i];
      taken.push_back(i);
    }
  if (left != 0 || taken.empty()) return false;
  // Walked backwards, since the largest was taken first.
  for (std::size_t k = taken.size(); k-- > 0;) {
    out += names[taken[k]];
    if (k > 0) out += ", ";
  }
  return true;
}

}  // namespace base::detail
