#pragma once

#include <functional>
#include <memory>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/haulvane/contracts/map/MapPins.h"
#include "tirsane/data/Item.h"
#include "tirsane/maps/GeoPoint.h"
#include "tirsane/maps/IMapFeatures.h"

namespace markup {
class MainView;
}
namespace tirsane {
class FrameDispatcher;
class UiElement;
}  // namespace tirsane
namespace tirsane::maps {
class MapView;
}

namespace modules::haulvane {

class IMapQueries;

// Small fixed maps in the blades of the ports, terminals and cities lists: counties and main roads
// around the selected place, every known pin, and a ring on the place. The pins are loaded once, at the
// first blade that asks; until then (and for good after a failed load) the blades show no map.
class BladeMiniMaps : public std::enable_shared_from_this<BladeMiniMaps> {
 public:
  using WorkingAction = std::function<void(base::Task<>)>;

  explicit BladeMiniMaps(std::shared_ptr<IMapQueries> queries);

  const std::shared_ptr<IMapQueries>& Queries() const { return queries_; }
  const MapPins& Pins() const { return pins_; }
  const base::Task<>& Loading() const { return loading_; }
  bool Loaded() const { return loaded_; }

  // A null view or working action is an ArgumentNullException naming "view" or "working".
  void Attach(const std::shared_ptr<markup::MainView>& view, WorkingAction working,
              std::shared_ptr<tirsane::FrameDispatcher> ui);
  // The figure of a list row, once the pins are here.
  std::shared_ptr<tirsane::UiElement> FigureOf(const tirsane::Item& row,
                                               const std::shared_ptr<markup::MainView>& view,
                                               const WorkingAction& working,
                                               const std::shared_ptr<tirsane::FrameDispatcher>& ui);

  // Stores the pins on the thread it returns to; without a port, nothing.
  base::Task<> LoadAsync(base::CancellationToken cancellation = {});
  // The pins are taken, and the view rebound, on `ui` (the frame thread), never on the thread the port
  // answered on: the blade reads both there.
  base::Task<> LoadThenBindAsync(std::weak_ptr<markup::MainView> view,
                                 std::shared_ptr<tirsane::FrameDispatcher> ui);

  std::shared_ptr<tirsane::maps::MapView> For(const tirsane::Item& row) const;
  std::shared_ptr<tirsane::maps::MapView> Build(tirsane::maps::GeoPoint point, double zoom) const;
  tirsane::maps::MapFeatures Neighbours() const;

 private:
  std::shared_ptr<IMapQueries> queries_;
  MapPins pins_ = MapPins::Empty();
  base::Task<> loading_;
  bool loaded_ = false;
};

}  // namespace modules::haulvane
