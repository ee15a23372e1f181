#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/charges/Charge.h"

namespace modules::haulvane {

// One charge line offered for billing, with the customer of the record it belongs to.
struct BillingRow {
  QX_WIRE_RECORD(BillingRow);
  QX_MEMBER(std::optional<haulvane::Charge>, Charge);
  // The customer to invoice; empty when the record names none.
  QX_MEMBER(base::wire::NullableText, CustomerOrganizationId);
  QX_MEMBER(base::wire::NullableText, CustomerRef);
  QX_MEMBER(base::wire::NullableText, Code);
  QX_MEMBER(base::wire::NullableText, CustomerName, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, CodeName, WhenMissing(std::string())) = std::string();
  QX_COMPUTED(From);

  // The quote, booking or order the charge belongs to; none without a charge.
  base::wire::NullableText From() const { return Charge ? Charge->OwnerRef : std::nullopt; }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::BillingRow);
