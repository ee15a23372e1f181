// The frame: water, basemap, the vector layers in drawing order, then the labels placed by priority.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/maps/LineFeature.h"
#include "tirsane/maps/MapDashEffects.h"
#include "tirsane/maps/MapTones.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/PointFeature.h"
#include "tirsane/maps/PolygonFeature.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::maps {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Labels sit this far below their anchor, so the text's middle is on the anchor.
constexpr float kLabelDrop = 3.96f;
constexpr float kHatchSpacing = 6;

gfx::Paint Fill(MapTone tone, const ThemeData& theme, float opacity = 1) {
  return gfx::FillPaint(MapTones::Resolve(tone, theme, opacity));
}

gfx::Paint Stroke(MapTone tone, const ThemeData& theme, float opacity, float width,
                  const MapDash& dash = nullptr) {
  gfx::Paint paint = gfx::StrokePaint(MapTones::Resolve(tone, theme, opacity), width);
  paint.Join = gfx::StrokeJoin::Round;
  paint.Cap = gfx::StrokeCap::Round;
  if (dash && dash->size() > 1) {
    paint.Cap = gfx::StrokeCap::Butt;
    paint.PathEffect = MapDashEffects::Get(*dash);
  }
  return paint;
}

void DrawEndMarker(gfx::Canvas& canvas, const ThemeData& theme, LineEndMarker marker, const LineStyle& style,
                   gfx::Point at) {
  if (marker == LineEndMarker::None || !(style.MarkerRadius > 0)) return;
  const bool ring = marker == LineEndMarker::Ring;
  canvas.DrawCircle(at.X, at.Y, style.MarkerRadius,
                    Fill(ring ? MapTone::AppBackground : style.Stroke, theme));
  canvas.DrawCircle(at.X, at.Y, style.MarkerRadius,
                    Stroke(ring ? style.Stroke : MapTone::AppBackground, theme, 1, ring ? 2 : 1.5f));
}

PinLook LookOf(const ThemeData& theme, const PointFeature& pin, float r, bool selected) {
  const MapTone tone = pin.Tone();
  auto or_ = [tone](MapTone fallback) { return tone == MapTone::None ? fallback : tone; };
  const MapTone edge = selected ? MapTone::Text : MapTone::AppBackground;
  MapTone fill = MapTone::AppBackground, stroke = or_(MapTone::Text);
  switch (pin.Pin()) {
    case PinShape::Dot:
      fill = or_(MapTone::Text);
      break;
    case PinShape::HollowDot:
      break;
    case PinShape::DashedDot:
      stroke = or_(MapTone::TextMuted);
      break;
    case PinShape::Diamond:
      fill = or_(MapTone::Accent);
      stroke = edge;
      break;
    case PinShape::Square:
      fill = or_(MapTone::AccentText);
      stroke = edge;
      break;
    default:
      break;
  }
  return {pin.Pin(), MapTones::Resolve(fill, theme), MapTones::Resolve(stroke, theme), r};
}

bool LabelsCollected(double labelMinZoom, double zoom) {
  return labelMinZoom > 0 && labelMinZoom <= zoom;
}

}  // namespace

bool MapView::IsSelected(const MapFeature& feature) const {
  return selectedFeature_ && selectedFeature_->Id == feature.Id() && selectedFeature_->Kind == feature.Kind();
}

void MapView::OnDraw(gfx::Canvas& canvas) {
  const std::shared_ptr<ThemeData> themePtr = Theme::Current();
  const ThemeData& theme = *themePtr;
  const int saved = canvas.Save();
  canvas.ClipRect(Bounds());
  gfx::Paint water;
  water.Color = MapTones::Resolve(MapTone::Water, theme);
  canvas.DrawRect(Bounds(), water);
  const bool tilesOn = tiles_->Draw({Bounds(), zoom_, center_}, canvas);
  DrawFeatures(canvas, themePtr, tilesOn);
  if (highlight_) {
    const gfx::Point at = Project(*highlight_);
    canvas.DrawCircle(at.X, at.Y, 16, Stroke(MapTone::Accent, theme, 1, 2));
  }
  DrawChrome(canvas, theme);
  DrawHoverCard(canvas, theme);
  canvas.RestoreToCount(saved);
}

