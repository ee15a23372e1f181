#pragma once

#include <cstdint>
#include <optional>

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One tier of a per-diem schedule: from its first day to its last (none for the open-ended last tier
// of its size group), at a daily rate.
struct PerDiemTier {
  QX_WIRE_RECORD(PerDiemTier);
  QX_MEMBER(base::wire::NullableText, SizeGroup);  // one of PerDiemSchedule::SizeGroups
  QX_MEMBER(std::int32_t, FromDay) = 0;
  QX_MEMBER(std::optional<std::int32_t>, ToDay);
  QX_MEMBER(base::Decimal, DailyRate);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::PerDiemTier);
