#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/terminals/TerminalKind.h"
#include "modules/haulvane/contracts/terminals/TerminalRow.h"

namespace modules::haulvane {

// What the terminals list shows of a row: its cells, its summary sentence and its text filter. A null
// row is refused naming "row"; a row without its terminal reads as a terminal of empty texts.
class TerminalFacts {
 public:
  // "Marine", "Rail ramp", "Depot", "CFS"; any other value its number.
  static std::string KindLabel(TerminalKind kind);
  // The port's composed label, else the locode as stored, else "no port".
  static std::string PortCell(const TerminalRow* row);
  // The operator's name, else "not in Accounting" when one is named, else "to pick".
  static std::string OperatorCell(const TerminalRow* row);
  static std::int32_t LineCount(const TerminalRow* row);
  // "Marine at Los Angeles, registered as Harbor Ops. Gate 07:00–17:00. Appointments through Portal."
  static std::string Summary(const TerminalRow* row);
  // Name, FIRMS code, port cell or operator cell contains the trimmed query, so the placeholders
  // ("no port", "to pick", "not in Accounting") find their rows too.
  static bool Matches(const TerminalRow* row, const base::wire::NullableText& query);
  // Trimmed, or the em dash when nothing is left.
  static std::string Dash(std::string_view value);
};

}  // namespace modules::haulvane