MapLayerRaster::Key MapView::LayerKey(gfx::Canvas& canvas, const std::shared_ptr<ThemeData>& theme,
                                      bool tilesOn) {
  MapLayerRaster::Key key{canvas.TotalMatrix(),
                          Bounds(),
                          zoom_,
                          center_,
                          theme,
                          theme->Colors,
                          theme->Typography.Scale,
                          tilesOn,
                          selectedFeature_,
                          hoveredFeature_,
                          {}};
  for (const LayerPtr& layer : DrawOrder()) {
    if (!layer->IsVisible || zoom_ < layer->MinZoom) continue;
    const MapFeatures& features = FeaturesOf(layer);
    const auto* polygons = dynamic_cast<const PolygonLayer*>(layer.get());
    float opacity = 1;
    if (tilesOn && layer->UsesBasemapOpacity) {
      const RasterTileStyle& style = tiles_->Style();
      opacity = std::clamp(polygons ? style.GroundOpacity : style.BasemapLineOpacity, 0.0f, 1.0f);
      if (std::isnan(opacity)) opacity = 0;
    }
    if (opacity <= 0) continue;
    MapLayerRaster::LayerState state{
        layer, static_cast<int>(std::find(layers_.begin(), layers_.end(), layer) - layers_.begin()), opacity,
        features};
    if (polygons) {
      state.AreaStyle = polygons->Style;
      state.ImageryStyle = polygons->ImageryStyle;
      state.LabelMinZoom = polygons->LabelMinZoom;
    } else if (const auto* lines = dynamic_cast<const LineLayer*>(layer.get())) {
      state.PathStyle = lines->Style;
      state.LabelMinZoom = lines->LabelMinZoom;
    } else if (const auto* points = dynamic_cast<const PointLayer*>(layer.get())) {
      state.ShowLabels = points->ShowLabels;
      state.PinRadius = points->PinRadius;
      state.LabelMinZoom = points->LabelMinZoom;
    }
    key.Layers.push_back(std::move(state));
  }
  return key;
}

void MapView::DrawFeatures(gfx::Canvas& canvas, const std::shared_ptr<ThemeData>& theme, bool tilesOn) {
  MapLayerRaster::Key key = LayerKey(canvas, theme, tilesOn);
  if (const MapLayerRaster::Outcome* kept = layerRaster_->TryDraw(canvas, key)) {
    pendingLabels_ = kept->PendingLabels;
    hatchedFeatures_ = kept->HatchedFeatures;
    placedLabels_ = kept->PlacedLabels;
    return;
  }
  gfx::Canvas* raster = layerRaster_->Begin(key);
  DrawLayers(raster ? *raster : canvas, *theme, key);
  PlaceLabels(raster ? *raster : canvas, *theme);
  if (raster) layerRaster_->Commit(canvas, std::move(key), {pendingLabels_, hatchedFeatures_, placedLabels_});
}

void MapView::DrawLayers(gfx::Canvas& canvas, const ThemeData& theme, const MapLayerRaster::Key& key) {
  hatchedFeatures_.clear();
  pendingLabels_.clear();
  for (const MapLayerRaster::LayerState& state : key.Layers) {
    const MapLayer* layer = state.Layer.get();
    const int layerSave = state.Opacity < 1
                              ? canvas.SaveLayer(static_cast<uint8_t>(std::nearbyint(state.Opacity * 255.0f)))
                              : canvas.SaveCount();
    if (const auto* polygons = dynamic_cast<const PolygonLayer*>(layer)) {
      DrawPolygons(canvas, theme, *polygons, state.Features, state.Index, key.TilesOn);
    } else if (const auto* lines = dynamic_cast<const LineLayer*>(layer)) {
      DrawLines(canvas, theme, *lines, state.Features, state.Index);
    } else if (const auto* points = dynamic_cast<const PointLayer*>(layer)) {
      DrawPoints(canvas, theme, *points, state.Features, state.Index);
    }
    canvas.RestoreToCount(layerSave);
  }
}

