#pragma once

#include <optional>

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rates/RateResolution.h"

namespace modules::haulvane {

// The install's answer for one line sent to be rated: a rate, a refusal, or candidates for the user to
// pick from, in the install's order.
struct RatedLine {
  QX_WIRE_RECORD(RatedLine);
  QX_MEMBER(base::wire::NullableText, Key);
  QX_MEMBER(std::optional<base::Decimal>, Rate);  // none while the line is not priced
  QX_MEMBER(base::wire::NullableText, Provenance);
  QX_MEMBER(base::wire::NullableText, Refusal);
  QX_MEMBER(base::wire::RecordList<RateResolution>, Candidates);
  QX_COMPUTED(NeedsPick);

  // A priced line never needs a pick, nor does one with a single candidate or none.
  bool NeedsPick() const { return !Rate && Candidates && Candidates->size() > 1; }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::RatedLine);
