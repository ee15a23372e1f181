#include "modules/haulvane/contracts/relay/PlaceRelayClients.h"

#include <optional>

#include "application/relay/RelayTypeSet.h"
#include "modules/haulvane/contracts/relay/HaulvaneDeclaredFaults.h"
#include "modules/haulvane/contracts/relay/HaulvaneOperations.h"
#include "modules/haulvane/contracts/relay/HaulvaneTypes.h"

namespace modules::haulvane {
namespace {

struct PlaceQueriesTypes {
  HaulvaneTypes<base::wire::RecordList<Place>, base::wire::RecordList<IsoCountry>, LocodeQuery, std::int32_t,
                LocodePage, base::wire::NullableText, LocodeKind, PlaceCataloguePage>
      Declared;
  base::JsonTypeInfo<std::optional<LocodePage>> OptionalLocodePage =
      application::OptionalTypeInfo(Declared.Of<LocodePage>());
  base::JsonTypeInfo<std::optional<PlaceCataloguePage>> OptionalPlaceCataloguePage =
      application::OptionalTypeInfo(Declared.Of<PlaceCataloguePage>());
};

struct PlaceCommandsTypes {
  HaulvaneTypes<Place, PlaceSaved, base::wire::RecordList<LocodeEntry>, base::wire::RecordList<Place>>
      Declared;
  base::JsonTypeInfo<std::optional<PlaceSaved>> OptionalPlaceSaved =
      application::OptionalTypeInfo(Declared.Of<PlaceSaved>());
};

struct CityQueriesTypes {
  HaulvaneTypes<CityListing, base::wire::NullableText, base::DateOnly, base::wire::RecordList<ZonePickRow>>
      Declared;
  base::JsonTypeInfo<std::optional<CityListing>> OptionalCityListing =
      application::OptionalTypeInfo(Declared.Of<CityListing>());
};

struct CityCommandsTypes {
  HaulvaneTypes<CityView, base::wire::NullableText> Declared;
};

struct ServiceAreaQueriesTypes {
  HaulvaneTypes<ServiceAreaListing, ServiceAreaRule, ServiceAreaPreview,
                base::wire::RecordList<ServiceAreaAnchor>, ServiceAreaReach>
      Declared;
  base::JsonTypeInfo<std::optional<ServiceAreaListing>> OptionalServiceAreaListing =
      application::OptionalTypeInfo(Declared.Of<ServiceAreaListing>());
  base::JsonTypeInfo<std::optional<ServiceAreaPreview>> OptionalServiceAreaPreview =
      application::OptionalTypeInfo(Declared.Of<ServiceAreaPreview>());
  base::JsonTypeInfo<std::optional<ServiceAreaReach>> OptionalServiceAreaReach =
      application::OptionalTypeInfo(Declared.Of<ServiceAreaReach>());
};

struct ServiceAreaCommandsTypes {
  HaulvaneTypes<ServiceAreaRule, base::wire::NullableText, ServiceAreaCity,
                base::wire::RecordList<ServiceAreaCity>>
      Declared;
};

struct ServiceAreaCitiesTypes {
  HaulvaneTypes<base::wire::List<base::wire::NullableText>, base::wire::RecordList<ServiceAreaCity>,
                base::wire::NullableText, std::int32_t, double, base::wire::RecordList<ServiceAreaMarket>,
                base::wire::RecordList<ServiceAreaCounty>>
      Declared;
};

}  // namespace

PlaceQueriesRelayClient::PlaceQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr PlaceQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(
      fault, {DeclaredFault::CountryDirectoryUnavailable, DeclaredFault::LocodeDirectoryUnavailable});
}

base::Task<base::wire::RecordList<Place>> PlaceQueriesRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<PlaceQueriesTypes>();
  return port_.Invoke(operations::PlaceQueriesList, types.Declared.Of<base::wire::RecordList<Place>>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<IsoCountry>> PlaceQueriesRelayClient::CountryChoicesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<PlaceQueriesTypes>();
  return port_.Invoke(operations::PlaceQueriesCountryChoices,
                      types.Declared.Of<base::wire::RecordList<IsoCountry>>(), std::move(cancellation));
}

base::Task<std::optional<LocodePage>> PlaceQueriesRelayClient::ListReferenceAsync(
    std::optional<LocodeQuery> query, std::int32_t skip, std::int32_t take,
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<PlaceQueriesTypes>();
  return port_.Invoke(operations::PlaceQueriesListReference, types.OptionalLocodePage,
                      std::move(cancellation), application::Arg(query, types.Declared.Of<LocodeQuery>()),
                      application::Arg(skip, types.Declared.Of<std::int32_t>()),
                      application::Arg(take, types.Declared.Of<std::int32_t>()));
}

