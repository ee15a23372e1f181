#pragma once

#include <optional>

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// One dated price of a tariff, in force from its first day to its last, both included.
struct TariffVersion {
  QX_WIRE_RECORD(TariffVersion);
  QX_MEMBER(base::DateOnly, EffectiveFrom);
  QX_MEMBER(std::optional<base::DateOnly>, EffectiveTo);  // none while open-ended
  QX_MEMBER(base::Decimal, Rate);                         // the price of one unit
  QX_MEMBER(base::wire::NullableText, Unit);              // what the rate is per
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::TariffVersion);