void MapView::DrawPolygons(gfx::Canvas& canvas, const ThemeData& theme, const PolygonLayer& layer,
                           const MapFeatures& features, int layerIndex, bool tilesOn) {
  const bool labels = LabelsCollected(layer.LabelMinZoom, zoom_);
  for (const FeaturePtr& feature : features) {
    const auto* polygon = dynamic_cast<const PolygonFeature*>(feature.get());
    if (!polygon) continue;
    const PolygonStyle& style = tilesOn && layer.ImageryStyle ? *layer.ImageryStyle
                                : polygon->Style()            ? *polygon->Style()
                                                              : layer.Style;
    gfx::Path& path = scratchPath_;
    path.Reset();
    path.SetFillType(gfx::PathFillType::EvenOdd);
    for (const auto& ring : polygon->Rings()) {
      for (size_t i = 0; i < ring.size(); ++i) {
        const gfx::Point at = Project(ring[i]);
        i == 0 ? path.MoveTo(at.X, at.Y) : path.LineTo(at.X, at.Y);
      }
      if (!ring.empty()) path.Close();
    }
    const bool selected = IsSelected(*polygon);
    const gfx::Rect box = path.Bounds();
    if (labels && polygon->Label() && !polygon->Label()->empty() && box.Width() > 0 &&
        Bounds().Contains(box.MidX(), box.MidY())) {
      pendingLabels_.push_back({*polygon->Label(), box.MidX(), box.MidY() + kLabelDrop, polygon->Mono(), true,
                                layerIndex, selected, true, 0, kInfinity});
    }
    if (style.Fill != MapTone::None) canvas.DrawPath(path, Fill(style.Fill, theme, style.FillOpacity));
    if (polygon->IsHatched(layer.Style)) {
      DrawHatch(canvas, theme, path, box);
      hatchedFeatures_.push_back(polygon->Id());
    }
    if (selected) canvas.DrawPath(path, Fill(MapTone::Selection, theme));
    if (style.Stroke != MapTone::None && style.StrokeWidth > 0)
      canvas.DrawPath(path, Stroke(style.Stroke, theme, style.StrokeOpacity, style.StrokeWidth, style.Dash));
    if (selected)
      canvas.DrawPath(path, Stroke(MapTone::Accent, theme, 1, 2));
    else if (IsHoveredFeature(*polygon))
      canvas.DrawPath(path, Stroke(MapTone::TextMuted, theme, 1, 1.4f));
  }
}

void MapView::DrawHatch(gfx::Canvas& canvas, const ThemeData& theme, const gfx::Path& path,
                        const gfx::Rect& box) {
  const int saved = canvas.Save();
  canvas.ClipPath(path, true);
  const gfx::Paint line = Stroke(MapTone::Text, theme, 0.75f, 1.6f);
  // Anchored to the element's left edge, so the hatching of neighbours lines up.
  const float left = Bounds().Left;
  const float height = box.Height();
  float x = left + std::floor((box.Left - height - left) / kHatchSpacing) * kHatchSpacing;
  for (; x <= box.Right; x += kHatchSpacing) canvas.DrawLine(x, box.Bottom, x + height, box.Top, line);
  canvas.RestoreToCount(saved);
}

void MapView::DrawLines(gfx::Canvas& canvas, const ThemeData& theme, const LineLayer& layer,
                        const MapFeatures& features, int layerIndex) {
  const bool labels = LabelsCollected(layer.LabelMinZoom, zoom_);
  std::vector<gfx::Point> points;
  for (const FeaturePtr& feature : features) {
    const auto* line = dynamic_cast<const LineFeature*>(feature.get());
    if (!line || line->Points().size() < 2) continue;
    points.clear();
    for (const GeoPoint& position : line->Points()) points.push_back(Project(position));
    const bool selected = IsSelected(*line);
    if (labels && line->Label() && !line->Label()->empty()) {
      // The longest segment; the first of equal ones.
      float longest = 0;
      size_t at = 0;
      for (size_t i = 1; i < points.size(); ++i) {
        const float length = std::hypot(points[i].X - points[i - 1].X, points[i].Y - points[i - 1].Y);
        if (length > longest) longest = length, at = i;
      }
      if (longest > 0) {
        const gfx::Point a = points[at - 1], b = points[at];
        float angle = static_cast<float>(std::atan2(b.Y - a.Y, b.X - a.X) * 180 / std::numbers::pi);
        if (angle > 90) angle -= 180;
        if (angle < -90) angle += 180;
        pendingLabels_.push_back({*line->Label(), (a.X + b.X) / 2, (a.Y + b.Y) / 2 + kLabelDrop, false, true,
                                  layerIndex, selected, true, angle, longest});
      }
    }
    const LineStyle& style = line->Style() ? *line->Style() : layer.Style;
    gfx::Path& path = scratchPath_;
    path.Reset();
    path.MoveTo(points[0].X, points[0].Y);
    for (size_t i = 1; i < points.size(); ++i) path.LineTo(points[i].X, points[i].Y);
    if (style.Casing != MapTone::None && style.CasingWidth > 0)
      canvas.DrawPath(path, Stroke(style.Casing, theme, 1, style.CasingWidth));
    const float width = style.WidthAt(zoom_) + (selected || IsHoveredFeature(*line) ? 1 : 0);
    canvas.DrawPath(path, Stroke(selected ? MapTone::Accent : style.Stroke, theme,
                                 selected ? 1 : style.Opacity, width, style.Dash));
    DrawEndMarker(canvas, theme, style.StartMarker, style, points.front());
    DrawEndMarker(canvas, theme, style.EndMarker, style, points.back());
  }
}

