/*
 * Gathers the data of the order screens through awaitable reads that an implementing class
 * supplies. Reads are keyed by booking reference, order reference or organisation id, take a whole
 * record, or need no key for general choices. Results can feed later calls: a booking fetched by
 * reference can be handed on to the check that refuses raising an order. No state is kept here, so
 * such chaining is the caller's job.
 */
#pragma once

#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/bookings/Booking.h"
#include "modules/haulvane/contracts/bookings/BookingContainer.h"
#include "modules/haulvane/contracts/bookings/BookingOrder.h"
#include "modules/haulvane/contracts/charges/Charge.h"
#include "modules/haulvane/contracts/charges/ChargeCodeSummary.h"
#include "modules/haulvane/contracts/containers/Container.h"
#include "modules/haulvane/contracts/lanes/Lane.h"
#include "modules/haulvane/contracts/orders/Order.h"
#include "modules/haulvane/contracts/orders/OrderRow.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/parties/PartyContact.h"
#include "modules/haulvane/contracts/rows/PayeeChoice.h"
#include "modules/haulvane/contracts/trips/TripRow.h"

namespace modules::haulvane {

// The reads behind the orders list and the order editor: the order's booking and its container lines, the
// order's container, the customer, lanes, organisations and payees, the order's trips and the sentence that
// refuses raising an order for a booking.
class IOrderQueries {
 public:
  virtual ~IOrderQueries() = default;
  virtual base::Task<base::wire::RecordList<OrderRow>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
  // The optional result has the type that RaiseRefusalAsync takes, so it can be passed on without
  // unwrapping, even when no booking came back.
  virtual base::Task<std::optional<Booking>> BookingAsync(base::wire::NullableText bookingRef,
                                                          base::CancellationToken cancellation = {}) = 0;
  // Keyed by the booking's reference, not the order's. Both are nullable text, so passing the
  // wrong one compiles.
  virtual base::Task<base::wire::RecordList<BookingContainer>> ContainerLinesAsync(
      base::wire::NullableText bookingRef, base::CancellationToken cancellation = {}) = 0;
  // Takes the order record instead of a reference, so the caller must already hold the order. The
  // answer is a single optional container, not a list.
  virtual base::Task<std::optional<Container>> ContainerOfAsync(
      std::optional<Order> order, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::optional<OrganizationSummary>> CustomerAsync(
      base::wire::NullableText organizationId, base::CancellationToken cancellation = {}) = 0;
  // Starts from a booking and can answer with several orders, whereas TripsAsync starts from one
  // order and lists its trips.
  virtual base::Task<base::wire::RecordList<BookingOrder>> ForBookingWithTripsAsync(
      base::wire::NullableText bookingRef, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<Lane>> LaneChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<Charge>> ChargesAsync(
      base::wire::NullableText reference, base::CancellationToken cancellation = {}) = 0;
  // The codes in use are passed in by the caller because this signature carries no order reference
  // from which an implementation could look them up.
  virtual base::Task<base::wire::RecordList<ChargeCodeSummary>> ChargeCodeChoicesAsync(
      base::wire::List<base::wire::NullableText> used, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<PartyContact>> PartyContactsAsync(
      base::wire::NullableText organizationId, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<OrganizationSummary>> OrganizationChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
  // Payees have their own record type, so these choices cannot be mixed with the organisation
  // choices even though both reads take no key.
  virtual base::Task<base::wire::RecordList<PayeeChoice>> PayeeChoicesAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::RecordList<TripRow>> TripsAsync(
      base::wire::NullableText orderRef, base::CancellationToken cancellation = {}) = 0;
  // Answers with text instead of a flag, so the reason travels with the refusal. It is a read that
  // takes the booking as the caller holds it; raising the order is a separate call on another
  // interface.
  virtual base::Task<base::wire::NullableText> RaiseRefusalAsync(
      std::optional<Booking> booking, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::haulvane
