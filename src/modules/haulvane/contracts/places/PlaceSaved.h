#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/places/LocodeEntry.h"
#include "modules/haulvane/contracts/places/Place.h"

namespace modules::haulvane {

// The result of saving a place: the place as stored, or the install's refusal.
struct PlaceSaved {
  QX_WIRE_RECORD(PlaceSaved);
  QX_MEMBER(std::optional<haulvane::Place>, Place);
  QX_MEMBER(base::wire::NullableText, Refusal);
  QX_MEMBER(std::optional<LocodeEntry>,
            ReferenceEntry);  // the locode's reference entry, when the install has one
  QX_COMPUTED(Stored);

  // A stored place decides it, whatever the refusal holds.
  bool Stored() const { return Place.has_value(); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::PlaceSaved);
