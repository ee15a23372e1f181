#pragma once

#include <cstdint>
#include <optional>

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "modules/haulvane/contracts/bookings/Booking.h"
#include "modules/haulvane/contracts/lanes/Lane.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"

namespace modules::haulvane {

// One row of the bookings list with the install's counts and values.
struct BookingRow {
  QX_WIRE_RECORD(BookingRow);
  QX_MEMBER(std::optional<haulvane::Booking>, Booking);
  QX_MEMBER(std::optional<OrganizationSummary>, Customer);  // none when Accounting does not know it
  QX_MEMBER(std::optional<OrganizationSummary>, SteamshipLine);
  QX_MEMBER(std::optional<haulvane::Lane>, Lane);  // none for spot work
  QX_MEMBER(std::int32_t, ContainerLines) = 0;
  QX_MEMBER(std::int32_t, Numbered) = 0;  // lines with a container number advised
  QX_MEMBER(std::int32_t, ChargeCount) = 0;
  QX_MEMBER(std::int32_t, PendingCount) = 0;
  QX_MEMBER(std::int32_t, InvoicedCount) = 0;
  QX_MEMBER(base::Decimal, Value);
  QX_MEMBER(base::Decimal, NotYetInvoiced);
  QX_MEMBER(bool, SharesCustRef) = false;  // another booking carries the same customer reference
  QX_MEMBER(std::int32_t, OpenOrders) = 0;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::BookingRow);
