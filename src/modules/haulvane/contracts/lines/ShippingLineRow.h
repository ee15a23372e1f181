#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/lines/ShippingLine.h"
#include "modules/haulvane/contracts/parties/ContactSummary.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"

namespace modules::haulvane {

// One row of the shipping-lines list: the line with its organisation, its desk contact and the
// terminals it calls at, as shown.
struct ShippingLineRow {
  QX_WIRE_RECORD(ShippingLineRow);
  QX_MEMBER(std::optional<ShippingLine>, Line);
  QX_MEMBER(std::optional<OrganizationSummary>, Organization);
  QX_MEMBER(std::optional<ContactSummary>, DeskContact);
  QX_MEMBER(bool, DeskContactStale) = false;  // the contact recorded on the line is out of date
  QX_MEMBER(base::wire::List<base::wire::NullableText>, Terminals);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ShippingLineRow);
