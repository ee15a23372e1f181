#include "modules/haulvane/contracts/relay/MapRelayClients.h"

#include <optional>

#include "application/relay/RelayTypeSet.h"
#include "modules/haulvane/contracts/relay/HaulvaneDeclaredFaults.h"
#include "modules/haulvane/contracts/relay/HaulvaneOperations.h"
#include "modules/haulvane/contracts/relay/HaulvaneTypes.h"

namespace modules::haulvane {
namespace {

struct MapQueriesTypes {
  HaulvaneTypes<MapReach, MapPins, base::wire::NullableText, MapSelection, application::GeoBounds,
                std::int32_t, base::wire::RecordList<application::GeometryFeature>,
                base::wire::Map<base::wire::RecordList<ZoneHolding>>, base::wire::RecordList<RoadFeature>>
      Declared;
  base::JsonTypeInfo<std::optional<MapReach>> OptionalMapReach =
      application::OptionalTypeInfo(Declared.Of<MapReach>());
  base::JsonTypeInfo<std::optional<MapPins>> OptionalMapPins =
      application::OptionalTypeInfo(Declared.Of<MapPins>());
  base::JsonTypeInfo<std::optional<MapSelection>> OptionalMapSelection =
      application::OptionalTypeInfo(Declared.Of<MapSelection>());
};

struct ZoneQueriesTypes {
  HaulvaneTypes<ZoneListing, base::wire::NullableText, base::DateOnly,
                base::wire::List<base::wire::NullableText>, base::wire::RecordList<CodeHolders>>
      Declared;
  base::JsonTypeInfo<std::optional<ZoneListing>> OptionalZoneListing =
      application::OptionalTypeInfo(Declared.Of<ZoneListing>());
};

struct ZoneCommandsTypes {
  HaulvaneTypes<Zone, bool, base::wire::List<base::wire::NullableText>, base::DateOnly,
                base::wire::NullableText, ZoneSaved>
      Declared;
  base::JsonTypeInfo<std::optional<ZoneSaved>> OptionalZoneSaved =
      application::OptionalTypeInfo(Declared.Of<ZoneSaved>());
};

struct TerminalQueriesTypes {
  HaulvaneTypes<base::wire::RecordList<TerminalRow>, base::wire::RecordList<OrganizationSummary>,
                base::wire::NullableText, base::wire::RecordList<ContactChoice>,
                base::wire::RecordList<Place>, CataloguePorts, std::int32_t, TerminalCataloguePage>
      Declared;
  base::JsonTypeInfo<std::optional<TerminalCataloguePage>> OptionalTerminalCataloguePage =
      application::OptionalTypeInfo(Declared.Of<TerminalCataloguePage>());
};

struct TerminalCommandsTypes {
  HaulvaneTypes<Terminal, TerminalSaved, base::wire::RecordList<CatalogueTerminal>,
                base::wire::RecordList<Terminal>, base::wire::NullableText>
      Declared;
  base::JsonTypeInfo<std::optional<TerminalSaved>> OptionalTerminalSaved =
      application::OptionalTypeInfo(Declared.Of<TerminalSaved>());
};

}  // namespace

MapQueriesRelayClient::MapQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr MapQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<MapReach>> MapQueriesRelayClient::ReachAsync(base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<MapQueriesTypes>();
  return port_.Invoke(operations::MapQueriesReach, types.OptionalMapReach, std::move(cancellation));
}

base::Task<std::optional<MapPins>> MapQueriesRelayClient::PinsAsync(base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<MapQueriesTypes>();
  return port_.Invoke(operations::MapQueriesPins, types.OptionalMapPins, std::move(cancellation));
}

base::Task<std::optional<MapSelection>> MapQueriesRelayClient::DescribeAsync(
    base::wire::NullableText kind, base::wire::NullableText id, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<MapQueriesTypes>();
  return port_.Invoke(operations::MapQueriesDescribe, types.OptionalMapSelection, std::move(cancellation),
                      application::Arg(kind, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(id, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<application::GeometryFeature>> MapQueriesRelayClient::StatesAsync(
    std::optional<application::GeoBounds> viewport, std::int32_t zoom, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<MapQueriesTypes>();
  return port_.Invoke(
      operations::MapQueriesStates, types.Declared.Of<base::wire::RecordList<application::GeometryFeature>>(),
      std::move(cancellation), application::Arg(viewport, types.Declared.Of<application::GeoBounds>()),
      application::Arg(zoom, types.Declared.Of<std::int32_t>()));
}

base::Task<base::wire::RecordList<application::GeometryFeature>> MapQueriesRelayClient::CountiesAsync(
    std::optional<application::GeoBounds> viewport, std::int32_t zoom, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<MapQueriesTypes>();
  return port_.Invoke(operations::MapQueriesCounties,
                      types.Declared.Of<base::wire::RecordList<application::GeometryFeature>>(),
                      std::move(cancellation),
                      application::Arg(viewport, types.Declared.Of<application::GeoBounds>()),
                      application::Arg(zoom, types.Declared.Of<std::int32_t>()));
}

base::Task<base::wire::RecordList<application::GeometryFeature>> MapQueriesRelayClient::BuildingsAsync(
    std::optional<application::GeoBounds> viewport, std::int32_t zoom, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<MapQueriesTypes>();
  return port_.Invoke(operations::MapQueriesBuildings,
                      types.Declared.Of<base::wire::RecordList<application::GeometryFeature>>(),
                      std::move(cancellation),
                      application::Arg(viewport, types.Declared.Of<application::GeoBounds>()),
                      application::Arg(zoom, types.Declared.Of<std::int32_t>()));
}

base::Task<base::wire::RecordList<application::GeometryFeature>> MapQueriesRelayClient::RoadsAsync(
    base::wire::NullableText roadClass, std::optional<application::GeoBounds> viewport, std::int32_t zoom,
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<MapQueriesTypes>();
  return port_.Invoke(
      operations::MapQueriesRoads, types.Declared.Of<base::wire::RecordList<application::GeometryFeature>>(),
      std::move(cancellation), application::Arg(roadClass, types.Declared.Of<base::wire::NullableText>()),
      application::Arg(viewport, types.Declared.Of<application::GeoBounds>()),
      application::Arg(zoom, types.Declared.Of<std::int32_t>()));
}

base::Task<base::wire::RecordList<application::GeometryFeature>> MapQueriesRelayClient::WaterAsync(
    std::optional<application::GeoBounds> viewport, std::int32_t zoom, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<MapQueriesTypes>();
  return port_.Invoke(
      operations::MapQueriesWater, types.Declared.Of<base::wire::RecordList<application::GeometryFeature>>(),
      std::move(cancellation), application::Arg(viewport, types.Declared.Of<application::GeoBounds>()),
      application::Arg(zoom, types.Declared.Of<std::int32_t>()));
}

base::Task<base::wire::RecordList<application::GeometryFeature>> MapQueriesRelayClient::ZctasAsync(
    std::optional<application::GeoBounds> viewport, std::int32_t zoom, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<MapQueriesTypes>();
  return port_.Invoke(
      operations::MapQueriesZctas, types.Declared.Of<base::wire::RecordList<application::GeometryFeature>>(),
      std::move(cancellation), application::Arg(viewport, types.Declared.Of<application::GeoBounds>()),
      application::Arg(zoom, types.Declared.Of<std::int32_t>()));
}

base::Task<base::wire::Map<base::wire::RecordList<ZoneHolding>>> MapQueriesRelayClient::ZoneHoldingsAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<MapQueriesTypes>();
  return port_.Invoke(operations::MapQueriesZoneHoldings,
                      types.Declared.Of<base::wire::Map<base::wire::RecordList<ZoneHolding>>>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<RoadFeature>> MapQueriesRelayClient::RoadLayerAsync(
    base::wire::NullableText kind, std::optional<application::GeoBounds> viewport, std::int32_t zoom,
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<MapQueriesTypes>();
  return port_.Invoke(operations::MapQueriesRoadLayer,
                      types.Declared.Of<base::wire::RecordList<RoadFeature>>(), std::move(cancellation),
                      application::Arg(kind, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(viewport, types.Declared.Of<application::GeoBounds>()),
                      application::Arg(zoom, types.Declared.Of<std::int32_t>()));
}

ZoneQueriesRelayClient::ZoneQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr ZoneQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<ZoneListing>> ZoneQueriesRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ZoneQueriesTypes>();
  return port_.Invoke(operations::ZoneQueriesList, types.OptionalZoneListing, std::move(cancellation));
}

base::Task<base::wire::List<base::wire::NullableText>> ZoneQueriesRelayClient::CodesOnAsync(
    base::wire::NullableText zoneId, base::DateOnly date, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ZoneQueriesTypes>();
  return port_.Invoke(
      operations::ZoneQueriesCodesOn, types.Declared.Of<base::wire::List<base::wire::NullableText>>(),
      std::move(cancellation), application::Arg(zoneId, types.Declared.Of<base::wire::NullableText>()),
      application::Arg(date, types.Declared.Of<base::DateOnly>()));
}

base::Task<base::wire::RecordList<CodeHolders>> ZoneQueriesRelayClient::OtherHoldersAsync(
    base::wire::NullableText zoneId, base::wire::List<base::wire::NullableText> codes, base::DateOnly effFrom,
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ZoneQueriesTypes>();
  return port_.Invoke(
      operations::ZoneQueriesOtherHolders, types.Declared.Of<base::wire::RecordList<CodeHolders>>(),
      std::move(cancellation), application::Arg(zoneId, types.Declared.Of<base::wire::NullableText>()),
      application::Arg(codes, types.Declared.Of<base::wire::List<base::wire::NullableText>>()),
      application::Arg(effFrom, types.Declared.Of<base::DateOnly>()));
}

base::Task<base::DateOnly> ZoneQueriesRelayClient::TodayAsync(base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ZoneQueriesTypes>();
  return port_.Invoke(operations::ZoneQueriesToday, types.Declared.Of<base::DateOnly>(),
                      std::move(cancellation));
}

ZoneCommandsRelayClient::ZoneCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr ZoneCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<ZoneSaved>> ZoneCommandsRelayClient::SaveEditAsync(
    std::optional<Zone> zone, bool create, base::wire::List<base::wire::NullableText> codes,
    base::DateOnly effFrom, base::wire::NullableText reason, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ZoneCommandsTypes>();
  return port_.Invoke(
      operations::ZoneCommandsSaveEdit, types.OptionalZoneSaved, std::move(cancellation),
      application::Arg(zone, types.Declared.Of<Zone>()), application::Arg(create, types.Declared.Of<bool>()),
      application::Arg(codes, types.Declared.Of<base::wire::List<base::wire::NullableText>>()),
      application::Arg(effFrom, types.Declared.Of<base::DateOnly>()),
      application::Arg(reason, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::NullableText> ZoneCommandsRelayClient::DeleteAsync(
    base::wire::NullableText id, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ZoneCommandsTypes>();
  return port_.Invoke(operations::ZoneCommandsDelete, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation),
                      application::Arg(id, types.Declared.Of<base::wire::NullableText>()));
}

TerminalQueriesRelayClient::TerminalQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr TerminalQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(
      fault, {DeclaredFault::AccountingNotComposed, DeclaredFault::TerminalCatalogueUnavailable});
}

base::Task<base::wire::RecordList<TerminalRow>> TerminalQueriesRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<TerminalQueriesTypes>();
  return port_.Invoke(operations::TerminalQueriesList,
                      types.Declared.Of<base::wire::RecordList<TerminalRow>>(), std::move(cancellation));
}

base::Task<base::wire::RecordList<OrganizationSummary>> TerminalQueriesRelayClient::OperatorChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<TerminalQueriesTypes>();
  return port_.Invoke(operations::TerminalQueriesOperatorChoices,
                      types.Declared.Of<base::wire::RecordList<OrganizationSummary>>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<ContactChoice>> TerminalQueriesRelayClient::GateContactChoicesAsync(
    base::wire::NullableText operatorOrganizationId, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<TerminalQueriesTypes>();
  return port_.Invoke(
      operations::TerminalQueriesGateContactChoices,
      types.Declared.Of<base::wire::RecordList<ContactChoice>>(), std::move(cancellation),
      application::Arg(operatorOrganizationId, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::NullableText> TerminalQueriesRelayClient::GatePhoneAsync(
    base::wire::NullableText gateContactId, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<TerminalQueriesTypes>();
  return port_.Invoke(operations::TerminalQueriesGatePhone, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation),
                      application::Arg(gateContactId, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<Place>> TerminalQueriesRelayClient::PortChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<TerminalQueriesTypes>();
  return port_.Invoke(operations::TerminalQueriesPortChoices,
                      types.Declared.Of<base::wire::RecordList<Place>>(), std::move(cancellation));
}

base::Task<std::optional<TerminalCataloguePage>> TerminalQueriesRelayClient::CatalogueAsync(
    base::wire::NullableText text, CataloguePorts ports, std::int32_t skip, std::int32_t take,
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<TerminalQueriesTypes>();
  return port_.Invoke(operations::TerminalQueriesCatalogue, types.OptionalTerminalCataloguePage,
                      std::move(cancellation),
                      application::Arg(text, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(ports, types.Declared.Of<CataloguePorts>()),
                      application::Arg(skip, types.Declared.Of<std::int32_t>()),
                      application::Arg(take, types.Declared.Of<std::int32_t>()));
}

TerminalCommandsRelayClient::TerminalCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr TerminalCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<std::optional<TerminalSaved>> TerminalCommandsRelayClient::SaveAsync(
    std::optional<Terminal> terminal, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<TerminalCommandsTypes>();
  return port_.Invoke(operations::TerminalCommandsSave, types.OptionalTerminalSaved, std::move(cancellation),
                      application::Arg(terminal, types.Declared.Of<Terminal>()));
}

base::Task<base::wire::RecordList<Terminal>> TerminalCommandsRelayClient::AddFromCatalogueAsync(
    base::wire::RecordList<CatalogueTerminal> picks, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<TerminalCommandsTypes>();
  return port_.Invoke(
      operations::TerminalCommandsAddFromCatalogue, types.Declared.Of<base::wire::RecordList<Terminal>>(),
      std::move(cancellation),
      application::Arg(picks, types.Declared.Of<base::wire::RecordList<CatalogueTerminal>>()));
}

base::Task<> TerminalCommandsRelayClient::DeleteAsync(base::wire::NullableText id,
                                                      base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<TerminalCommandsTypes>();
  return port_.Send(operations::TerminalCommandsDelete, std::move(cancellation),
                    application::Arg(id, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::haulvane
