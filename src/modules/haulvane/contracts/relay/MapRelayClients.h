#pragma once

#include <exception>
#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/haulvane/contracts/ports/IMapQueries.h"
#include "modules/haulvane/contracts/ports/ITerminalCommands.h"
#include "modules/haulvane/contracts/ports/ITerminalQueries.h"
#include "modules/haulvane/contracts/ports/IZoneCommands.h"
#include "modules/haulvane/contracts/ports/IZoneQueries.h"

namespace modules::haulvane {

// The relay clients of the map, zones and terminals. Each keeps the install's relay client and turns every
// operation into one relay call; a missing relay client throws ArgumentNullException naming "relay".

class MapQueriesRelayClient final : public IMapQueries {
 public:
  explicit MapQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<MapReach>> ReachAsync(base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<MapPins>> PinsAsync(base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<MapSelection>> DescribeAsync(base::wire::NullableText kind,
                                                        base::wire::NullableText id,
                                                        base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<application::GeometryFeature>> StatesAsync(
      std::optional<application::GeoBounds> viewport, std::int32_t zoom,
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<application::GeometryFeature>> CountiesAsync(
      std::optional<application::GeoBounds> viewport, std::int32_t zoom,
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<application::GeometryFeature>> BuildingsAsync(
      std::optional<application::GeoBounds> viewport, std::int32_t zoom,
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<application::GeometryFeature>> RoadsAsync(
      base::wire::NullableText roadClass, std::optional<application::GeoBounds> viewport, std::int32_t zoom,
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<application::GeometryFeature>> WaterAsync(
      std::optional<application::GeoBounds> viewport, std::int32_t zoom,
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<application::GeometryFeature>> ZctasAsync(
      std::optional<application::GeoBounds> viewport, std::int32_t zoom,
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::Map<base::wire::RecordList<ZoneHolding>>> ZoneHoldingsAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<RoadFeature>> RoadLayerAsync(
      base::wire::NullableText kind, std::optional<application::GeoBounds> viewport, std::int32_t zoom,
      base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class ZoneQueriesRelayClient final : public IZoneQueries {
 public:
  explicit ZoneQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<ZoneListing>> ListAsync(base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::List<base::wire::NullableText>> CodesOnAsync(
      base::wire::NullableText zoneId, base::DateOnly date,
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<CodeHolders>> OtherHoldersAsync(
      base::wire::NullableText zoneId, base::wire::List<base::wire::NullableText> codes,
      base::DateOnly effFrom, base::CancellationToken cancellation = {}) override;
  base::Task<base::DateOnly> TodayAsync(base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class ZoneCommandsRelayClient final : public IZoneCommands {
 public:
  explicit ZoneCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<ZoneSaved>> SaveEditAsync(std::optional<Zone> zone, bool create,
                                                     base::wire::List<base::wire::NullableText> codes,
                                                     base::DateOnly effFrom, base::wire::NullableText reason,
                                                     base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText id,
                                                   base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class TerminalQueriesRelayClient final : public ITerminalQueries {
 public:
  explicit TerminalQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<TerminalRow>> ListAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<OrganizationSummary>> OperatorChoicesAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<ContactChoice>> GateContactChoicesAsync(
      base::wire::NullableText operatorOrganizationId, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::NullableText> GatePhoneAsync(base::wire::NullableText gateContactId,
                                                      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Place>> PortChoicesAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<TerminalCataloguePage>> CatalogueAsync(
      base::wire::NullableText text, CataloguePorts ports, std::int32_t skip, std::int32_t take,
      base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

class TerminalCommandsRelayClient final : public ITerminalCommands {
 public:
  explicit TerminalCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<TerminalSaved>> SaveAsync(std::optional<Terminal> terminal,
                                                     base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Terminal>> AddFromCatalogueAsync(
      base::wire::RecordList<CatalogueTerminal> picks, base::CancellationToken cancellation = {}) override;
  base::Task<> DeleteAsync(base::wire::NullableText id, base::CancellationToken cancellation = {}) override;

  // The exception this port declares for a "refused" fault's type, or none.
  static std::exception_ptr Declared(const application::RelayFault& fault);

 private:
  application::RelayPort port_;
};

}  // namespace modules::haulvane
