#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rates/Rate.h"

namespace modules::haulvane {

// One rate shown under its tariff, with its two ends as one text prepared by the install.
struct TariffRateLine {
  QX_WIRE_RECORD(TariffRateLine);
  QX_MEMBER(std::optional<haulvane::Rate>, Rate);
  QX_MEMBER(base::wire::NullableText, Pair);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::TariffRateLine);
