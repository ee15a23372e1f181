#include "modules/haulvane/contracts/relay/CommercialReadRelayClients.h"

#include <optional>

#include "application/relay/RelayTypeSet.h"
#include "modules/haulvane/contracts/relay/HaulvaneDeclaredFaults.h"
#include "modules/haulvane/contracts/relay/HaulvaneOperations.h"
#include "modules/haulvane/contracts/relay/HaulvaneTypes.h"

namespace modules::haulvane {
namespace {

struct QuoteQueriesTypes {
  HaulvaneTypes<base::wire::RecordList<QuoteRow>, base::wire::RecordList<OrganizationSummary>,
                base::wire::RecordList<Lane>, base::wire::NullableText,
                base::wire::RecordList<QuoteContainer>, QuoteCharges, base::wire::RecordList<PartyContact>,
                base::wire::List<base::wire::NullableText>, base::wire::RecordList<ChargeCodeSummary>>
      Declared;
  base::JsonTypeInfo<std::optional<QuoteCharges>> OptionalQuoteCharges =
      application::OptionalTypeInfo(Declared.Of<QuoteCharges>());
};

struct BookingQueriesTypes {
  HaulvaneTypes<base::wire::RecordList<BookingRow>, base::wire::RecordList<OrganizationSummary>,
                base::wire::RecordList<Lane>, base::wire::RecordList<LineChoice>, base::wire::NullableText,
                base::wire::RecordList<BookingContainer>, base::wire::RecordList<Charge>,
                base::wire::RecordList<PartyContact>, base::wire::List<base::wire::NullableText>,
                base::wire::RecordList<ChargeCodeSummary>>
      Declared;
};

struct OrderQueriesTypes {
  HaulvaneTypes<base::wire::RecordList<OrderRow>, base::wire::NullableText, Booking,
                base::wire::RecordList<BookingContainer>, Order, Container, OrganizationSummary,
                base::wire::RecordList<BookingOrder>, base::wire::RecordList<Lane>,
                base::wire::RecordList<Charge>, base::wire::List<base::wire::NullableText>,
                base::wire::RecordList<ChargeCodeSummary>, base::wire::RecordList<PartyContact>,
                base::wire::RecordList<OrganizationSummary>, base::wire::RecordList<PayeeChoice>,
                base::wire::RecordList<TripRow>>
      Declared;
  base::JsonTypeInfo<std::optional<Booking>> OptionalBooking =
      application::OptionalTypeInfo(Declared.Of<Booking>());
  base::JsonTypeInfo<std::optional<Container>> OptionalContainer =
      application::OptionalTypeInfo(Declared.Of<Container>());
  base::JsonTypeInfo<std::optional<OrganizationSummary>> OptionalOrganizationSummary =
      application::OptionalTypeInfo(Declared.Of<OrganizationSummary>());
};

struct BillingQueriesTypes {
  HaulvaneTypes<base::wire::RecordList<BillingRow>> Declared;
};

struct RateQueriesTypes {
  HaulvaneTypes<base::wire::RecordList<RateRow>, base::wire::RecordList<Rate>, RateChoices, RateEndpointNames>
      Declared;
  base::JsonTypeInfo<std::optional<RateChoices>> OptionalRateChoices =
      application::OptionalTypeInfo(Declared.Of<RateChoices>());
  base::JsonTypeInfo<std::optional<RateEndpointNames>> OptionalRateEndpointNames =
      application::OptionalTypeInfo(Declared.Of<RateEndpointNames>());
};

struct TariffQueriesTypes {
  HaulvaneTypes<base::wire::RecordList<TariffRow>, TariffDirection,
                base::wire::RecordList<OrganizationSummary>, base::wire::RecordList<Place>>
      Declared;
};

struct ShippingLineQueriesTypes {
  HaulvaneTypes<base::wire::RecordList<ShippingLineRow>, base::wire::NullableText,
                base::wire::RecordList<LinkedTerminal>, base::wire::RecordList<OrganizationSummary>,
                base::wire::RecordList<ContactChoice>, ContactReach>
      Declared;
  base::JsonTypeInfo<std::optional<ContactReach>> OptionalContactReach =
      application::OptionalTypeInfo(Declared.Of<ContactReach>());
};

struct LaneQueriesTypes {
  HaulvaneTypes<base::wire::RecordList<LaneRow>, base::wire::RecordList<Terminal>,
                base::wire::RecordList<Place>>
      Declared;
};

struct PartyViewsTypes {
  HaulvaneTypes<base::wire::RecordList<OrganizationRow>, base::wire::RecordList<ContactRow>> Declared;
};

struct ChargeRatingTypes {
  HaulvaneTypes<base::wire::NullableText, base::wire::RecordList<RatingInput>,
                base::wire::RecordList<RatedLine>>
      Declared;
};

}  // namespace

QuoteQueriesRelayClient::QuoteQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr QuoteQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {DeclaredFault::AccountingNotComposed});
}

