#pragma once

#include <exception>
#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/haulvane/contracts/ports/ICityCommands.h"
#include "modules/haulvane/contracts/ports/ICityQueries.h"
#include "modules/haulvane/contracts/ports/IPlaceCommands.h"
#include "modules/haulvane/contracts/ports/IPlaceQueries.h"
#include "modules/haulvane/contracts/ports/IServiceAreaCities.h"
#include "modules/haulvane/contracts/ports/IServiceAreaCommands.h"
#include "modules/haulvane/contracts/ports/IServiceAreaQueries.h"

namespace modules::haulvane {

// The relay clients of places, cities and service areas. Each keeps the install's relay client and turns
// every operation into one relay call; a missing relay client throws ArgumentNullException naming "relay".

class PlaceQueriesRelayClient final : public IPlaceQueries {
 public:
  explicit PlaceQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<Place>> ListAsync(base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<IsoCountry>> CountryChoicesAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<LocodePage>> ListReferenceAsync(
      std::optional<LocodeQuery> query, std::int32_t skip, std::int32_t take,
      base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<PlaceCataloguePage>> CatalogueAsync(
      base::wire::NullableText text, base::wire::NullableText country, LocodeKind kind, std::int32_t skip,
      std::int32_t take, base::wire::NullableText firstCountry,
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> HomeCountryAsync(base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class PlaceCommandsRelayClient final : public IPlaceCommands {
 public:
  explicit PlaceCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<PlaceSaved>> SaveAsync(std::optional<Place> place,
                                                  base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Place>> AddFromCatalogueAsync(
      base::wire::RecordList<LocodeEntry> picks, base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class CityQueriesRelayClient final : public ICityQueries {
 public:
  explicit CityQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<CityListing>> ListAsync(base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<ZonePickRow>> PickRowsAsync(
      base::wire::NullableText zoneId, base::DateOnly date,
      base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class CityCommandsRelayClient final : public ICityCommands {
 public:
  explicit CityCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::NullableText> ExcludeAsync(std::optional<CityView> city,
                                                    base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> IncludeAsync(std::optional<CityView> city,
                                                    base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class ServiceAreaQueriesRelayClient final : public IServiceAreaQueries {
 public:
  explicit ServiceAreaQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<ServiceAreaListing>> ListAsync(base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<ServiceAreaPreview>> PreviewAsync(
      std::optional<ServiceAreaRule> rule, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<ServiceAreaAnchor>> AnchorsAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<ServiceAreaReach>> ReachAsync(base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class ServiceAreaCommandsRelayClient final : public IServiceAreaCommands {
 public:
  explicit ServiceAreaCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::NullableText> AddAsync(std::optional<ServiceAreaRule> rule,
                                                base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> AddCityAsync(std::optional<ServiceAreaCity> city,
                                                    base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> AddCitiesAsync(base::wire::RecordList<ServiceAreaCity> picks,
                                                      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> ExcludeCityAsync(std::optional<ServiceAreaCity> city,
                                                        base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> RemoveAsync(base::wire::NullableText ruleId,
                                                   base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class ServiceAreaCitiesRelayClient final : public IServiceAreaCities {
 public:
  explicit ServiceAreaCitiesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<ServiceAreaCity>> FindAsync(
      base::wire::List<base::wire::NullableText> placeGeoids,
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<ServiceAreaCity>> SearchAsync(
      base::wire::NullableText text, std::int32_t limit, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<ServiceAreaCity>> InBoxAsync(
      double south, double west, double north, double east, std::int32_t limit,
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<ServiceAreaMarket>> MarketsAsync(
      base::wire::NullableText text, std::int32_t limit, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::List<base::wire::NullableText>> StatesAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<ServiceAreaCounty>> CountiesAsync(
      base::wire::NullableText state, base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

}  // namespace modules::haulvane
