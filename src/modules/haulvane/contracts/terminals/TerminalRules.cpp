/*
 * Tests each required field for empty text in a fixed order, so a terminal with only a time zone
 * yields "operator", then "gate hours".
 */
#include "modules/haulvane/contracts/terminals/TerminalRules.h"

#include "base/Exceptions.h"

namespace modules::haulvane {

std::vector<std::string> TerminalRules::StillMissing(const Terminal* terminal) {
  base::ThrowIfNull(terminal, "terminal");
  using base::wire::TextOf;
  std::vector<std::string> missing;
  if (TextOf(terminal->OperatorOrganizationId).empty()) missing.emplace_back("operator");
  if (TextOf(terminal->TimeZone).empty()) missing.emplace_back("time zone");
  if (TextOf(terminal->Gate).empty()) missing.emplace_back("gate hours");
  return missing;
}

}  // namespace modules::haulvane
