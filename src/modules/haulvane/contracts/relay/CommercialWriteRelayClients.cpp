#include "modules/haulvane/contracts/relay/CommercialWriteRelayClients.h"

#include <optional>

#include "application/relay/RelayTypeSet.h"
#include "modules/haulvane/contracts/relay/HaulvaneDeclaredFaults.h"
#include "modules/haulvane/contracts/relay/HaulvaneOperations.h"
#include "modules/haulvane/contracts/relay/HaulvaneTypes.h"

namespace modules::haulvane {
namespace {

struct QuoteCommandsTypes {
  HaulvaneTypes<QuoteSave, QuoteSaved, base::wire::NullableText> Declared;
  base::JsonTypeInfo<std::optional<QuoteSaved>> OptionalQuoteSaved =
      application::OptionalTypeInfo(Declared.Of<QuoteSaved>());
};

struct QuoteTransitionsTypes {
  HaulvaneTypes<base::wire::NullableText, QuoteStatus, QuoteSaved> Declared;
  base::JsonTypeInfo<std::optional<QuoteSaved>> OptionalQuoteSaved =
      application::OptionalTypeInfo(Declared.Of<QuoteSaved>());
};

struct QuoteConversionTypes {
  HaulvaneTypes<base::wire::NullableText, BookingSaved> Declared;
  base::JsonTypeInfo<std::optional<BookingSaved>> OptionalBookingSaved =
      application::OptionalTypeInfo(Declared.Of<BookingSaved>());
};

struct BookingCommandsTypes {
  HaulvaneTypes<BookingSave, BookingSaved, base::wire::NullableText> Declared;
  base::JsonTypeInfo<std::optional<BookingSaved>> OptionalBookingSaved =
      application::OptionalTypeInfo(Declared.Of<BookingSaved>());
};

struct BookingTransitionsTypes {
  HaulvaneTypes<base::wire::NullableText, BookingStatus, BookingSaved> Declared;
  base::JsonTypeInfo<std::optional<BookingSaved>> OptionalBookingSaved =
      application::OptionalTypeInfo(Declared.Of<BookingSaved>());
};

struct OrderCommandsTypes {
  HaulvaneTypes<Order, OrderSaved, OrderSave, base::wire::NullableText> Declared;
  base::JsonTypeInfo<std::optional<OrderSaved>> OptionalOrderSaved =
      application::OptionalTypeInfo(Declared.Of<OrderSaved>());
};

struct OrderTransitionsTypes {
  HaulvaneTypes<base::wire::NullableText, ContainerStatus, ContainerSaved> Declared;
  base::JsonTypeInfo<std::optional<ContainerSaved>> OptionalContainerSaved =
      application::OptionalTypeInfo(Declared.Of<ContainerSaved>());
};

struct BillingCommandsTypes {
  HaulvaneTypes<base::wire::List<base::wire::NullableText>, BillingOutcome> Declared;
  base::JsonTypeInfo<std::optional<BillingOutcome>> OptionalBillingOutcome =
      application::OptionalTypeInfo(Declared.Of<BillingOutcome>());
};

struct RateCommandsTypes {
  HaulvaneTypes<Rate, bool, RateSaved, base::wire::NullableText> Declared;
  base::JsonTypeInfo<std::optional<RateSaved>> OptionalRateSaved =
      application::OptionalTypeInfo(Declared.Of<RateSaved>());
};

struct TariffCommandsTypes {
  HaulvaneTypes<TariffDraft, bool, TariffSaved, base::wire::NullableText, TariffStatus> Declared;
  base::JsonTypeInfo<std::optional<TariffSaved>> OptionalTariffSaved =
      application::OptionalTypeInfo(Declared.Of<TariffSaved>());
};

struct ShippingLineCommandsTypes {
  HaulvaneTypes<ShippingLineSave, ShippingLineSaved, base::wire::NullableText> Declared;
  base::JsonTypeInfo<std::optional<ShippingLineSaved>> OptionalShippingLineSaved =
      application::OptionalTypeInfo(Declared.Of<ShippingLineSaved>());
};

struct LaneCommandsTypes {
  HaulvaneTypes<Lane, bool, LaneSaved, base::wire::NullableText> Declared;
  base::JsonTypeInfo<std::optional<LaneSaved>> OptionalLaneSaved =
      application::OptionalTypeInfo(Declared.Of<LaneSaved>());
};

}  // namespace

QuoteCommandsRelayClient::QuoteCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr QuoteCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<QuoteSaved>> QuoteCommandsRelayClient::SaveAsync(
    std::optional<QuoteSave> save, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<QuoteCommandsTypes>();
  return port_.Invoke(operations::QuoteCommandsSave, types.OptionalQuoteSaved, std::move(cancellation),
                      application::Arg(save, types.Declared.Of<QuoteSave>()));
}

base::Task<base::wire::NullableText> QuoteCommandsRelayClient::DeleteAsync(
    base::wire::NullableText reference, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<QuoteCommandsTypes>();
  return port_.Invoke(operations::QuoteCommandsDelete, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation),
                      application::Arg(reference, types.Declared.Of<base::wire::NullableText>()));
}

