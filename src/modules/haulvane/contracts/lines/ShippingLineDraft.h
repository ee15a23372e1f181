#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/lines/PerDiemSchedule.h"

namespace modules::haulvane {

// A shipping line as its editor saves it: an existing organisation, or the name of one to create when
// the line is new.
struct ShippingLineDraft {
  QX_WIRE_RECORD(ShippingLineDraft);
  QX_MEMBER(base::wire::NullableText, OrganizationId);
  QX_MEMBER(base::wire::NullableText, NewOrganizationName);
  QX_MEMBER(base::wire::NullableText, Scac);
  QX_MEMBER(base::wire::NullableText, DeskContactId, WhenMissing(std::string())) = std::string();
  QX_MEMBER(bool, IsNew, WhenMissing(true)) = true;
  QX_MEMBER(std::optional<PerDiemSchedule>, PerDiem);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ShippingLineDraft);
