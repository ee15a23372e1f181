#pragma once

#include <optional>

#include "base/DateOnly.h"
#include "base/TimeOnly.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/appointments/AppointmentSlots.h"
#include "modules/haulvane/contracts/appointments/NeedsRow.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"

namespace modules::haulvane {

// The appointment board of one day: terminals by window start with the appointments in their cells,
// and the containers that still need one.
struct AppointmentBoard {
  QX_WIRE_RECORD(AppointmentBoard);
  QX_MEMBER(base::DateOnly, Date);
  QX_MEMBER(base::wire::RecordList<Terminal>, Terminals);  // one matrix row each, in this order
  QX_MEMBER(AppointmentSlots, Slots);
  QX_MEMBER(base::wire::RecordList<NeedsRow>, Needs);
  QX_MEMBER(base::wire::List<base::wire::NullableText>, Missed);  // refs of missed appointments
  // The windows each terminal offers; a terminal absent from it offers the default windows.
  QX_MEMBER(base::wire::Map<base::wire::List<base::TimeOnly>>, TerminalWindows);
  QX_COMPUTED(Columns);

  // The terminal's entry in TerminalWindows when the map is present and holds the id (an entry of null
  // offers no window), otherwise Appointments::DefaultWindows. A terminal without an id has no entry.
  base::wire::List<base::TimeOnly> WindowsOf(const base::wire::NullableText& terminalId) const;
  // The windows of every terminal, each once, in ascending time; empty without terminals.
  base::wire::List<base::TimeOnly> Columns() const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::AppointmentBoard);
