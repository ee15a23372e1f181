/*
 * These tests call MapView directly to check its view limits, drawing order, feature loading and
 * focusing. Loading is driven like frames: FeaturesOf asks for a layer's features or hands back
 * those held, and Update moves time forward by the given seconds. Synchronous sources answer
 * within the call, while held ones answer when the test completes a request, so each stage can be
 * checked. A request belongs to one view, and changing the view, the source or the map's life
 * cancels it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "MapTestSources.h"
#include "MapViewTestAccess.h"
#include "base/Exceptions.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/PointFeature.h"

namespace tirsane::maps {
namespace {

using fixtures::CountingList;
using fixtures::HeldMapFeatures;

std::shared_ptr<MapView> MakeMap(float width = 400, float height = 300) {
  auto map = std::make_shared<MapView>();
  map->SetBounds(gfx::Rect::FromXYWH(0, 0, width, height));
  return map;
}

// The latitude limit is that of the Web Mercator projection. The second call clamps to the same
// center, so it is compared after clamping and raises nothing.
TEST(MapView, CenterIsClampedAndRaisesOnlyOnChange) {
  auto map = MakeMap();
  int changes = 0;
  auto sub = map->ViewChanged.SubscribeScoped([&] { ++changes; });
  map->SetCenter({90, 200});
  EXPECT_EQ(map->Center(), GeoPoint(85.0511287798066, 180));
  EXPECT_EQ(changes, 1);
  map->SetCenter({90, 200});
  EXPECT_EQ(changes, 1);
}

TEST(MapView, ZoomStepsToWholeLevelsWithinTheLimits) {
  struct Case {
    double From;
    bool In;
    // A zoom within a tiny distance of a whole level counts as that level: 7.9999999999 steps in
    // to 9, not 8. Otherwise a step goes to the next whole level, as 8.3 to 9 and 7.5 to 7.
    double To;
  } cases[] = {{8.3, true, 9},  {7.9999999999, true, 9}, {8, false, 7},
               {7.5, false, 7}, {20, true, 20},          {5, false, 5}};
  for (const Case& c : cases) {
    auto map = MakeMap();
    map->SetZoom(c.From);
    c.In ? map->ZoomIn() : map->ZoomOut();
    EXPECT_DOUBLE_EQ(map->Zoom(), c.To) << c.From << (c.In ? " in" : " out");
  }
  auto map = MakeMap();
  // This is 5e-10 short of the limit of 20, close enough to count as reached.
  map->SetZoom(19.9999999995);
  EXPECT_FALSE(map->CanZoomIn());
  EXPECT_TRUE(map->CanZoomOut());
  map->SetZoom(30);
  EXPECT_EQ(map->Zoom(), 20);
  // The lower limit now lies above the upper one of 20. The zoom stands until the next SetZoom,
  // which has no valid range left and throws.
  map->SetMinZoom(21);
  EXPECT_EQ(map->Zoom(), 20);  // not re-clamped until set
  EXPECT_THROW(map->SetZoom(10), base::ArgumentException);
}

TEST(MapView, ZoomAtKeepsThePlaceUnderThePoint) {
  auto map = MakeMap();
  // The point is away from the middle (200, 150), so the center has to shift for the place beneath
  // it to stay.
  const gfx::Point at{310, 40};
  const GeoPoint before = map->Unproject(at);
  map->ZoomAt(at, 1.5);
  const GeoPoint after = map->Unproject(at);
  EXPECT_NEAR(after.Latitude, before.Latitude, 1e-6);
  EXPECT_NEAR(after.Longitude, before.Longitude, 1e-6);
  EXPECT_DOUBLE_EQ(map->Zoom(), 9.5);
  // Project must undo Unproject; the thousandth of a pixel leaves room for float rounding.
  const gfx::Point back = map->Project(map->Unproject({123, 77}));
  EXPECT_NEAR(back.X, 123, 1e-3);
  EXPECT_NEAR(back.Y, 77, 1e-3);
}

TEST(MapView, DrawOrderPutsRoutesJustBelowTheFirstPinLayer) {
  auto a = std::make_shared<PolygonLayer>("A", nullptr);
  auto r = std::make_shared<RouteLayer>("R", nullptr);
  auto b = std::make_shared<LineLayer>("B", nullptr);
  auto p = std::make_shared<PointLayer>("P", nullptr);
  auto c = std::make_shared<PolygonLayer>("C", nullptr);
  auto ids = [](const std::vector<MapView::LayerPtr>& layers) {
    std::string text;
    for (const auto& layer : layers) text += layer->Id();
    return text;
  };
  // In the first row R moves from second place to just before P while the others keep their order.
  // With no pin layer, as in the second, routes go to the top.
  struct Case {
    std::vector<MapView::LayerPtr> Layers;
    std::string Order;
  } cases[] = {{{a, r, b, p, c}, "ABRPC"}, {{r, a, b}, "ABR"}, {{a, b, p, c}, "ABPC"}, {{}, ""}};
  for (const Case& c : cases) {
    auto map = MakeMap();
    map->Layers() = c.Layers;
    EXPECT_EQ(ids(map->DrawOrder()), c.Order);
  }
}

TEST(MapView, ASynchronousSourceIsAskedOnEveryChangeOfViewAndReusedOtherwise) {
  auto map = MakeMap();
  auto list =
      std::make_shared<CountingList>(MapFeatures{std::make_shared<PointFeature>("p", "pin", map->Center())});
  auto layer = std::make_shared<PointLayer>("pins", list);
  EXPECT_EQ(map->FeaturesOf(layer).size(), 1u);
  EXPECT_EQ(map->FeaturesOf(layer).size(), 1u);
  EXPECT_EQ(list->Asks, 1);
  // Five pixels are enough to count as a new view, and a synchronous source is asked without any
  // quiet time.
  map->PanBy(5, 0);
  map->FeaturesOf(layer);
  EXPECT_EQ(list->Asks, 2);
  // The view is the first one again, but the answer held belongs to the panned view, so it cannot
  // be reused.
  map->PanBy(-5, 0);
  map->FeaturesOf(layer);
  EXPECT_EQ(list->Asks, 3);
  map->InvalidateFeatures();
  map->FeaturesOf(layer);
  EXPECT_EQ(list->Asks, 4);
  EXPECT_FALSE(map->IsLoadingFeatures());
}

TEST(MapView, AnAsynchronousSourceIsAskedAfterStillnessAndCancelledByAChange) {
  auto map = MakeMap();
  auto source = std::make_shared<HeldMapFeatures>();
  auto layer = std::make_shared<PointLayer>("pins", source);
  std::vector<std::string> events;
  auto loaded =
      map->LayerLoaded.SubscribeScoped([&](const MapView::LayerPtr&) { events.push_back("loaded"); });
  // The error arrives as an exception_ptr, whose text can only be read by throwing it again.
  auto failed = map->LayerFailed.SubscribeScoped([&](const MapView::LayerPtr&, std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      events.push_back(std::string("failed: ") + e.what());
    }
  });

  // The first fetch goes at once.
  const GeoPoint start = map->Center();
  map->FeaturesOf(layer);
  ASSERT_EQ(source->Requests.size(), 1u);
  EXPECT_TRUE(map->IsLoadingFeatures());
  // Completing the request is not enough by itself; the map takes the answer up in a later frame.
  source->Requests[0].Answer->SetResult({std::make_shared<PointFeature>("a", "pin", map->Center())});
  map->Update(0.016f);
  EXPECT_EQ(map->FeaturesOf(layer).size(), 1u);
  EXPECT_EQ(events, std::vector<std::string>{"loaded"});

  // A moved view waits for 0.15 s of stillness, keeping the old features meanwhile.
  map->PanBy(30, 0);
  // This call lets the map see the new view, which it must not fetch yet.
  map->FeaturesOf(layer);
  map->Update(0.1f);
  EXPECT_EQ(map->FeaturesOf(layer).size(), 1u);
  EXPECT_EQ(source->Requests.size(), 1u);
  // 0.1 + 0.06 = 0.16 s is past the quiet time, and the call to FeaturesOf in between did not
  // restart it.
  map->Update(0.06f);
  map->FeaturesOf(layer);
  ASSERT_EQ(source->Requests.size(), 2u);
  EXPECT_EQ(source->Requests[1].Bounds, map->ViewportBounds());

  // A change before the answer cancels the request; its late failure is never reported.
  map->PanBy(30, 0);
  map->FeaturesOf(layer);
  map->Update(0.2f);
  map->FeaturesOf(layer);
  ASSERT_EQ(source->Requests.size(), 3u);
  EXPECT_TRUE(source->Requests[1].Cancellation.IsCancellationRequested());
  // Request 1 was cancelled by the second pan, so its error is dropped, while request 2 is current
  // and its error is reported.
  source->Requests[1].Answer->SetException(std::make_exception_ptr(std::runtime_error("late")));
  source->Requests[2].Answer->SetException(std::make_exception_ptr(std::runtime_error("down")));
  map->Update(0.016f);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "failed: down"}));
  // The previous answer stays, and the failed view is not asked again every frame.
  map->Update(1);
  EXPECT_EQ(map->FeaturesOf(layer).size(), 1u);
  EXPECT_EQ(source->Requests.size(), 3u);
  // Once its late answer has come, a cancelled request is no longer kept.
  EXPECT_TRUE(MapViewTestAccess::Fetch(*map, *layer)->Abandoned.empty());

  // A view that returns to the last answer's view reuses it.
  map->SetCenter(start);
  map->Update(1);
  map->FeaturesOf(layer);
  EXPECT_EQ(source->Requests.size(), 3u);
  // Invalidating asks at once, whatever the quiet time.
  map->InvalidateFeatures();
  map->FeaturesOf(layer);
  EXPECT_EQ(source->Requests.size(), 4u);
}

TEST(MapView, ReplacingALayersSourceCancelsItsRequestAndAsksTheNewOne) {
  auto map = MakeMap();
  auto held = std::make_shared<HeldMapFeatures>();
  auto layer = std::make_shared<PointLayer>("pins", held);
  map->FeaturesOf(layer);
  auto list = std::make_shared<CountingList>(MapFeatures{});
  // The pending request belongs to the old source, so its answer must not end up as the new
  // source's features.
  layer->SetFeatures(list);
  map->FeaturesOf(layer);
  EXPECT_TRUE(held->Requests[0].Cancellation.IsCancellationRequested());
  EXPECT_EQ(list->Asks, 1);
  EXPECT_FALSE(map->IsLoadingFeatures());
  // Destroying the map cancels what is in flight.
  auto other = std::make_shared<PointLayer>("other", held);
  map->FeaturesOf(other);
  // The token is copied so that it can still be read after the map is gone.
  const base::CancellationToken token = held->Requests[1].Cancellation;
  map.reset();
  EXPECT_TRUE(token.IsCancellationRequested());
}

TEST(MapView, HeldFeaturesNeverAsk) {
  auto map = MakeMap();
  auto list =
      std::make_shared<CountingList>(MapFeatures{std::make_shared<PointFeature>("p", "pin", map->Center())});
  auto layer = std::make_shared<PointLayer>("pins", list);
  EXPECT_TRUE(map->HeldFeaturesOf(*layer).empty());
  EXPECT_EQ(list->Asks, 0);
  map->FeaturesOf(layer);
  map->PanBy(50, 0);
  // The one feature comes from the view before the pan; being out of date does not make this call
  // ask.
  EXPECT_EQ(map->HeldFeaturesOf(*layer).size(), 1u);
  EXPECT_EQ(list->Asks, 1);
}

TEST(MapView, FocusFeatureFindsListedFeaturesOutsideTheView) {
  auto map = MakeMap();
  auto far = std::make_shared<PointFeature>("far", "terminal", GeoPoint(40, -74));
  auto layer = std::make_shared<PointLayer>("pins", std::make_shared<MapFeatureList>(MapFeatures{far}));
  // Focusing must find the feature even though its layer is hidden and it lies far outside the
  // view.
  layer->IsVisible = false;
  map->Layers().push_back(layer);
  std::vector<std::optional<MapFeatureRef>> selections;
  auto sub = map->SelectionChanged.SubscribeScoped(
      [&](const std::optional<MapFeatureRef>& r) { selections.push_back(r); });
  // With no place given, the feature's own position becomes the center, and its kind completes the
  // selection.
  map->FocusFeature("far", std::nullopt, 12.0);
  EXPECT_EQ(map->Center(), GeoPoint(40, -74));
  EXPECT_EQ(map->Zoom(), 12);
  ASSERT_EQ(selections.size(), 1u);
  EXPECT_EQ(selections[0], (MapFeatureRef{"far", "terminal"}));
  // No layer has this id, so the place and kind passed in are used, and the selection names a
  // feature that is not listed.
  map->FocusFeature("missing", GeoPoint(1, 2), std::nullopt, "zone");
  EXPECT_EQ(map->SelectedFeature(), (MapFeatureRef{"missing", "zone"}));
  EXPECT_EQ(map->Center(), GeoPoint(1, 2));
}

}  // namespace
}  // namespace tirsane::maps
