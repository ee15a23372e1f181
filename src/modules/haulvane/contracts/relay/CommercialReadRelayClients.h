#pragma once

#include <exception>
#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/haulvane/contracts/ports/IBillingQueries.h"
#include "modules/haulvane/contracts/ports/IBookingQueries.h"
#include "modules/haulvane/contracts/ports/IChargeRating.h"
#include "modules/haulvane/contracts/ports/ILaneQueries.h"
#include "modules/haulvane/contracts/ports/IOrderQueries.h"
#include "modules/haulvane/contracts/ports/IPartyViews.h"
#include "modules/haulvane/contracts/ports/IQuoteQueries.h"
#include "modules/haulvane/contracts/ports/IRateQueries.h"
#include "modules/haulvane/contracts/ports/IShippingLineQueries.h"
#include "modules/haulvane/contracts/ports/ITariffQueries.h"

namespace modules::haulvane {

// The relay clients of the commercial reads: quotes, bookings, orders, billing, rates, tariffs, shipping
// lines, lanes, parties and charge rating. Each keeps the install's relay client and turns every operation
// into one relay call; a missing relay client throws ArgumentNullException naming "relay".

class QuoteQueriesRelayClient final : public IQuoteQueries {
 public:
  explicit QuoteQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<QuoteRow>> ListAsync(base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<OrganizationSummary>> CustomerChoicesAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Lane>> LaneChoicesAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<QuoteContainer>> ContainersAsync(
      base::wire::NullableText reference, base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<QuoteCharges>> ChargesAsync(base::wire::NullableText reference,
                                                       base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<PartyContact>> PartyContactsAsync(
      base::wire::NullableText organizationId, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<ChargeCodeSummary>> ChargeCodeChoicesAsync(
      base::wire::List<base::wire::NullableText> used, base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class BookingQueriesRelayClient final : public IBookingQueries {
 public:
  explicit BookingQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<BookingRow>> ListAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<OrganizationSummary>> CustomerChoicesAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Lane>> LaneChoicesAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<LineChoice>> SteamshipLineChoicesAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<BookingContainer>> ContainersAsync(
      base::wire::NullableText reference, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Charge>> ChargesAsync(base::wire::NullableText reference,
                                                          base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Charge>> MovedToOrdersAsync(
      base::wire::NullableText reference, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<PartyContact>> PartyContactsAsync(
      base::wire::NullableText organizationId, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<ChargeCodeSummary>> ChargeCodeChoicesAsync(
      base::wire::List<base::wire::NullableText> used, base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class OrderQueriesRelayClient final : public IOrderQueries {
 public:
  explicit OrderQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<OrderRow>> ListAsync(base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<Booking>> BookingAsync(base::wire::NullableText bookingRef,
                                                  base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<BookingContainer>> ContainerLinesAsync(
      base::wire::NullableText bookingRef, base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<Container>> ContainerOfAsync(std::optional<Order> order,
                                                        base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<OrganizationSummary>> CustomerAsync(
      base::wire::NullableText organizationId, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<BookingOrder>> ForBookingWithTripsAsync(
      base::wire::NullableText bookingRef, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Lane>> LaneChoicesAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Charge>> ChargesAsync(base::wire::NullableText reference,
                                                          base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<ChargeCodeSummary>> ChargeCodeChoicesAsync(
      base::wire::List<base::wire::NullableText> used, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<PartyContact>> PartyContactsAsync(
      base::wire::NullableText organizationId, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<OrganizationSummary>> OrganizationChoicesAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<PayeeChoice>> PayeeChoicesAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<TripRow>> TripsAsync(base::wire::NullableText orderRef,
                                                         base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> RaiseRefusalAsync(std::optional<Booking> booking,
                                                         base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class BillingQueriesRelayClient final : public IBillingQueries {
 public:
  explicit BillingQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<BillingRow>> ListAsync(
      base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class RateQueriesRelayClient final : public IRateQueries {
 public:
  explicit RateQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<RateRow>> ListAsync(base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Rate>> AllAsync(base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<RateChoices>> ChoicesAsync(base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<RateEndpointNames>> NamesAsync(base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class TariffQueriesRelayClient final : public ITariffQueries {
 public:
  explicit TariffQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<TariffRow>> ListAsync(base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<OrganizationSummary>> PartyChoicesAsync(
      TariffDirection direction, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Place>> MarketChoicesAsync(
      base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class ShippingLineQueriesRelayClient final : public IShippingLineQueries {
 public:
  explicit ShippingLineQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<ShippingLineRow>> ListAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<LinkedTerminal>> LinkedTerminalsAsync(
      base::wire::NullableText lineOrganizationId, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<LinkedTerminal>> TerminalChoicesAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<OrganizationSummary>> OrganizationChoicesAsync(
      base::wire::NullableText editing, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<ContactChoice>> DeskChoicesAsync(
      base::wire::NullableText organizationId, base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<ContactReach>> DeskReachAsync(base::wire::NullableText contactId,
                                                         base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class LaneQueriesRelayClient final : public ILaneQueries {
 public:
  explicit LaneQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<LaneRow>> ListAsync(base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Terminal>> TerminalChoicesAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Place>> PortChoicesAsync(
      base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class PartyViewsRelayClient final : public IPartyViews {
 public:
  explicit PartyViewsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<OrganizationRow>> OrganizationsAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<ContactRow>> ContactsAsync(
      base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class ChargeRatingRelayClient final : public IChargeRating {
 public:
  explicit ChargeRatingRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<RatedLine>> RateLinesAsync(
      base::wire::NullableText laneCode, base::wire::NullableText customerOrganizationId,
      base::wire::RecordList<RatingInput> lines, base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

}  // namespace modules::haulvane
