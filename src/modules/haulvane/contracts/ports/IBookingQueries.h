/*
 * Gives the bookings screens their data through awaitable reads that an implementing class
 * supplies. Some reads need no key and fill a list or a picker; others take a booking reference or
 * an organisation id and fetch what belongs to it. The interface keeps no state between calls, so
 * the key must be passed again on every keyed read.
 */
#pragma once

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/bookings/BookingContainer.h"
#include "modules/haulvane/contracts/bookings/BookingRow.h"
#include "modules/haulvane/contracts/charges/Charge.h"
#include "modules/haulvane/contracts/charges/ChargeCodeSummary.h"
#include "modules/haulvane/contracts/lanes/Lane.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/parties/PartyContact.h"
#include "modules/haulvane/contracts/rows/LineChoice.h"

namespace modules::haulvane {

// The reads behind the bookings list and the booking editor: customer, lane and steamship-line choices, a
// booking's container lines, its charges and those moved to its orders, a party's contacts and charge-code
// choices.
class IBookingQueries {
 public:
  // Virtual so that an implementation can be destroyed through a pointer to this interface.
  virtual ~IBookingQueries() = default;
  // Default arguments on virtual functions come from the static type of the call. An override that
  // declares another default token would therefore behave differently when called through the
  // concrete class than through this interface.
  virtual base::Task<base::wire::RecordList<BookingRow>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<OrganizationSummary>> CustomerChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<Lane>> LaneChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<LineChoice>> SteamshipLineChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<BookingContainer>> ContainersAsync(
      base::wire::NullableText reference, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<Charge>> ChargesAsync(
      base::wire::NullableText reference, base::CancellationToken cancellation = {}) = 0;
  // Shares its parameters and result type with ChargesAsync, so the compiler cannot catch one
  // being called for the other; the caller has to keep the two lists apart.
  virtual base::Task<base::wire::RecordList<Charge>> MovedToOrdersAsync(
      base::wire::NullableText reference, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<PartyContact>> PartyContactsAsync(
      base::wire::NullableText organizationId, base::CancellationToken cancellation = {}) = 0;
  // The list holds nullable texts, so an implementation can meet null entries as well as an empty
  // list. It has no default, so a caller with no codes in use must still pass a list.
  virtual base::Task<base::wire::RecordList<ChargeCodeSummary>> ChargeCodeChoicesAsync(
      base::wire::List<base::wire::NullableText> used, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