QuoteTransitionsRelayClient::QuoteTransitionsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr QuoteTransitionsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<QuoteSaved>> QuoteTransitionsRelayClient::TransitionAsync(
    base::wire::NullableText reference, QuoteStatus target, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<QuoteTransitionsTypes>();
  return port_.Invoke(operations::QuoteTransitionsTransition, types.OptionalQuoteSaved,
                      std::move(cancellation),
                      application::Arg(reference, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(target, types.Declared.Of<QuoteStatus>()));
}

QuoteConversionRelayClient::QuoteConversionRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr QuoteConversionRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<BookingSaved>> QuoteConversionRelayClient::ConvertAsync(
    base::wire::NullableText quoteRef, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<QuoteConversionTypes>();
  return port_.Invoke(operations::QuoteConversionConvert, types.OptionalBookingSaved, std::move(cancellation),
                      application::Arg(quoteRef, types.Declared.Of<base::wire::NullableText>()));
}

BookingCommandsRelayClient::BookingCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr BookingCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<BookingSaved>> BookingCommandsRelayClient::SaveAsync(
    std::optional<BookingSave> save, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BookingCommandsTypes>();
  return port_.Invoke(operations::BookingCommandsSave, types.OptionalBookingSaved, std::move(cancellation),
                      application::Arg(save, types.Declared.Of<BookingSave>()));
}

base::Task<base::wire::NullableText> BookingCommandsRelayClient::DeleteAsync(
    base::wire::NullableText reference, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BookingCommandsTypes>();
  return port_.Invoke(operations::BookingCommandsDelete, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation),
                      application::Arg(reference, types.Declared.Of<base::wire::NullableText>()));
}

BookingTransitionsRelayClient::BookingTransitionsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr BookingTransitionsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<BookingSaved>> BookingTransitionsRelayClient::TransitionAsync(
    base::wire::NullableText reference, BookingStatus target, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BookingTransitionsTypes>();
  return port_.Invoke(operations::BookingTransitionsTransition, types.OptionalBookingSaved,
                      std::move(cancellation),
                      application::Arg(reference, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(target, types.Declared.Of<BookingStatus>()));
}

OrderCommandsRelayClient::OrderCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr OrderCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<OrderSaved>> OrderCommandsRelayClient::RaiseAsync(
    std::optional<Order> draft, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrderCommandsTypes>();
  return port_.Invoke(operations::OrderCommandsRaise, types.OptionalOrderSaved, std::move(cancellation),
                      application::Arg(draft, types.Declared.Of<Order>()));
}

base::Task<std::optional<OrderSaved>> OrderCommandsRelayClient::SaveAsync(
    std::optional<OrderSave> save, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrderCommandsTypes>();
  return port_.Invoke(operations::OrderCommandsSave, types.OptionalOrderSaved, std::move(cancellation),
                      application::Arg(save, types.Declared.Of<OrderSave>()));
}

base::Task<base::wire::NullableText> OrderCommandsRelayClient::DeleteAsync(
    base::wire::NullableText reference, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrderCommandsTypes>();
  return port_.Invoke(operations::OrderCommandsDelete, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation),
                      application::Arg(reference, types.Declared.Of<base::wire::NullableText>()));
}

