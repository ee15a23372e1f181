/*
 * Resolves the target's text to a module id, trying names first and then a number, both against
 * the same enum table.
 */
#include "modules/accounting/contracts/dashboard/AccountingModuleTarget.h"

#include <charconv>
#include <cstdint>

#include "base/Text.h"

namespace modules::accounting {

std::optional<AccountingModuleId> AccountingModuleTarget::ModuleId() const {
  if (!Module) return std::nullopt;
  const std::string name = base::Trim(*Module);
  using Names = base::EnumText<AccountingModuleId>;
  for (const auto& entry : Names::Names)
    if (base::EqualsOrdinalIgnoreCase(entry.Name, name)) return entry.Value;
  std::int32_t number = 0;
  const char* end = name.data() + name.size();
  // from_chars accepts a minus but no plus, so the plus is stepped over.
  const char* start = name.data() + (name.starts_with('+') ? 1 : 0);
  const auto [stop, error] = std::from_chars(start, end, number);
  // Parsing must reach the end of the text, so "3x" gives none, as does a number too large for 32
  // bits.
  if (name.empty() || error != std::errc() || stop != end) return std::nullopt;
  for (const auto& entry : Names::Names)
    if (static_cast<std::int32_t>(entry.Value) == number) return entry.Value;
  return std::nullopt;
}

}  // namespace modules::accounting
