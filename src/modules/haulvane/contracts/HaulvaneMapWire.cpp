/*
 * Puts the types behind the map on a wire context: cities, pins, road layers, the service area and
 * zones. Records are declared by subject, followed by the kinds, the lists and finally the keyed
 * maps. The later calls build on the same record types, wrapping them in lists, optionals and
 * maps, so renaming or removing a record means following it through each of those calls.
 */
#include "base/wire/Context.h"
#include "base/wire/Kinds.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/HaulvaneWireAreas.h"
#include "modules/haulvane/contracts/areas/CityCode.h"
#include "modules/haulvane/contracts/areas/CityListing.h"
#include "modules/haulvane/contracts/areas/CityView.h"
#include "modules/haulvane/contracts/areas/ServiceAreaAnchor.h"
#include "modules/haulvane/contracts/areas/ServiceAreaCity.h"
#include "modules/haulvane/contracts/areas/ServiceAreaCounty.h"
#include "modules/haulvane/contracts/areas/ServiceAreaListing.h"
#include "modules/haulvane/contracts/areas/ServiceAreaMarket.h"
#include "modules/haulvane/contracts/areas/ServiceAreaMember.h"
#include "modules/haulvane/contracts/areas/ServiceAreaPreview.h"
#include "modules/haulvane/contracts/areas/ServiceAreaRule.h"
#include "modules/haulvane/contracts/areas/ServiceAreaRuleKind.h"
#include "modules/haulvane/contracts/areas/ZonePickRow.h"
#include "modules/haulvane/contracts/map/CityLocation.h"
#include "modules/haulvane/contracts/map/CityPin.h"
#include "modules/haulvane/contracts/map/MapPins.h"
#include "modules/haulvane/contracts/map/MapSelection.h"
#include "modules/haulvane/contracts/map/MapSelectionFact.h"
#include "modules/haulvane/contracts/map/PortPin.h"
#include "modules/haulvane/contracts/map/TerminalPin.h"
#include "modules/haulvane/contracts/map/ZoneHolding.h"
#include "modules/haulvane/contracts/roads/HazmatDesignation.h"
#include "modules/haulvane/contracts/roads/HazmatRoute.h"
#include "modules/haulvane/contracts/roads/LowBridge.h"
#include "modules/haulvane/contracts/roads/RailCrossing.h"
#include "modules/haulvane/contracts/roads/RoadFeature.h"
#include "modules/haulvane/contracts/roads/RoadFeatureField.h"
#include "modules/haulvane/contracts/roads/RoadSeverity.h"
#include "modules/haulvane/contracts/roads/TruckNetworkDesignation.h"
#include "modules/haulvane/contracts/roads/TruckNetworkSegment.h"
#include "modules/haulvane/contracts/roads/TruckParking.h"
#include "modules/haulvane/contracts/roads/WeighStation.h"
#include "modules/haulvane/contracts/roads/WeighStationKind.h"
#include "modules/haulvane/contracts/zones/CodeHolders.h"
#include "modules/haulvane/contracts/zones/Zone.h"
#include "modules/haulvane/contracts/zones/ZoneKind.h"
#include "modules/haulvane/contracts/zones/ZoneListing.h"
#include "modules/haulvane/contracts/zones/ZoneMembership.h"
#include "modules/haulvane/contracts/zones/ZoneRow.h"
#include "modules/haulvane/contracts/zones/ZoneSaved.h"

namespace modules::haulvane {
namespace {

// Short name for base::wire::RecordList, the same type under another spelling. It differs from the
// Records alias of the directory types, and that matters if both sources are ever compiled as one
// translation unit: their unnamed namespaces would then be one, and an alias template cannot be
// defined twice in it.
template <class R>
using MapRecords = base::wire::RecordList<R>;

}  // namespace

void DeclareMapTypes(base::wire::Context& context) {
  // Service-area cities with their postal codes and holders, city positions and pins.
  context.Declare<CityCode, CityListing, CityLocation, CityPin, CityView, CodeHolders>();
  // The map: hazmat routes, low bridges, pins and the selection card.
  context.Declare<HazmatRoute, LowBridge, MapPins, MapSelection, MapSelectionFact, PortPin>();
  // The road features every layer derives, and the other four road layers.
  context.Declare<RoadFeature, RoadFeatureField, RailCrossing, TruckNetworkSegment, TruckParking,
                  WeighStation>();
  // The service area.
  context.Declare<ServiceAreaRule, ServiceAreaAnchor, ServiceAreaCity, ServiceAreaCounty, ServiceAreaMarket,
                  ServiceAreaMember, ServiceAreaListing, ServiceAreaPreview>();
  // The terminal pin has a call to itself, apart from CityPin and PortPin, which stand in the
  // first two groups. Its list is with the others below.
  context.Declare<TerminalPin>();
  // Zones and the codes picked for them.
  context.Declare<Zone, ZoneMembership, ZoneRow, ZoneListing, ZonePickRow, ZoneHolding, ZoneSaved>();
  // Six kinds, four of them for the road layers, one for service-area rules and one for zones.
  // None has a list or an optional form here, so a contract that needs either has to add that
  // exact type.
  context.Declare<HazmatDesignation, RoadSeverity, ServiceAreaRuleKind, TruckNetworkDesignation,
                  WeighStationKind, ZoneKind>();
  // Of the 34 records above, 27 have a list. The seven without one are CityListing, MapPins,
  // MapSelection, ServiceAreaListing, ServiceAreaPreview, ZoneListing and ZoneSaved. When adding a
  // record, decide on its list separately: MapRecords<Zone> is present because it is written here,
  // not because Zone is declared.
  context.Declare<MapRecords<CityCode>, MapRecords<CityLocation>, MapRecords<CityPin>, MapRecords<CityView>,
                  MapRecords<CodeHolders>, MapRecords<HazmatRoute>, MapRecords<LowBridge>,
                  MapRecords<MapSelectionFact>, MapRecords<PortPin>, MapRecords<RailCrossing>,
                  MapRecords<RoadFeature>, MapRecords<RoadFeatureField>, MapRecords<ServiceAreaAnchor>,
                  MapRecords<ServiceAreaCity>, MapRecords<ServiceAreaCounty>, MapRecords<ServiceAreaMarket>,
                  MapRecords<ServiceAreaMember>, MapRecords<ServiceAreaRule>, MapRecords<TerminalPin>,
                  MapRecords<TruckNetworkSegment>, MapRecords<TruckParking>, MapRecords<WeighStation>,
                  MapRecords<Zone>, MapRecords<ZoneHolding>, MapRecords<ZoneMembership>,
                  MapRecords<ZonePickRow>, MapRecords<ZoneRow>>();
  // City positions by place, zone holdings by postal code, excluded cities' reasons by the install's key.
  context.Declare<base::wire::Map<std::optional<CityLocation>>, base::wire::Map<MapRecords<ZoneHolding>>,
                  ExcludedReasonMap>();
}

}  // namespace modules::haulvane
