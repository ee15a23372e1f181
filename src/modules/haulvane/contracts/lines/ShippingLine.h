#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/lines/PerDiemSchedule.h"

namespace modules::haulvane {

// A shipping line: an organisation of the party directory with its carrier code, import desk contact
// and per-diem terms. The organisation identifies it.
struct ShippingLine {
  QX_WIRE_RECORD(ShippingLine);
  QX_MEMBER(base::wire::NullableText, OrganizationId);
  QX_MEMBER(base::wire::NullableText, Scac);
  QX_MEMBER(base::wire::NullableText, DeskContactId, WhenMissing(std::string())) = std::string();
  QX_MEMBER(std::optional<PerDiemSchedule>, PerDiem);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ShippingLine);