base::Task<std::optional<PlaceCataloguePage>> PlaceQueriesRelayClient::CatalogueAsync(
    base::wire::NullableText text, base::wire::NullableText country, LocodeKind kind, std::int32_t skip,
    std::int32_t take, base::wire::NullableText firstCountry, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<PlaceQueriesTypes>();
  return port_.Invoke(operations::PlaceQueriesCatalogue, types.OptionalPlaceCataloguePage,
                      std::move(cancellation),
                      application::Arg(text, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(country, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(kind, types.Declared.Of<LocodeKind>()),
                      application::Arg(skip, types.Declared.Of<std::int32_t>()),
                      application::Arg(take, types.Declared.Of<std::int32_t>()),
                      application::Arg(firstCountry, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::NullableText> PlaceQueriesRelayClient::HomeCountryAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<PlaceQueriesTypes>();
  return port_.Invoke(operations::PlaceQueriesHomeCountry, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation));
}

PlaceCommandsRelayClient::PlaceCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr PlaceCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {DeclaredFault::LocodeDirectoryUnavailable});
}

base::Task<std::optional<PlaceSaved>> PlaceCommandsRelayClient::SaveAsync(
    std::optional<Place> place, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<PlaceCommandsTypes>();
  return port_.Invoke(operations::PlaceCommandsSave, types.OptionalPlaceSaved, std::move(cancellation),
                      application::Arg(place, types.Declared.Of<Place>()));
}

base::Task<base::wire::RecordList<Place>> PlaceCommandsRelayClient::AddFromCatalogueAsync(
    base::wire::RecordList<LocodeEntry> picks, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<PlaceCommandsTypes>();
  return port_.Invoke(operations::PlaceCommandsAddFromCatalogue,
                      types.Declared.Of<base::wire::RecordList<Place>>(), std::move(cancellation),
                      application::Arg(picks, types.Declared.Of<base::wire::RecordList<LocodeEntry>>()));
}

CityQueriesRelayClient::CityQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr CityQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {DeclaredFault::PostalCodeDirectoryUnavailable});
}

base::Task<std::optional<CityListing>> CityQueriesRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<CityQueriesTypes>();
  return port_.Invoke(operations::CityQueriesList, types.OptionalCityListing, std::move(cancellation));
}

base::Task<base::wire::RecordList<ZonePickRow>> CityQueriesRelayClient::PickRowsAsync(
    base::wire::NullableText zoneId, base::DateOnly date, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<CityQueriesTypes>();
  return port_.Invoke(operations::CityQueriesPickRows,
                      types.Declared.Of<base::wire::RecordList<ZonePickRow>>(), std::move(cancellation),
                      application::Arg(zoneId, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(date, types.Declared.Of<base::DateOnly>()));
}

CityCommandsRelayClient::CityCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr CityCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<base::wire::NullableText> CityCommandsRelayClient::ExcludeAsync(
    std::optional<CityView> city, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<CityCommandsTypes>();
  return port_.Invoke(operations::CityCommandsExclude, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation), application::Arg(city, types.Declared.Of<CityView>()));
}

base::Task<base::wire::NullableText> CityCommandsRelayClient::IncludeAsync(
    std::optional<CityView> city, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<CityCommandsTypes>();
  return port_.Invoke(operations::CityCommandsInclude, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation), application::Arg(city, types.Declared.Of<CityView>()));
}

ServiceAreaQueriesRelayClient::ServiceAreaQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr ServiceAreaQueriesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {DeclaredFault::PostalCodeDirectoryUnavailable});
}

base::Task<std::optional<ServiceAreaListing>> ServiceAreaQueriesRelayClient::ListAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ServiceAreaQueriesTypes>();
  return port_.Invoke(operations::ServiceAreaQueriesList, types.OptionalServiceAreaListing,
                      std::move(cancellation));
}

base::Task<std::optional<ServiceAreaPreview>> ServiceAreaQueriesRelayClient::PreviewAsync(
    std::optional<ServiceAreaRule> rule, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ServiceAreaQueriesTypes>();
  return port_.Invoke(operations::ServiceAreaQueriesPreview, types.OptionalServiceAreaPreview,
                      std::move(cancellation), application::Arg(rule, types.Declared.Of<ServiceAreaRule>()));
}

base::Task<base::wire::RecordList<ServiceAreaAnchor>> ServiceAreaQueriesRelayClient::AnchorsAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ServiceAreaQueriesTypes>();
  return port_.Invoke(operations::ServiceAreaQueriesAnchors,
                      types.Declared.Of<base::wire::RecordList<ServiceAreaAnchor>>(),
                      std::move(cancellation));
}

base::Task<std::optional<ServiceAreaReach>> ServiceAreaQueriesRelayClient::ReachAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ServiceAreaQueriesTypes>();
  return port_.Invoke(operations::ServiceAreaQueriesReach, types.OptionalServiceAreaReach,
                      std::move(cancellation));
}

ServiceAreaCommandsRelayClient::ServiceAreaCommandsRelayClient(
    std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr ServiceAreaCommandsRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {});
}

base::Task<base::wire::NullableText> ServiceAreaCommandsRelayClient::AddAsync(
    std::optional<ServiceAreaRule> rule, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ServiceAreaCommandsTypes>();
  return port_.Invoke(operations::ServiceAreaCommandsAdd, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation), application::Arg(rule, types.Declared.Of<ServiceAreaRule>()));
}

