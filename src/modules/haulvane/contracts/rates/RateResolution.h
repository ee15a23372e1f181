#pragma once

#include <cstdint>
#include <optional>

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rates/PriceBasis.h"
#include "modules/haulvane/contracts/rates/RateEndpoint.h"

namespace modules::haulvane {

// One candidate rate for a charge line, as the rating port answers it: which rate, its rank and the end
// that matched as the install worked them out, and the price per unit it gives the line.
struct RateResolution {
  QX_WIRE_RECORD(RateResolution);
  QX_MEMBER(base::wire::NullableText, RateId);
  QX_MEMBER(base::wire::NullableText, TariffId);
  QX_MEMBER(std::int32_t, Rank) = 0;
  QX_MEMBER(std::optional<RateEndpoint>, MatchedEnd);
  QX_MEMBER(PriceBasis, Basis) = PriceBasis::Flat;
  QX_MEMBER(base::Decimal, Amount);
  QX_MEMBER(std::optional<RateEndpoint>, Origin);
  QX_MEMBER(std::optional<RateEndpoint>, Destination);
  QX_MEMBER(std::optional<base::DateOnly>, From);
  QX_MEMBER(std::optional<base::DateOnly>, To);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::RateResolution);
