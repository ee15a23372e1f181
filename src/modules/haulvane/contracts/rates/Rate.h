#pragma once

#include <optional>

#include "base/DateOnly.h"
#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rates/RateEndpoint.h"
#include "modules/haulvane/contracts/rates/RatePrice.h"
#include "modules/haulvane/contracts/rates/RateReturn.h"

namespace modules::haulvane {

// One line of a tariff: a charge code priced between two ends, valid between two days (either open),
// with where the empty goes afterwards. The ends stay none while the editor has not chosen them.
struct Rate {
  QX_WIRE_RECORD(Rate);
  QX_MEMBER(base::wire::NullableText, Id);  // never null by contract; read as empty when it is
  QX_MEMBER(base::wire::NullableText, TariffId);
  QX_MEMBER(base::wire::NullableText, ChargeCode);
  QX_MEMBER(std::optional<RateEndpoint>, Origin);
  QX_MEMBER(std::optional<RateEndpoint>, Destination);
  QX_MEMBER(std::optional<RatePrice>, Price);
  QX_MEMBER(std::optional<base::DateOnly>, From);  // none: no start
  QX_MEMBER(std::optional<base::DateOnly>, To);    // none: open-ended
  QX_MEMBER(std::optional<RateReturn>, Return);
  QX_MEMBER(std::optional<base::DateTimeOffset>, ChangedAt);  // sent back as loaded, for the install's check
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::Rate);
