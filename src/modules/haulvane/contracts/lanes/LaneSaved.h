#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/lanes/Lane.h"

namespace modules::haulvane {

// The answer to saving a lane: the lane as stored, or the install's refusal.
struct LaneSaved {
  QX_WIRE_RECORD(LaneSaved);
  QX_MEMBER(std::optional<haulvane::Lane>, Lane);
  QX_MEMBER(base::wire::NullableText, Refusal);
  QX_COMPUTED(Stored);

  bool Stored() const { return Lane.has_value(); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::LaneSaved);
