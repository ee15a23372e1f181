#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/lines/ShippingLine.h"

namespace modules::haulvane {

// The answer to saving a shipping line: the line as stored, or the install's refusal; with the id of
// the organisation the save created for a new line.
struct ShippingLineSaved {
  QX_WIRE_RECORD(ShippingLineSaved);
  QX_MEMBER(std::optional<ShippingLine>, Line);
  QX_MEMBER(base::wire::NullableText, Refusal);
  QX_MEMBER(base::wire::NullableText, CreatedOrganizationId);
  QX_COMPUTED(Stored);

  bool Stored() const { return Line.has_value(); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ShippingLineSaved);