void MapView::DrawPoints(gfx::Canvas& canvas, const ThemeData& theme, const PointLayer& layer,
                         const MapFeatures& features, int layerIndex) {
  const bool labels = layer.ShowLabels && zoom_ >= layer.LabelMinZoom;
  const float r = layer.PinRadius;
  for (const FeaturePtr& feature : features) {
    const auto* pin = dynamic_cast<const PointFeature*>(feature.get());
    if (!pin) continue;
    const gfx::Point at = Project(pin->Point());
    const bool selected = IsSelected(*pin);
    if (selected) {
      canvas.DrawCircle(at.X, at.Y, 10, Fill(MapTone::Selection, theme));
      canvas.DrawCircle(at.X, at.Y, 10, Stroke(MapTone::Accent, theme, 1, 1));
    } else if (IsHoveredFeature(*pin)) {
      canvas.DrawCircle(at.X, at.Y, 10, Stroke(MapTone::TextMuted, theme, 1, 1));
    }
    pinSprites_->Draw(canvas, LookOf(theme, *pin, r, selected), at);
    if ((labels || selected) && pin->Label() && !pin->Label()->empty()) {
      const float x = pin->Pin() == PinShape::Diamond ? at.X + 2 * r + 3 : at.X + r + 4.5f;
      pendingLabels_.push_back({*pin->Label(), x, at.Y + kLabelDrop, pin->Mono(),
                                pin->Pin() == PinShape::DashedDot, layerIndex, selected, false, 0,
                                kInfinity});
    }
  }
}

void MapView::PlaceLabels(gfx::Canvas& canvas, const ThemeData& theme) {
  placedLabels_.clear();
  if (pendingLabels_.empty()) return;
  const gfx::Font regular = theme.Typography.Font(11);
  const gfx::Font mono = theme.Typography.FixedPitchFont(11);
  const gfx::Paint halo = gfx::FillPaint(MapTones::Resolve(MapTone::AppBackground, theme));
  const gfx::Paint text = gfx::FillPaint(MapTones::Resolve(MapTone::Text, theme));
  const gfx::Paint muted = gfx::FillPaint(MapTones::Resolve(MapTone::TextMuted, theme));

  std::vector<const PendingLabel*> order;
  order.reserve(pendingLabels_.size());
  for (const PendingLabel& label : pendingLabels_) order.push_back(&label);
  std::stable_sort(order.begin(), order.end(), [](const PendingLabel* a, const PendingLabel* b) {
    if (a->Selected != b->Selected) return a->Selected;
    if (a->Layer != b->Layer) return a->Layer > b->Layer;
    return a->RunLength > b->RunLength;
  });

  struct Placed {
    gfx::Rect Box;
    const PendingLabel* Label;
  };
  std::vector<Placed> placed;
  for (const PendingLabel* label : order) {
    const gfx::Font& font = label->Mono ? mono : regular;
    const float w = font.MeasureText(label->Text);
    if (w + 8 > label->RunLength) continue;
    const float x0 = label->Centered ? label->X - w / 2 : label->X;
    gfx::Rect box = gfx::Rect::FromLTRB(x0 - 2, label->Y - 11, x0 + w + 2, label->Y + 3.85f);
    const bool onLine = std::isfinite(label->RunLength);
    if (onLine) {
      const float radians = label->Angle * std::numbers::pi_v<float> / 180;
      const float c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
      const float halfW = (w / 2 + 2) * c + 11 * s, halfH = (w / 2 + 2) * s + 11 * c;
      const float cy = label->Y - 3.3f;
      box = gfx::Rect::FromLTRB(label->X - halfW, cy - halfH, label->X + halfW, cy + halfH);
      // A road name is not repeated along a short stretch.
      const bool repeated = std::any_of(placed.begin(), placed.end(), [&](const Placed& p) {
        return p.Label->Text == label->Text && std::hypot(p.Label->X - label->X, p.Label->Y - cy) < 320;
      });
      if (repeated) continue;
    }
    const bool collides = std::any_of(placed.begin(), placed.end(), [&](const Placed& p) {
      return box.Left < p.Box.Right && p.Box.Left < box.Right && box.Top < p.Box.Bottom &&
             p.Box.Top < box.Bottom;
    });
    if (collides) continue;
    placed.push_back({box, label});
    placedLabels_.push_back(label->Text);
    const int saved = canvas.Save();
    if (label->Angle != 0) {
      canvas.Translate(label->X, label->Y);
      canvas.Rotate(label->Angle);
      canvas.Translate(-label->X, -label->Y);
    }
    canvas.DrawTextHalo(label->Text, x0, label->Y, font, 1.5f, halo);
    canvas.DrawText(label->Text, x0, label->Y, font, label->Muted ? muted : text);
    canvas.RestoreToCount(saved);
  }
}

}  // namespace tirsane::maps
