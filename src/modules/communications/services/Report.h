#pragma once

#include <cstdint>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/communications/contracts/ModuleReport.h"

namespace modules::communications {

// The spans a per-module report covers.
QX_ENUM_STYLED(ReportPeriod, std::int32_t, base::EnumStyle<base::EnumOpen>, Week = 0, Month = 1, Quarter = 2)

// The per-module report of a period; its totals and subhead are worked out from the rows on each read.
struct Report {
  QX_WIRE_RECORD(Report);
  QX_MEMBER(ReportPeriod, Period) = ReportPeriod::Week;
  QX_MEMBER(base::wire::List<ModuleReport>, Modules) = base::wire::EmptyList<ModuleReport>();
  QX_COMPUTED(Accepted);
  QX_COMPUTED(Bounced);
  QX_COMPUTED(Failed);
  QX_COMPUTED(Subhead);

  std::int64_t Accepted() const;
  std::int64_t Bounced() const;
  std::int64_t Failed() const;
  // "this week · 1,000 accepted · 2.50% bounced · 0.30% failed", or "this month · nothing accepted".
  std::string Subhead() const;

  // "This week", "This month", "This quarter".
  static std::string Label(ReportPeriod period);
};

}  // namespace modules::communications

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::communications::Report);
