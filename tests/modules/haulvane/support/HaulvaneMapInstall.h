#pragma once

#include <map>
#include <string>
#include <vector>

#include "application/relay/GeometryRecords.h"
#include "modules/haulvane/contracts/areas/CityListing.h"
#include "modules/haulvane/contracts/areas/ServiceAreaAnchor.h"
#include "modules/haulvane/contracts/areas/ServiceAreaCounty.h"
#include "modules/haulvane/contracts/areas/ServiceAreaListing.h"
#include "modules/haulvane/contracts/areas/ServiceAreaMarket.h"
#include "modules/haulvane/contracts/areas/ServiceAreaPreview.h"
#include "modules/haulvane/contracts/map/MapPins.h"
#include "modules/haulvane/contracts/map/ZoneHolding.h"
#include "modules/haulvane/contracts/roads/RoadFeature.h"
#include "modules/haulvane/contracts/rows/MapReach.h"
#include "modules/haulvane/contracts/rows/ServiceAreaReach.h"
#include "support/ScriptedInstall.h"

namespace haulvane_test {

// The firm's service area and map as its install answers them: Chatham County, Georgia, taken whole by
// a county rule, with Rincon added on its own and Vernonburg kept out; the cities list of that area,
// the census directory around it, and the map's geography for the county and its neighbours (states,
// counties, postal codes held by the firm's zones, the river, highways, a few road features) with the
// pins of the firm's ports and terminals.
struct HaulvaneMapData {
  using Features = std::vector<application::GeometryFeature>;

  modules::haulvane::ServiceAreaListing Area;
  std::vector<modules::haulvane::ServiceAreaAnchor> Anchors;
  modules::haulvane::ServiceAreaReach Reach;
  modules::haulvane::ServiceAreaPreview Preview;
  modules::haulvane::CityListing Cities;
  // The census places of the directory: the area's and those around it.
  std::vector<modules::haulvane::ServiceAreaCity> Directory;
  std::vector<modules::haulvane::ServiceAreaMarket> Markets;
  std::vector<std::string> States;
  std::map<std::string, std::vector<modules::haulvane::ServiceAreaCounty>> Counties;

  modules::haulvane::MapReach MapReach;
  modules::haulvane::MapPins Pins;
  std::vector<std::pair<std::string, std::vector<modules::haulvane::ZoneHolding>>> Holdings;
  Features StateShapes, CountyShapes, Zctas, Water, Buildings;
  std::map<std::string, Features> Roads;
  std::map<std::string, std::vector<modules::haulvane::RoadFeature>> RoadLayers;

  static HaulvaneMapData Sample();
};

// Scripts the cities list, the service area, the city directory and the map's reads on `install`.
void ScriptHaulvaneMap(test_support::ScriptedInstall& install,
                       const HaulvaneMapData& data = HaulvaneMapData::Sample());

}  // namespace haulvane_test
