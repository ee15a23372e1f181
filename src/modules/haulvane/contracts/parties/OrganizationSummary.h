#pragma once

#include <algorithm>
#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/parties/OrganizationAddress.h"
#include "modules/haulvane/contracts/parties/OrganizationRole.h"
#include "modules/haulvane/contracts/parties/OrganizationStatus.h"

namespace modules::haulvane {

// An organisation as pickers, lists and rows show it.
struct OrganizationSummary {
  QX_WIRE_RECORD(OrganizationSummary);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(OrganizationStatus, Status) = OrganizationStatus::Active;
  QX_MEMBER(std::optional<OrganizationAddress>, Address);
  QX_MEMBER(base::wire::List<OrganizationRole>, Roles);  // its Accounting roles; may be empty
  QX_MEMBER(base::wire::NullableText, TradingName);
  QX_MEMBER(base::wire::NullableText, TaxId);
  QX_MEMBER(base::wire::NullableText, Phone);
  QX_COMPUTED(IsVendor);

  // Paid through Accounting; a missing list of roles counts as empty.
  bool IsVendor() const {
    return Roles && std::find(Roles->begin(), Roles->end(), OrganizationRole::Vendor) != Roles->end();
  }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::OrganizationSummary);
