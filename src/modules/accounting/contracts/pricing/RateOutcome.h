#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/pricing/Tariff.h"

namespace modules::accounting {

// The result of a rate command: the tariff as stored afterwards with its versions, or the install's
// refusal sentence.
struct RateOutcome {
  QX_WIRE_RECORD(RateOutcome);
  QX_MEMBER(std::optional<Tariff>, Saved);
  QX_MEMBER(base::wire::NullableText, Refusal);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::RateOutcome);