base::Task<base::wire::NullableText> ServiceAreaCommandsRelayClient::AddCityAsync(
    std::optional<ServiceAreaCity> city, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ServiceAreaCommandsTypes>();
  return port_.Invoke(operations::ServiceAreaCommandsAddCity, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation), application::Arg(city, types.Declared.Of<ServiceAreaCity>()));
}

base::Task<base::wire::NullableText> ServiceAreaCommandsRelayClient::AddCitiesAsync(
    base::wire::RecordList<ServiceAreaCity> picks, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ServiceAreaCommandsTypes>();
  return port_.Invoke(operations::ServiceAreaCommandsAddCities, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation),
                      application::Arg(picks, types.Declared.Of<base::wire::RecordList<ServiceAreaCity>>()));
}

base::Task<base::wire::NullableText> ServiceAreaCommandsRelayClient::ExcludeCityAsync(
    std::optional<ServiceAreaCity> city, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ServiceAreaCommandsTypes>();
  return port_.Invoke(operations::ServiceAreaCommandsExcludeCity,
                      types.Declared.Of<base::wire::NullableText>(), std::move(cancellation),
                      application::Arg(city, types.Declared.Of<ServiceAreaCity>()));
}

base::Task<base::wire::NullableText> ServiceAreaCommandsRelayClient::RemoveAsync(
    base::wire::NullableText ruleId, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ServiceAreaCommandsTypes>();
  return port_.Invoke(operations::ServiceAreaCommandsRemove, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation),
                      application::Arg(ruleId, types.Declared.Of<base::wire::NullableText>()));
}

ServiceAreaCitiesRelayClient::ServiceAreaCitiesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), Declared) {}

std::exception_ptr ServiceAreaCitiesRelayClient::Declared(const application::RelayFault& fault) {
  return HaulvaneDeclaredFaults::Map(fault, {DeclaredFault::PostalCodeDirectoryUnavailable});
}

base::Task<base::wire::RecordList<ServiceAreaCity>> ServiceAreaCitiesRelayClient::FindAsync(
    base::wire::List<base::wire::NullableText> placeGeoids, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ServiceAreaCitiesTypes>();
  return port_.Invoke(
      operations::ServiceAreaCitiesFind, types.Declared.Of<base::wire::RecordList<ServiceAreaCity>>(),
      std::move(cancellation),
      application::Arg(placeGeoids, types.Declared.Of<base::wire::List<base::wire::NullableText>>()));
}

base::Task<base::wire::RecordList<ServiceAreaCity>> ServiceAreaCitiesRelayClient::SearchAsync(
    base::wire::NullableText text, std::int32_t limit, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ServiceAreaCitiesTypes>();
  return port_.Invoke(operations::ServiceAreaCitiesSearch,
                      types.Declared.Of<base::wire::RecordList<ServiceAreaCity>>(), std::move(cancellation),
                      application::Arg(text, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(limit, types.Declared.Of<std::int32_t>()));
}

base::Task<base::wire::RecordList<ServiceAreaCity>> ServiceAreaCitiesRelayClient::InBoxAsync(
    double south, double west, double north, double east, std::int32_t limit,
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ServiceAreaCitiesTypes>();
  return port_.Invoke(operations::ServiceAreaCitiesInBox,
                      types.Declared.Of<base::wire::RecordList<ServiceAreaCity>>(), std::move(cancellation),
                      application::Arg(south, types.Declared.Of<double>()),
                      application::Arg(west, types.Declared.Of<double>()),
                      application::Arg(north, types.Declared.Of<double>()),
                      application::Arg(east, types.Declared.Of<double>()),
                      application::Arg(limit, types.Declared.Of<std::int32_t>()));
}

base::Task<base::wire::RecordList<ServiceAreaMarket>> ServiceAreaCitiesRelayClient::MarketsAsync(
    base::wire::NullableText text, std::int32_t limit, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ServiceAreaCitiesTypes>();
  return port_.Invoke(operations::ServiceAreaCitiesMarkets,
                      types.Declared.Of<base::wire::RecordList<ServiceAreaMarket>>(), std::move(cancellation),
                      application::Arg(text, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(limit, types.Declared.Of<std::int32_t>()));
}

base::Task<base::wire::List<base::wire::NullableText>> ServiceAreaCitiesRelayClient::StatesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ServiceAreaCitiesTypes>();
  return port_.Invoke(operations::ServiceAreaCitiesStates,
                      types.Declared.Of<base::wire::List<base::wire::NullableText>>(),
                      std::move(cancellation));
}

base::Task<base::wire::RecordList<ServiceAreaCounty>> ServiceAreaCitiesRelayClient::CountiesAsync(
    base::wire::NullableText state, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ServiceAreaCitiesTypes>();
  return port_.Invoke(operations::ServiceAreaCitiesCounties,
                      types.Declared.Of<base::wire::RecordList<ServiceAreaCounty>>(), std::move(cancellation),
                      application::Arg(state, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::haulvane
