#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/rates/Rate.h"

namespace modules::haulvane {

// The answer to saving a rate: the rate as stored, or the install's refusal.
struct RateSaved {
  QX_WIRE_RECORD(RateSaved);
  QX_MEMBER(std::optional<haulvane::Rate>, Rate);
  QX_MEMBER(base::wire::NullableText, Refusal);
  QX_COMPUTED(Stored);

  // A stored rate decides it, whatever the refusal holds.
  bool Stored() const { return Rate.has_value(); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::RateSaved);
