#pragma once

#include <optional>

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rates/PriceBasis.h"
#include "modules/haulvane/contracts/rates/ScalePrice.h"

namespace modules::haulvane {

// A rate's price: flat, per container size or per mile, with an optional minimum. Only the amounts of
// its basis are meant to be set; the install applies them.
struct RatePrice {
  QX_WIRE_RECORD(RatePrice);
  QX_MEMBER(PriceBasis, Basis) = PriceBasis::Flat;
  QX_MEMBER(std::optional<base::Decimal>, Flat);
  QX_MEMBER(base::wire::RecordList<ScalePrice>, Scale);
  QX_MEMBER(std::optional<base::Decimal>, PerMile);
  QX_MEMBER(std::optional<base::Decimal>, Minimum);
  QX_COMPUTED(ScaleList);

  // The scale, or an empty list: never null.
  base::wire::RecordList<ScalePrice> ScaleList() const {
    return Scale ? Scale : base::wire::EmptyList<std::optional<ScalePrice>>();
  }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::RatePrice);
