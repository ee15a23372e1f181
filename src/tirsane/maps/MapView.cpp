/*
 * Holds the map's centre and zoom, converts between places and pixels, and keeps a fetch state for
 * each layer that has been asked for. FeaturesOf returns the features held for a layer and, when
 * they belong to another view, may start a request through Ask. Update takes up finished requests
 * on a later frame and raises the events. Features already held stay in use while a request runs
 * or after it fails, so a moving map does not go blank.
 */
#include "tirsane/maps/MapView.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/maps/FeatureFrame.h"
#include "tirsane/maps/ProjectedFeatures.h"
#include "tirsane/maps/WebMercator.h"

namespace tirsane::maps {
namespace {

const MapFeatures& NoFeatures() {
  static const MapFeatures empty;
  return empty;
}

}  // namespace

MapView::MapView()
    : tiles_(std::make_unique<RasterTileLayer>()),
      projected_(std::make_unique<ProjectedFeatures>()),
      frame_(std::make_unique<FeatureFrame>()) {}

MapView::~MapView() {
  for (auto& fetch : fetches_) fetch->Cancel();
}

void MapView::SetCenter(GeoPoint value) {
  CheckDrawThread();
  value.Latitude = std::clamp(value.Latitude, -WebMercator::LatitudeLimit, WebMercator::LatitudeLimit);
  value.Longitude = std::clamp(value.Longitude, -180.0, 180.0);
  // Compared after clamping, so pushing against a limit the centre already sits on raises no
  // event.
  if (value == center_) return;
  center_ = value;
  ViewChanged.Invoke();
}

void MapView::SetZoom(double value) {
  CheckDrawThread();
  // The two limits are set separately and may cross in between; std::clamp is undefined for
  // crossed limits, so this check comes first.
  if (minZoom_ > maxZoom_)
    throw base::ArgumentException("MinZoom (" + std::to_string(minZoom_) +
                                      ") cannot be greater than MaxZoom (" + std::to_string(maxZoom_) + ").",
                                  "value");
  value = std::clamp(value, minZoom_, maxZoom_);
  if (GeoPoint::SameCoordinate(value, zoom_)) return;
  zoom_ = value;
  ViewChanged.Invoke();
}

void MapView::SetSelectedFeature(std::optional<MapFeatureRef> value) {
  CheckDrawThread();
  if (value == selectedFeature_) return;
  selectedFeature_ = std::move(value);
  SelectionChanged.Invoke(selectedFeature_);
}

std::vector<MapView::LayerPtr> MapView::DrawOrder() const {
  auto isRoute = [](const LayerPtr& layer) {
    return dynamic_cast<const RouteLayer*>(layer.get()) != nullptr;
  };
  if (std::none_of(layers_.begin(), layers_.end(), isRoute)) return layers_;
  std::vector<LayerPtr> order, routes;
  for (const LayerPtr& layer : layers_) (isRoute(layer) ? routes : order).push_back(layer);
  auto firstPins = std::find_if(order.begin(), order.end(), [](const LayerPtr& layer) {
    return dynamic_cast<const PointLayer*>(layer.get()) != nullptr;
  });
  // Areas, pins, route becomes areas, route, pins. Without a pin layer the routes go to the end,
  // above everything else. Routes keep their order among themselves.
  order.insert(firstPins, routes.begin(), routes.end());
  return order;
}

gfx::Point MapView::Project(const GeoPoint& point) const {
  const auto [x, y] = WebMercator::Project(point, zoom_);
  const auto [cx, cy] = WebMercator::Project(center_, zoom_);
  // The subtraction is done in double and only the small difference is narrowed: world pixels
  // double with each zoom level and outgrow what a float holds exactly.
  return {static_cast<float>(x - cx + Bounds().MidX()), static_cast<float>(y - cy + Bounds().MidY())};
}

GeoPoint MapView::Unproject(gfx::Point point) const {
  const auto [cx, cy] = WebMercator::Project(center_, zoom_);
  return WebMercator::Unproject(cx + point.X - Bounds().MidX(), cy + point.Y - Bounds().MidY(), zoom_);
}

void MapView::PanBy(float dx, float dy) {
  CheckDrawThread();
  if (dx == 0 && dy == 0) return;
  const auto [cx, cy] = WebMercator::Project(center_, zoom_);
  // Moving the picture right by 10 pixels means moving the centre left by 10, hence the minus
  // signs.
  SetCenter(WebMercator::Unproject(cx - dx, cy - dy, zoom_));
}

void MapView::ZoomAt(gfx::Point point, double delta) {
  CheckDrawThread();
  // The anchor must be read before the zoom changes. Afterwards the map is panned by the distance
  // the anchor moved on screen, which is about zero when the zoom was already at its limit.
  const GeoPoint anchor = Unproject(point);
  SetZoom(zoom_ + delta);
  const gfx::Point moved = Project(anchor);
  PanBy(point.X - moved.X, point.Y - moved.Y);
}

void MapView::ZoomIn() {
  CheckDrawThread();
  // Goes to the next whole level: 7.5 becomes 8 and 8 becomes 9. The small term makes 7.9999999999
  // count as 8, so the step is not lost to rounding.
  SetZoom(std::floor(zoom_ + 1e-9) + 1);
}

void MapView::ZoomOut() {
  CheckDrawThread();
  // The mirror of ZoomIn: 8.5 becomes 8, 8 becomes 7, and 8.0000000001 counts as 8.
  SetZoom(std::ceil(zoom_ - 1e-9) - 1);
}

GeoBounds MapView::ViewportBounds() const {
  const GeoPoint topLeft = Unproject({Bounds().Left, Bounds().Top});
  const GeoPoint bottomRight = Unproject({Bounds().Right, Bounds().Bottom});
  return {topLeft.Longitude, bottomRight.Latitude, bottomRight.Longitude, topLeft.Latitude};
}

bool MapView::IsLoadingFeatures() const {
  return std::any_of(fetches_.begin(), fetches_.end(),
                     [](const auto& fetch) { return fetch->Pending.has_value(); });
}

MapViewKey MapView::CurrentView() const {
  return {zoom_, ViewportBounds()};
}

LayerFetch* MapView::FetchOf(const MapLayer& layer) const {
  auto found = fetchIndex_.find(&layer);
  return found == fetchIndex_.end() ? nullptr : found->second;
}

const MapFeatures& MapView::FeaturesOf(const LayerPtr& layer) {
  CheckDrawThread();
  LayerFetch* fetch = FetchOf(*layer);
  // A changed source gets a fresh state in the old one's slot, so features of the former source
  // are no longer returned and the order of the fetches is kept.
  if (!fetch || fetch->Source != layer->Features()) {
    auto fresh = std::make_unique<LayerFetch>();
    fresh->Layer = layer;
    fresh->Source = layer->Features();
    if (fetch) {
      fetch->Cancel();
      // The old state's abandoned requests stay observed by the new one.
      fresh->Abandoned = std::move(fetch->Abandoned);
      auto slot =
          std::find_if(fetches_.begin(), fetches_.end(), [&](const auto& f) { return f.get() == fetch; });
      *slot = std::move(fresh);
      fetch = slot->get();
    } else {
      fetches_.push_back(std::move(fresh));
      fetch = fetches_.back().get();
    }
    fetchIndex_[layer.get()] = fetch;
  }
  if (!fetch->Source) return fetch->Features;
  const MapViewKey view = CurrentView();
  if (fetch->Loaded == view) return fetch->Features;
  if (fetch->Pending && fetch->Asked == view) return fetch->Features;
  // Each change of view restarts the quiet time, so a continuous drag keeps putting the request
  // off.
  if (fetch->Wanted != view) {
    fetch->Wanted = view;
    fetch->QuietSeconds = 0;
  }
  // The view that last failed is not asked again until InvalidateFeatures clears it or another
  // failure replaces it; otherwise a failing source would be asked over and over.
  if (fetch->Failed == view) return fetch->Features;
  // The first request, and those to a source that last answered at once, do not wait. Others wait
  // for the view to stand still: after 0.05 s of quiet, a frame is requested within the remaining
  // 0.10 s.
  if ((!fetch->Loaded && !fetch->Pending) || fetch->AnsweredAtOnce || fetch->QuietSeconds >= QuietTime)
    Ask(*fetch, view);
  else
    FrameRequests::Within(QuietTime - fetch->QuietSeconds);
  return fetch->Features;
}

void MapView::Ask(LayerFetch& fetch, const MapViewKey& view) {
  fetch.Cancel();
  auto cancellation = std::make_unique<base::CancellationTokenSource>();
  base::Task<MapFeatures> task = fetch.Source->FeaturesInAsync(view.Bounds, view.Zoom, cancellation->Token());
  // An answer that is already there is used by the same FeaturesOf call and raises no LayerLoaded.
  // A task that comes back already faulted takes the path below and is reported by Update.
  if (task.IsCompletedSuccessfully()) {
    fetch.Features = task.Result();
    fetch.Loaded = view;
    fetch.AnsweredAtOnce = true;
    return;
  }
  fetch.AnsweredAtOnce = false;
  // The answer is taken up on a frame: its arrival wakes the window.
  task.OnCompleted([] { FrameRequests::Next(); });
  fetch.Pending = std::move(task);
  fetch.Asked = view;
  fetch.Cancellation = std::move(cancellation);
}

const MapFeatures& MapView::HeldFeaturesOf(const MapLayer& layer) const {
  const LayerFetch* fetch = FetchOf(layer);
  return fetch ? fetch->Features : NoFeatures();
}

void MapView::InvalidateFeatures() {
  CheckDrawThread();
  for (auto& fetch : fetches_) {
    // With no loaded view and nothing pending, FeaturesOf asks without the quiet time. A request
    // in flight for the same view is left to finish.
    fetch->Loaded.reset();
    fetch->Failed.reset();
  }
}

void MapView::Update(float elapsedSeconds) {
  // Events are raised only after the loop, since a handler may call FeaturesOf, which can add to
  // or replace entries of the list being walked.
  std::vector<std::pair<LayerPtr, std::exception_ptr>> noted;
  for (auto& fetch : fetches_) {
    fetch->QuietSeconds += elapsedSeconds;
    // Reading a finished request's state observes its failure, which is never reported.
    std::erase_if(fetch->Abandoned, [](const base::Task<MapFeatures>& task) {
      if (!task.IsCompleted()) return false;
      (void)task.Exception();
      return true;
    });
    if (!fetch->Pending || !fetch->Pending->IsCompleted()) continue;
    base::Task<MapFeatures> done = std::move(*fetch->Pending);
    fetch->Pending.reset();
    fetch->Cancellation.reset();
    if (done.IsCompletedSuccessfully()) {
      fetch->Features = done.Result();
      // The answer counts for the view it was asked for, not the current one. If the map has moved
      // since, FeaturesOf shows these features and still sees that a new request is due.
      fetch->Loaded = fetch->Asked;
      noted.emplace_back(fetch->Layer, nullptr);
    } else if (done.IsFaulted()) {
      fetch->Failed = fetch->Asked;
      noted.emplace_back(fetch->Layer, done.Exception());
    }
  }
  for (const auto& [layer, error] : noted) {
    if (error)
      LayerFailed.Invoke(layer, error);
    else
      LayerLoaded.Invoke(layer);
  }
  tiles_->Update(elapsedSeconds);
  UiElement::Update(elapsedSeconds);
}

}  // namespace tirsane::maps
