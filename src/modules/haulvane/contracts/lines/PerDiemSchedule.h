#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/lines/PerDiemTier.h"

namespace modules::haulvane {

// A shipping line's per-diem terms: the days free of per diem and the tiers after them. The install
// raises per diem; the application only checks the tiers as the user edits them.
struct PerDiemSchedule {
  QX_WIRE_RECORD(PerDiemSchedule);
  QX_MEMBER(std::int32_t, FreeDays) = 0;
  QX_MEMBER(base::wire::RecordList<PerDiemTier>, Tiers);  // a null list reads as no tiers

  // "20GP", "40GP", "40HC", "45HC", "40RH", "All": compared exactly. "All" is a group of its own.
  static const std::vector<std::string>& SizeGroups();
  // Nothing for no schedule. Otherwise the first of: negative free days; a tier without a known size
  // group, a first day of 1 or more, a last day on or after it and a daily rate of zero or more (a null
  // tier has none of these); tiers of one group that overlap once ordered by first day, or whose open
  // tier is not the last one. A gap between tiers passes.
  static std::optional<std::string> Refusal(const PerDiemSchedule* schedule);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::PerDiemSchedule);
