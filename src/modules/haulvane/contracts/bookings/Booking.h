#pragma once

#include <optional>
#include <string>

#include "base/DateOnly.h"
#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/bookings/BookingStatus.h"
#include "modules/haulvane/contracts/bookings/InvoiceWhen.h"
#include "modules/haulvane/contracts/parties/RecordParty.h"

namespace modules::haulvane {

// A customer's commitment to have containers hauled: the customer, lane, line and vessel, the master bill
// of lading and the arrival, and when its charges are invoiced. Keyed by its reference.
struct Booking {
  QX_WIRE_RECORD(Booking);
  QX_MEMBER(base::wire::NullableText, Ref);
  QX_MEMBER(base::wire::NullableText, CustomerRef);
  QX_MEMBER(base::wire::NullableText, CustomerOrganizationId);  // empty when none is chosen
  QX_MEMBER(base::wire::NullableText, LaneCode);                // none for spot work
  QX_MEMBER(haulvane::InvoiceWhen, InvoiceWhen, WhenMissing(haulvane::InvoiceWhen::OnEachOrderCompleted)) =
      haulvane::InvoiceWhen::OnEachOrderCompleted;
  QX_MEMBER(base::wire::NullableText, FromQuoteRef);  // none when raised directly
  QX_MEMBER(base::wire::NullableText, SteamshipLineOrganizationId,
            WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Vessel, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Mbl, WhenMissing(std::string())) = std::string();
  QX_MEMBER(std::optional<base::DateOnly>, Eta);
  QX_MEMBER(BookingStatus, Status) = BookingStatus::Booked;
  // The install's; an editor sends back the value it read.
  QX_MEMBER(std::optional<base::DateTimeOffset>, ChangedAt);
  QX_MEMBER(base::wire::RecordList<RecordParty>, Parties);  // as the install sent it, none or a list
  QX_MEMBER(base::wire::NullableText, OwnerObjectId);       // editors send none; the install fills it
  QX_COMPUTED(PartyList);

  // Parties, or an empty list when there are none.
  base::wire::RecordList<RecordParty> PartyList() const { return RecordParty::ListOf(Parties); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::Booking);
