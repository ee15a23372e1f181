#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "modules/haulvane/contracts/areas/ServiceAreaCity.h"
#include "modules/haulvane/contracts/areas/ServiceAreaListing.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/maps/MapFeatureRef.h"
#include "tirsane/scene/LoadTicket.h"

namespace tirsane {
class FrameDispatcher;
class ScrollView;
}  // namespace tirsane

namespace modules::haulvane {

class IPlaceCommands;
class IPlaceQueries;
class IServiceAreaCities;
class IServiceAreaCommands;
class IServiceAreaQueries;
class MapPage;
class ServiceAreaPanel;
class WorldCityFeatures;

// The service area on the module map: the rules panel on the left and the map on the right, whose cities
// layer shows every census place around the view coloured by its status. Selecting a city on the map
// reads its facts into the selection pane with the panel's action for it; every change the panel stores
// reloads the page. Only the load started last is shown.
class ServiceAreaPage : public tirsane::Grid {
 public:
  static constexpr float PanelWidth = 340;
  static constexpr float PanelMinHeight = 796;
  static constexpr const char* NoServiceArea =
      "No service area: this install composes no customer database, so rules cannot be stored.";

  ServiceAreaPage(std::shared_ptr<MapPage> map, std::shared_ptr<IServiceAreaQueries> area,
                  std::shared_ptr<IPlaceQueries> places, std::shared_ptr<IServiceAreaCommands> commands,
                  std::shared_ptr<IServiceAreaCities> cities, std::shared_ptr<IPlaceCommands> placeCommands);
  ~ServiceAreaPage() override;

  // Also the map page's and the panel's.
  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> ui);
  const std::shared_ptr<MapPage>& Map() const { return map_; }
  const std::shared_ptr<ServiceAreaPanel>& Panel() const { return panel_; }
  const std::shared_ptr<tirsane::ScrollView>& Scroller() const { return scroll_; }
  // None without a city port.
  const std::shared_ptr<WorldCityFeatures>& CityFeatures() const { return cityFeatures_; }
  const ServiceAreaListing& Listing() const { return listing_; }

  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});

  base::Event<base::Task<>> Working;

  void Layout() override;

 private:
  void OnSelection(const std::optional<tirsane::maps::MapFeatureRef>& selection);
  base::Task<> SelectAsync(std::shared_ptr<IServiceAreaCities> cities, tirsane::maps::MapFeatureRef selection,
                           std::string geoid, base::CancellationToken cancellation = {});
  void ShowCity(const tirsane::maps::MapFeatureRef& selection, const std::optional<ServiceAreaCity>& city);
  void Start(base::Task<> task);

  std::shared_ptr<MapPage> map_;
  std::shared_ptr<IServiceAreaQueries> area_;
  std::shared_ptr<IPlaceQueries> places_;
  std::shared_ptr<IServiceAreaCities> cities_;
  std::shared_ptr<tirsane::ScrollView> scroll_;
  std::shared_ptr<ServiceAreaPanel> panel_;
  std::shared_ptr<WorldCityFeatures> cityFeatures_;
  ServiceAreaListing listing_ = ServiceAreaListing::Empty(std::nullopt);
  // The ticket of the load started last; an older one finishing later is dropped.
  tirsane::LoadTicket loads_;
};

}  // namespace modules::haulvane
