#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/equipment/EquipmentUnit.h"

namespace modules::haulvane {

// The answer to saving a unit, moving it to another status or taking it off hire: the unit as stored, or
// the install's refusal.
struct EquipmentSaved {
  QX_WIRE_RECORD(EquipmentSaved);
  QX_MEMBER(std::optional<EquipmentUnit>, Unit);
  QX_MEMBER(base::wire::NullableText, Refusal);
  QX_COMPUTED(Stored);

  bool Stored() const { return Unit.has_value(); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::EquipmentSaved);