OrderTransitionsRelayClient::OrderTransitionsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr OrderTransitionsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<ContainerSaved>> OrderTransitionsRelayClient::TransitionAsync(
    base::wire::NullableText reference, ContainerStatus to, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<OrderTransitionsTypes>();
  return port_.Invoke(operations::OrderTransitionsTransition, types.OptionalContainerSaved,
                      std::move(cancellation),
                      application::Arg(reference, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(to, types.Declared.Of<ContainerStatus>()));
}

BillingCommandsRelayClient::BillingCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr BillingCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<BillingOutcome>> BillingCommandsRelayClient::RaiseAsync(
    base::wire::List<base::wire::NullableText> chargeIds, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BillingCommandsTypes>();
  return port_.Invoke(
      operations::BillingCommandsRaise, types.OptionalBillingOutcome, std::move(cancellation),
      application::Arg(chargeIds, types.Declared.Of<base::wire::List<base::wire::NullableText>>()));
}

RateCommandsRelayClient::RateCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr RateCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<RateSaved>> RateCommandsRelayClient::SaveAsync(
    std::optional<Rate> rate, bool create, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<RateCommandsTypes>();
  return port_.Invoke(operations::RateCommandsSave, types.OptionalRateSaved, std::move(cancellation),
                      application::Arg(rate, types.Declared.Of<Rate>()),
                      application::Arg(create, types.Declared.Of<bool>()));
}

base::Task<> RateCommandsRelayClient::DeleteAsync(base::wire::NullableText id,
                                                  base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<RateCommandsTypes>();
  return port_.Send(operations::RateCommandsDelete, std::move(cancellation),
                    application::Arg(id, types.Declared.Of<base::wire::NullableText>()));
}

TariffCommandsRelayClient::TariffCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr TariffCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<TariffSaved>> TariffCommandsRelayClient::SaveAsync(
    std::optional<TariffDraft> draft, bool create, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<TariffCommandsTypes>();
  return port_.Invoke(operations::TariffCommandsSave, types.OptionalTariffSaved, std::move(cancellation),
                      application::Arg(draft, types.Declared.Of<TariffDraft>()),
                      application::Arg(create, types.Declared.Of<bool>()));
}

base::Task<std::optional<TariffSaved>> TariffCommandsRelayClient::MoveAsync(
    base::wire::NullableText id, TariffStatus to, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<TariffCommandsTypes>();
  return port_.Invoke(operations::TariffCommandsMove, types.OptionalTariffSaved, std::move(cancellation),
                      application::Arg(id, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(to, types.Declared.Of<TariffStatus>()));
}

base::Task<base::wire::NullableText> TariffCommandsRelayClient::DeleteAsync(
    base::wire::NullableText id, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<TariffCommandsTypes>();
  return port_.Invoke(operations::TariffCommandsDelete, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation),
                      application::Arg(id, types.Declared.Of<base::wire::NullableText>()));
}

ShippingLineCommandsRelayClient::ShippingLineCommandsRelayClient(
    std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr ShippingLineCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<ShippingLineSaved>> ShippingLineCommandsRelayClient::SaveAsync(
    std::optional<ShippingLineSave> save, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ShippingLineCommandsTypes>();
  return port_.Invoke(operations::ShippingLineCommandsSave, types.OptionalShippingLineSaved,
                      std::move(cancellation), application::Arg(save, types.Declared.Of<ShippingLineSave>()));
}

base::Task<> ShippingLineCommandsRelayClient::DeleteAsync(base::wire::NullableText organizationId,
                                                          base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ShippingLineCommandsTypes>();
  return port_.Send(operations::ShippingLineCommandsDelete, std::move(cancellation),
                    application::Arg(organizationId, types.Declared.Of<base::wire::NullableText>()));
}

LaneCommandsRelayClient::LaneCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr LaneCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<LaneSaved>> LaneCommandsRelayClient::SaveAsync(
    std::optional<Lane> lane, bool create, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<LaneCommandsTypes>();
  return port_.Invoke(operations::LaneCommandsSave, types.OptionalLaneSaved, std::move(cancellation),
                      application::Arg(lane, types.Declared.Of<Lane>()),
                      application::Arg(create, types.Declared.Of<bool>()));
}

base::Task<> LaneCommandsRelayClient::DeleteAsync(base::wire::NullableText code,
                                                  base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<LaneCommandsTypes>();
  return port_.Send(operations::LaneCommandsDelete, std::move(cancellation),
                    application::Arg(code, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::haulvane
