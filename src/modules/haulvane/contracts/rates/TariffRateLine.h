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
