/*
 * Works out which windows each terminal of the board offers and merges them into one set of
 * columns.
 */
#include "modules/haulvane/contracts/appointments/AppointmentBoard.h"

#include <algorithm>
#include <vector>

#include "modules/haulvane/contracts/appointments/Appointments.h"

namespace modules::haulvane {

base::wire::List<base::TimeOnly> AppointmentBoard::WindowsOf(
    const base::wire::NullableText& terminalId) const {
  if (TerminalWindows && terminalId)
    for (const auto& [id, windows] : *TerminalWindows)
      if (id == *terminalId) return windows ? windows : base::wire::EmptyList<base::TimeOnly>();
  return Appointments::DefaultWindows();
}

base::wire::List<base::TimeOnly> AppointmentBoard::Columns() const {
  std::vector<base::TimeOnly> columns;
  if (Terminals)
    for (const std::optional<Terminal>& terminal : *Terminals) {
      if (!terminal) continue;
      // WindowsOf turns a null map entry into the empty list, so the result can be dereferenced
      // without a check.
      const base::wire::List<base::TimeOnly> windows = WindowsOf(terminal->Id);
      columns.insert(columns.end(), windows->begin(), windows->end());
    }
  // Sorting must come first, as unique drops only adjacent equals: 08:00, 10:00, 06:00, 08:00
  // becomes 06:00, 08:00, 10:00.
  std::sort(columns.begin(), columns.end());
  columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
  return base::wire::MakeList(std::move(columns));
}

}  // namespace modules::haulvane