base::Task<base::wire::RecordList<QuoteRow>> QuoteQueriesRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<QuoteQueriesTypes>();
  return port_.Invoke(operations::QuoteQueriesList, types.Declared.Of<base::wire::RecordList<QuoteRow>>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<OrganizationSummary>> QuoteQueriesRelayClient::CustomerChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<QuoteQueriesTypes>();
  return port_.Invoke(operations::QuoteQueriesCustomerChoices,
                      types.Declared.Of<base::wire::RecordList<OrganizationSummary>>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<Lane>> QuoteQueriesRelayClient::LaneChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<QuoteQueriesTypes>();
  return port_.Invoke(operations::QuoteQueriesLaneChoices, types.Declared.Of<base::wire::RecordList<Lane>>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<QuoteContainer>> QuoteQueriesRelayClient::ContainersAsync(
    base::wire::NullableText reference, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<QuoteQueriesTypes>();
  return port_.Invoke(operations::QuoteQueriesContainers,
                      types.Declared.Of<base::wire::RecordList<QuoteContainer>>(), std::move(cancellation),
                      application::Arg(reference, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<std::optional<QuoteCharges>> QuoteQueriesRelayClient::ChargesAsync(
    base::wire::NullableText reference, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<QuoteQueriesTypes>();
  return port_.Invoke(operations::QuoteQueriesCharges, types.OptionalQuoteCharges, std::move(cancellation),
                      application::Arg(reference, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<PartyContact>> QuoteQueriesRelayClient::PartyContactsAsync(
    base::wire::NullableText organizationId, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<QuoteQueriesTypes>();
  return port_.Invoke(operations::QuoteQueriesPartyContacts,
                      types.Declared.Of<base::wire::RecordList<PartyContact>>(), std::move(cancellation),
                      application::Arg(organizationId, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<ChargeCodeSummary>> QuoteQueriesRelayClient::ChargeCodeChoicesAsync(
    base::wire::List<base::wire::NullableText> used, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<QuoteQueriesTypes>();
  return port_.Invoke(
      operations::QuoteQueriesChargeCodeChoices,
      types.Declared.Of<base::wire::RecordList<ChargeCodeSummary>>(), std::move(cancellation),
      application::Arg(used, types.Declared.Of<base::wire::List<base::wire::NullableText>>()));
}

BookingQueriesRelayClient::BookingQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr BookingQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {DeclaredFault::AccountingNotComposed});
}

base::Task<base::wire::RecordList<BookingRow>> BookingQueriesRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BookingQueriesTypes>();
  return port_.Invoke(operations::BookingQueriesList, types.Declared.Of<base::wire::RecordList<BookingRow>>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<OrganizationSummary>> BookingQueriesRelayClient::CustomerChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BookingQueriesTypes>();
  return port_.Invoke(operations::BookingQueriesCustomerChoices,
                      types.Declared.Of<base::wire::RecordList<OrganizationSummary>>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<Lane>> BookingQueriesRelayClient::LaneChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BookingQueriesTypes>();
  return port_.Invoke(operations::BookingQueriesLaneChoices,
                      types.Declared.Of<base::wire::RecordList<Lane>>(), std::move(cancellation));
}

base::Task<base::wire::RecordList<LineChoice>> BookingQueriesRelayClient::SteamshipLineChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BookingQueriesTypes>();
  return port_.Invoke(operations::BookingQueriesSteamshipLineChoices,
                      types.Declared.Of<base::wire::RecordList<LineChoice>>(), std::move(cancellation));
}

base::Task<base::wire::RecordList<BookingContainer>> BookingQueriesRelayClient::ContainersAsync(
    base::wire::NullableText reference, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BookingQueriesTypes>();
  return port_.Invoke(operations::BookingQueriesContainers,
                      types.Declared.Of<base::wire::RecordList<BookingContainer>>(), std::move(cancellation),
                      application::Arg(reference, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<Charge>> BookingQueriesRelayClient::ChargesAsync(
    base::wire::NullableText reference, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BookingQueriesTypes>();
  return port_.Invoke(operations::BookingQueriesCharges, types.Declared.Of<base::wire::RecordList<Charge>>(),
                      std::move(cancellation),
                      application::Arg(reference, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<Charge>> BookingQueriesRelayClient::MovedToOrdersAsync(
    base::wire::NullableText reference, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BookingQueriesTypes>();
  return port_.Invoke(operations::BookingQueriesMovedToOrders,
                      types.Declared.Of<base::wire::RecordList<Charge>>(), std::move(cancellation),
                      application::Arg(reference, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<PartyContact>> BookingQueriesRelayClient::PartyContactsAsync(
    base::wire::NullableText organizationId, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BookingQueriesTypes>();
  return port_.Invoke(operations::BookingQueriesPartyContacts,
                      types.Declared.Of<base::wire::RecordList<PartyContact>>(), std::move(cancellation),
                      application::Arg(organizationId, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<ChargeCodeSummary>> BookingQueriesRelayClient::ChargeCodeChoicesAsync(
    base::wire::List<base::wire::NullableText> used, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BookingQueriesTypes>();
  return port_.Invoke(
      operations::BookingQueriesChargeCodeChoices,
      types.Declared.Of<base::wire::RecordList<ChargeCodeSummary>>(), std::move(cancellation),
      application::Arg(used, types.Declared.Of<base::wire::List<base::wire::NullableText>>()));
}

OrderQueriesRelayClient::OrderQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr OrderQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {DeclaredFault::AccountingNotComposed});
}

base::Task<base::wire::RecordList<OrderRow>> OrderQueriesRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrderQueriesTypes>();
  return port_.Invoke(operations::OrderQueriesList, types.Declared.Of<base::wire::RecordList<OrderRow>>(),
                      std::move(cancellation));
}

base::Task<std::optional<Booking>> OrderQueriesRelayClient::BookingAsync(
    base::wire::NullableText bookingRef, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrderQueriesTypes>();
  return port_.Invoke(operations::OrderQueriesBooking, types.OptionalBooking, std::move(cancellation),
                      application::Arg(bookingRef, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<BookingContainer>> OrderQueriesRelayClient::ContainerLinesAsync(
    base::wire::NullableText bookingRef, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrderQueriesTypes>();
  return port_.Invoke(operations::OrderQueriesContainerLines,
                      types.Declared.Of<base::wire::RecordList<BookingContainer>>(), std::move(cancellation),
                      application::Arg(bookingRef, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<std::optional<Container>> OrderQueriesRelayClient::ContainerOfAsync(
    std::optional<Order> order, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrderQueriesTypes>();
  return port_.Invoke(operations::OrderQueriesContainerOf, types.OptionalContainer, std::move(cancellation),
                      application::Arg(order, types.Declared.Of<Order>()));
}

base::Task<std::optional<OrganizationSummary>> OrderQueriesRelayClient::CustomerAsync(
    base::wire::NullableText organizationId, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrderQueriesTypes>();
  return port_.Invoke(operations::OrderQueriesCustomer, types.OptionalOrganizationSummary,
                      std::move(cancellation),
                      application::Arg(organizationId, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<BookingOrder>> OrderQueriesRelayClient::ForBookingWithTripsAsync(
    base::wire::NullableText bookingRef, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrderQueriesTypes>();
  return port_.Invoke(operations::OrderQueriesForBookingWithTrips,
                      types.Declared.Of<base::wire::RecordList<BookingOrder>>(), std::move(cancellation),
                      application::Arg(bookingRef, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<Lane>> OrderQueriesRelayClient::LaneChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrderQueriesTypes>();
  return port_.Invoke(operations::OrderQueriesLaneChoices, types.Declared.Of<base::wire::RecordList<Lane>>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<Charge>> OrderQueriesRelayClient::ChargesAsync(
    base::wire::NullableText reference, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrderQueriesTypes>();
  return port_.Invoke(operations::OrderQueriesCharges, types.Declared.Of<base::wire::RecordList<Charge>>(),
                      std::move(cancellation),
                      application::Arg(reference, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<ChargeCodeSummary>> OrderQueriesRelayClient::ChargeCodeChoicesAsync(
    base::wire::List<base::wire::NullableText> used, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrderQueriesTypes>();
  return port_.Invoke(
      operations::OrderQueriesChargeCodeChoices,
      types.Declared.Of<base::wire::RecordList<ChargeCodeSummary>>(), std::move(cancellation),
      application::Arg(used, types.Declared.Of<base::wire::List<base::wire::NullableText>>()));
}

base::Task<base::wire::RecordList<PartyContact>> OrderQueriesRelayClient::PartyContactsAsync(
    base::wire::NullableText organizationId, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrderQueriesTypes>();
  return port_.Invoke(operations::OrderQueriesPartyContacts,
                      types.Declared.Of<base::wire::RecordList<PartyContact>>(), std::move(cancellation),
                      application::Arg(organizationId, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<OrganizationSummary>> OrderQueriesRelayClient::OrganizationChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrderQueriesTypes>();
  return port_.Invoke(operations::OrderQueriesOrganizationChoices,
                      types.Declared.Of<base::wire::RecordList<OrganizationSummary>>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<PayeeChoice>> OrderQueriesRelayClient::PayeeChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrderQueriesTypes>();
  return port_.Invoke(operations::OrderQueriesPayeeChoices,
                      types.Declared.Of<base::wire::RecordList<PayeeChoice>>(), std::move(cancellation));
}

base::Task<base::wire::RecordList<TripRow>> OrderQueriesRelayClient::TripsAsync(
    base::wire::NullableText orderRef, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrderQueriesTypes>();
  return port_.Invoke(operations::OrderQueriesTrips, types.Declared.Of<base::wire::RecordList<TripRow>>(),
                      std::move(cancellation),
                      application::Arg(orderRef, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::NullableText> OrderQueriesRelayClient::RaiseRefusalAsync(
    std::optional<Booking> booking, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrderQueriesTypes>();
  return port_.Invoke(operations::OrderQueriesRaiseRefusal, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation), application::Arg(booking, types.Declared.Of<Booking>()));
}

BillingQueriesRelayClient::BillingQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr BillingQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {DeclaredFault::AccountingNotComposed});
}

base::Task<base::wire::RecordList<BillingRow>> BillingQueriesRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BillingQueriesTypes>();
  return port_.Invoke(operations::BillingQueriesList, types.Declared.Of<base::wire::RecordList<BillingRow>>(),
                      std::move(cancellation));
}

RateQueriesRelayClient::RateQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr RateQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {DeclaredFault::AccountingNotComposed});
}

base::Task<base::wire::RecordList<RateRow>> RateQueriesRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<RateQueriesTypes>();
  return port_.Invoke(operations::RateQueriesList, types.Declared.Of<base::wire::RecordList<RateRow>>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<Rate>> RateQueriesRelayClient::AllAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<RateQueriesTypes>();
  return port_.Invoke(operations::RateQueriesAll, types.Declared.Of<base::wire::RecordList<Rate>>(),
                      std::move(cancellation));
}

base::Task<std::optional<RateChoices>> RateQueriesRelayClient::ChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<RateQueriesTypes>();
  return port_.Invoke(operations::RateQueriesChoices, types.OptionalRateChoices, std::move(cancellation));
}

base::Task<std::optional<RateEndpointNames>> RateQueriesRelayClient::NamesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<RateQueriesTypes>();
  return port_.Invoke(operations::RateQueriesNames, types.OptionalRateEndpointNames, std::move(cancellation));
}

TariffQueriesRelayClient::TariffQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr TariffQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {DeclaredFault::AccountingNotComposed});
}

base::Task<base::wire::RecordList<TariffRow>> TariffQueriesRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<TariffQueriesTypes>();
  return port_.Invoke(operations::TariffQueriesList, types.Declared.Of<base::wire::RecordList<TariffRow>>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<OrganizationSummary>> TariffQueriesRelayClient::PartyChoicesAsync(
    TariffDirection direction, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<TariffQueriesTypes>();
  return port_.Invoke(
      operations::TariffQueriesPartyChoices, types.Declared.Of<base::wire::RecordList<OrganizationSummary>>(),
      std::move(cancellation), application::Arg(direction, types.Declared.Of<TariffDirection>()));
}

base::Task<base::wire::RecordList<Place>> TariffQueriesRelayClient::MarketChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<TariffQueriesTypes>();
  return port_.Invoke(operations::TariffQueriesMarketChoices,
                      types.Declared.Of<base::wire::RecordList<Place>>(), std::move(cancellation));
}

ShippingLineQueriesRelayClient::ShippingLineQueriesRelayClient(
    std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr ShippingLineQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {DeclaredFault::AccountingNotComposed});
}

base::Task<base::wire::RecordList<ShippingLineRow>> ShippingLineQueriesRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ShippingLineQueriesTypes>();
  return port_.Invoke(operations::ShippingLineQueriesList,
                      types.Declared.Of<base::wire::RecordList<ShippingLineRow>>(), std::move(cancellation));
}

base::Task<base::wire::RecordList<LinkedTerminal>> ShippingLineQueriesRelayClient::LinkedTerminalsAsync(
    base::wire::NullableText lineOrganizationId, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ShippingLineQueriesTypes>();
  return port_.Invoke(operations::ShippingLineQueriesLinkedTerminals,
                      types.Declared.Of<base::wire::RecordList<LinkedTerminal>>(), std::move(cancellation),
                      application::Arg(lineOrganizationId, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<LinkedTerminal>> ShippingLineQueriesRelayClient::TerminalChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ShippingLineQueriesTypes>();
  return port_.Invoke(operations::ShippingLineQueriesTerminalChoices,
                      types.Declared.Of<base::wire::RecordList<LinkedTerminal>>(), std::move(cancellation));
}

base::Task<base::wire::RecordList<OrganizationSummary>>
ShippingLineQueriesRelayClient::OrganizationChoicesAsync(base::wire::NullableText editing,
                                                         base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ShippingLineQueriesTypes>();
  return port_.Invoke(operations::ShippingLineQueriesOrganizationChoices,
                      types.Declared.Of<base::wire::RecordList<OrganizationSummary>>(),
                      std::move(cancellation),
                      application::Arg(editing, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<ContactChoice>> ShippingLineQueriesRelayClient::DeskChoicesAsync(
    base::wire::NullableText organizationId, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ShippingLineQueriesTypes>();
  return port_.Invoke(operations::ShippingLineQueriesDeskChoices,
                      types.Declared.Of<base::wire::RecordList<ContactChoice>>(), std::move(cancellation),
                      application::Arg(organizationId, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<std::optional<ContactReach>> ShippingLineQueriesRelayClient::DeskReachAsync(
    base::wire::NullableText contactId, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ShippingLineQueriesTypes>();
  return port_.Invoke(operations::ShippingLineQueriesDeskReach, types.OptionalContactReach,
                      std::move(cancellation),
                      application::Arg(contactId, types.Declared.Of<base::wire::NullableText>()));
}

LaneQueriesRelayClient::LaneQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr LaneQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<base::wire::RecordList<LaneRow>> LaneQueriesRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<LaneQueriesTypes>();
  return port_.Invoke(operations::LaneQueriesList, types.Declared.Of<base::wire::RecordList<LaneRow>>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<Terminal>> LaneQueriesRelayClient::TerminalChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<LaneQueriesTypes>();
  return port_.Invoke(operations::LaneQueriesTerminalChoices,
                      types.Declared.Of<base::wire::RecordList<Terminal>>(), std::move(cancellation));
}

base::Task<base::wire::RecordList<Place>> LaneQueriesRelayClient::PortChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<LaneQueriesTypes>();
  return port_.Invoke(operations::LaneQueriesPortChoices, types.Declared.Of<base::wire::RecordList<Place>>(),
                      std::move(cancellation));
}

PartyViewsRelayClient::PartyViewsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr PartyViewsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {DeclaredFault::AccountingNotComposed});
}

base::Task<base::wire::RecordList<OrganizationRow>> PartyViewsRelayClient::OrganizationsAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<PartyViewsTypes>();
  return port_.Invoke(operations::PartyViewsOrganizations,
                      types.Declared.Of<base::wire::RecordList<OrganizationRow>>(), std::move(cancellation));
}

base::Task<base::wire::RecordList<ContactRow>> PartyViewsRelayClient::ContactsAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<PartyViewsTypes>();
  return port_.Invoke(operations::PartyViewsContacts, types.Declared.Of<base::wire::RecordList<ContactRow>>(),
                      std::move(cancellation));
}

ChargeRatingRelayClient::ChargeRatingRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr ChargeRatingRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<base::wire::RecordList<RatedLine>> ChargeRatingRelayClient::RateLinesAsync(
    base::wire::NullableText laneCode, base::wire::NullableText customerOrganizationId,
    base::wire::RecordList<RatingInput> lines, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ChargeRatingTypes>();
  return port_.Invoke(operations::ChargeRatingRateLines,
                      types.Declared.Of<base::wire::RecordList<RatedLine>>(), std::move(cancellation),
                      application::Arg(laneCode, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(customerOrganizationId, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(lines, types.Declared.Of<base::wire::RecordList<RatingInput>>()));
}

}  // namespace modules::haulvane
