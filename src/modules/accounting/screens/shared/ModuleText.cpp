#include "modules/accounting/screens/shared/ModuleText.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "base/EnumText.h"
#include "base/Text.h"

namespace modules::accounting {

std::optional<AccountingModuleId> ModuleText::Parse(std::string_view text) {
  const std::string trimmed = base::Trim(text);
  if (trimmed.empty()) return std::nullopt;
  if (auto named = base::ParseEnumName<AccountingModuleId>(trimmed)) return named;
  const char* start = trimmed.data() + (trimmed.starts_with('+') ? 1 : 0);
  const char* end = trimmed.data() + trimmed.size();
  std::int32_t number = 0;
  const auto [stop, error] = std::from_chars(start, end, number);
  if (start == end || error != std::errc() || stop != end) return std::nullopt;
  return static_cast<AccountingModuleId>(number);
}

}  // namespace modules::accounting
