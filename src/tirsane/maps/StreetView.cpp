/*
 * Draws parcels, roads and extruded buildings in perspective as the camera sees them, with
 * buttons, a status text and a label on top. Points go from degrees to metres east and north of
 * the eye in Local, to camera axes in ToCamera, are cut at NearMetres, and reach the screen in
 * Project. Buildings, and the walls of each, are painted farthest first, so that fills in the
 * background colour cover what lies behind. The movement methods hand a changed copy of the camera
 * to Replace, which raises ViewChanged, while the setters write to the camera without an event.
 */
#include "tirsane/maps/StreetView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/NumberFormat.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/icons/IconRenderer.h"
#include "tirsane/theme/Theme.h"

namespace tirsane::maps {
namespace {

// Metres per degree, the longitude value being that at the equator; it shrinks with the cosine of
// the latitude, to 55660 at 60°.
constexpr double kMetresPerDegreeLatitude = 110540;
constexpr double kMetresPerDegreeLongitude = 111320;
// The optical centre sits a little above the middle, leaving more ground than sky.
constexpr double kCentreFraction = 0.46;

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

// The callers pass ends on different sides of the depth, so the divisor is not zero. From Y = -1
// to Y = 3, depth 1 gives t = 0.5.
StreetPoint AtDepth(const StreetPoint& a, const StreetPoint& b, double depth) {
  const double t = (depth - a.Y) / (b.Y - a.Y);
  return {a.X + (b.X - a.X) * t, depth, a.Z + (b.Z - a.Z) * t};
}

}  // namespace

StreetView::StreetView() {
  SetIsFocusable(true);
}

// The inner remainder keeps the sign, so -90 becomes 270 by adding 360; the outer one brings 365,
// from 725, back to 5.
double StreetView::NormaliseBearing(double degrees) {
  return std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
}

void StreetView::SetBearing(double value) {
  CheckDrawThread();
  camera_.Bearing = NormaliseBearing(value);
}

void StreetView::SetPitch(double value) {
  CheckDrawThread();
  camera_.Pitch = std::clamp(value, 0.0, 90.0);
}

void StreetView::SetEyeMetres(double value) {
  CheckDrawThread();
  camera_.EyeMetres = std::clamp(value, 1.7, 600.0);
}

void StreetView::SetLineWeight(float value) {
  CheckDrawThread();
  lineWeight_ = std::clamp(value, 0.25f, 4.0f);
}

// Stores before raising the event, so handlers already see the new camera. It neither clamps nor
// checks the thread, which is left to the callers.
void StreetView::Replace(const StreetCamera& camera) {
  camera_ = camera;
  ViewChanged.Invoke(camera_);
}

void StreetView::Turn(double degrees) {
  CheckDrawThread();
  StreetCamera next = camera_;
  next.Bearing = NormaliseBearing(camera_.Bearing + degrees);
  Replace(next);
}

// Swings the camera round the ground point in the middle of its view. Near level that point runs
// off towards the horizon, and near the ground the swing gains little, so there the camera turns
// on the spot.
void StreetView::Rotate(double degrees) {
  CheckDrawThread();
  if (camera_.Pitch < 5 || camera_.EyeMetres < 3) {
    Turn(degrees);
    return;
  }
  // The upper bound never falls below the lower one, whatever FarMetres a host set.
  const double distance =
      std::clamp(camera_.EyeMetres / std::tan(Radians(camera_.Pitch)), 1.0, std::max(1.0, camera_.FarMetres));
  // At an eye height of 100 m and a pitch of 45° the point is 100 m ahead. Turning by 90° from
  // north leaves the eye 100 m west of it, looking east.
  const double bearing = Radians(camera_.Bearing);
  const GeoPoint target = Offset(camera_.At, std::sin(bearing) * distance, std::cos(bearing) * distance);
  const double turned = Radians(camera_.Bearing + degrees);
  StreetCamera next = camera_;
  next.Bearing = NormaliseBearing(camera_.Bearing + degrees);
  next.At = Offset(target, -std::sin(turned) * distance, -std::cos(turned) * distance);
  Replace(next);
}

void StreetView::FaceNorth() {
  CheckDrawThread();
  Rotate(-camera_.Bearing);
}

void StreetView::Tilt(double degrees) {
  CheckDrawThread();
  StreetCamera next = camera_;
  next.Pitch = std::clamp(camera_.Pitch + degrees, 0.0, 90.0);
  Replace(next);
}

void StreetView::Rise(double metres) {
  CheckDrawThread();
  StreetCamera next = camera_;
  next.EyeMetres = std::clamp(camera_.EyeMetres + metres, 1.7, 600.0);
  Replace(next);
}

void StreetView::Walk(double metres) {
  CheckDrawThread();
  const double bearing = Radians(camera_.Bearing);
  StreetCamera next = camera_;
  next.At = Offset(camera_.At, std::sin(bearing) * metres, std::cos(bearing) * metres);
  Replace(next);
}

void StreetView::Pan(double rightMetres, double forwardMetres) {
  CheckDrawThread();
  const double bearing = Radians(camera_.Bearing);
  StreetCamera next = camera_;
  // Right is the bearing plus 90°: facing east, 10 m to the right is 10 m south.
  next.At = Offset(camera_.At, rightMetres * std::cos(bearing) + forwardMetres * std::sin(bearing),
                   forwardMetres * std::cos(bearing) - rightMetres * std::sin(bearing));
  Replace(next);
}

// Metres per screen pixel: the length of the line of sight to the ground over the focal length. At
// 800 pixels wide, 90° across, 100 m up and looking straight down it is 100 / 400 = 0.25. The
// floors on width and pitch keep an empty view and a level camera from dividing by zero.
double StreetView::PanMetresPerPixel() const {
  const double focal = std::max(1.0, static_cast<double>(Bounds().Width()) / 2) /
                       std::tan(Radians(camera_.FieldOfViewDegrees) / 2);
  const double slant = camera_.EyeMetres / std::sin(Radians(std::max(camera_.Pitch, 10.0)));
  // A camera nearer-sighted than 20 m pans at its far distance rather than failing.
  const double far = camera_.FarMetres;
  return std::clamp(slant, std::min(20.0, far), far) / focal;
}

// Inverse of Local for small distances: treats the ground as flat, with the longitude scale of the
// starting latitude.
GeoPoint StreetView::Offset(const GeoPoint& point, double eastMetres, double northMetres) {
  return {point.Latitude + northMetres / kMetresPerDegreeLatitude,
          point.Longitude + eastMetres / (std::cos(Radians(point.Latitude)) * kMetresPerDegreeLongitude)};
}

std::pair<double, double> StreetView::Local(const GeoPoint& point) const {
  const GeoPoint& eye = camera_.At;
  return {std::cos(Radians(eye.Latitude)) * (point.Longitude - eye.Longitude) * kMetresPerDegreeLongitude,
          (point.Latitude - eye.Latitude) * kMetresPerDegreeLatitude};
}

// X points right, Y along the line of sight and Z up the screen. Level, a ground point has its
// distance ahead as Y and minus the eye height as Z; at 90° Y is the eye height and Z the distance
// ahead, so what lies ahead is drawn higher.
StreetPoint StreetView::ToCamera(const GeoPoint& point, double heightMetres) const {
  const auto [east, north] = Local(point);
  const double bearing = Radians(camera_.Bearing), pitch = Radians(camera_.Pitch);
  const double up = heightMetres - camera_.EyeMetres;
  const double forward = east * std::sin(bearing) + north * std::cos(bearing);
  return {east * std::cos(bearing) - north * std::sin(bearing),
          forward * std::cos(pitch) - up * std::sin(pitch), forward * std::sin(pitch) + up * std::cos(pitch)};
}

// Pixels from the eye to the picture plane: 800 wide at 90° gives 400. The same length serves both
// axes, so a taller view shows more instead of stretching.
double StreetView::FocalLength() const {
  return Bounds().Width() / 2.0 / std::tan(Radians(camera_.FieldOfViewDegrees) / 2);
}

// Divides by the depth, so the callers cut at NearMetres first. With a focal length of 400, a
// point 2 m right and 10 m deep lands 80 pixels right of the centre; Z is subtracted because
// screen y grows downwards.
gfx::Point StreetView::Project(const StreetPoint& point) const {
  const gfx::Rect& b = Bounds();
  const double focal = FocalLength();
  return {static_cast<float>(b.Left + b.Width() / 2.0 + point.X * focal / point.Y),
          static_cast<float>(b.Top + kCentreFraction * b.Height() - point.Z * focal / point.Y)};
}

// Tilting down lifts the horizon: at 45° by one focal length, and near 90° far beyond the view,
// where OnDraw leaves it out.
double StreetView::HorizonY() const {
  const gfx::Rect& b = Bounds();
  return b.Top + kCentreFraction * b.Height() - std::tan(Radians(camera_.Pitch)) * FocalLength();
}

gfx::Rect StreetView::ButtonBounds(int index) const {
  const gfx::Rect& b = Bounds();
  return gfx::Rect::FromXYWH(b.Left + 10 + 32.0f * index, b.Top + 10, 26, 26);
}

std::string StreetView::StatusText() const {
  // Rounded before normalising, so 359.7 reads 000 and not 360.
  const int bearing = static_cast<int>(NormaliseBearing(std::nearbyint(camera_.Bearing)));
  std::string text = "looking " + base::Format(bearing, "000") + "°";
  if (camera_.Pitch > 0.5 || camera_.EyeMetres > 2)
    text += " · down " + base::Format(camera_.Pitch, "0") + "° · " + base::Format(camera_.EyeMetres, "0") +
            " m up";
  return text;
}

// Distance from the eye to the mean of the corners at ground level, leaving out Z. An empty ring
// or a centre nearer than NearMetres gives -1, which OnDraw takes as not to be drawn.
double StreetView::Distance(const std::vector<GeoPoint>& ring) const {
  if (ring.empty()) return -1;
  double latitude = 0, longitude = 0;
  for (const GeoPoint& point : ring) {
    latitude += point.Latitude;
    longitude += point.Longitude;
  }
  const StreetPoint v = ToCamera({latitude / ring.size(), longitude / ring.size()}, 0);
  if (v.Y < NearMetres) return -1;
  return std::sqrt(v.X * v.X + v.Y * v.Y);
}

bool StreetView::DrawGround(gfx::Canvas& canvas, const std::vector<GeoPoint>& points, bool closed,
                            const gfx::Paint* fill, const gfx::Paint& stroke) const {
  std::vector<StreetPoint> camera;
  camera.reserve(points.size());
  for (const GeoPoint& point : points) camera.push_back(ToCamera(point, 0));
  if (closed) return DrawPolygon(canvas, camera, fill, stroke);
  bool drawn = false;
  // Each segment is cut on its own, so a road passing behind the eye keeps the pieces in front. An
  // end behind moves to NearMetres, where Project can divide by its depth.
  for (size_t i = 0; i + 1 < camera.size(); ++i) {
    StreetPoint a = camera[i], b = camera[i + 1];
    if (a.Y < NearMetres && b.Y < NearMetres) continue;
    if (a.Y < NearMetres) a = AtDepth(a, b, NearMetres);
    if (b.Y < NearMetres) b = AtDepth(a, b, NearMetres);
    const gfx::Point from = Project(a), to = Project(b);
    canvas.DrawLine(from.X, from.Y, to.X, to.Y, stroke);
    drawn = true;
  }
  return drawn;
}

bool StreetView::DrawPolygon(gfx::Canvas& canvas, const std::vector<StreetPoint>& points,
                             const gfx::Paint* fill, const gfx::Paint& stroke) const {
  std::vector<StreetPoint> kept;
  // Walks the edges, keeping corners in front and adding a point wherever an edge crosses
  // NearMetres: a triangle with one corner behind becomes four points.
  for (size_t i = 0; i < points.size(); ++i) {
    const StreetPoint& a = points[i];
    const StreetPoint& b = points[(i + 1) % points.size()];
    if (a.Y >= NearMetres) kept.push_back(a);
    if ((a.Y < NearMetres) != (b.Y < NearMetres)) kept.push_back(AtDepth(a, b, NearMetres));
  }
  if (kept.size() < 3) return false;
  gfx::Path path;
  gfx::Rect box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (size_t i = 0; i < kept.size(); ++i) {
    const gfx::Point p = Project(kept[i]);
    if (i == 0)
      path.MoveTo(p.X, p.Y);
    else
      path.LineTo(p.X, p.Y);
    box = {std::min(box.Left, p.X), std::min(box.Top, p.Y), std::max(box.Right, p.X),
           std::max(box.Bottom, p.Y)};
  }
  path.Close();
  const gfx::Rect& b = Bounds();
  if (!(box.Right > b.Left && box.Left < b.Right && box.Bottom > b.Top && box.Top < b.Bottom)) return false;
  if (fill) canvas.DrawPath(path, *fill);
  canvas.DrawPath(path, stroke);
  return true;
}

bool StreetView::DrawBuilding(gfx::Canvas& canvas, const StreetBuilding& building, const gfx::Paint& fill,
                              const gfx::Paint& wall, const gfx::Paint& roof,
                              const gfx::Paint& footprint) const {
  const auto& ring = building.Ring;
  if (!building.HeightMetres) return DrawGround(canvas, ring, true, &fill, footprint);
  const double height = *building.HeightMetres;
  struct Wall {
    std::vector<StreetPoint> Corners;
    double Depth;
  };
  std::vector<Wall> walls;
  walls.reserve(ring.size());
  for (size_t i = 0; i < ring.size(); ++i) {
    const GeoPoint& a = ring[i];
    const GeoPoint& b = ring[(i + 1) % ring.size()];
    std::vector<StreetPoint> corners = {ToCamera(a, 0), ToCamera(b, 0), ToCamera(b, height),
                                        ToCamera(a, height)};
    const double depth = (corners[0].Y + corners[1].Y + corners[2].Y + corners[3].Y) / 4;
    walls.push_back({std::move(corners), depth});
  }
  // Farthest wall first, so nearer ones cover it; the stable sort keeps ring order among equal
  // depths. The roof is painted last, over them all.
  std::stable_sort(walls.begin(), walls.end(),
                   [](const Wall& a, const Wall& b) { return a.Depth > b.Depth; });
  bool drawn = false;
  for (const Wall& w : walls) drawn |= DrawPolygon(canvas, w.Corners, &fill, wall);
  std::vector<StreetPoint> top;
  top.reserve(ring.size());
  for (const GeoPoint& point : ring) top.push_back(ToCamera(point, height));
  drawn |= DrawPolygon(canvas, top, &fill, roof);
  return drawn;
}

void StreetView::OnDraw(gfx::Canvas& canvas) {
  const ThemeData& theme = *Theme::Current();
  const ColorTokens& c = theme.Colors;
  const gfx::Rect& b = Bounds();
  const float s = lineWeight_;
  const int saved = canvas.Save();
  canvas.ClipRect(b);
  canvas.DrawRect(b, gfx::FillPaint(c.AppBackground));
  const double horizon = HorizonY();
  if (horizon > b.Top && horizon < b.Bottom)
    canvas.DrawLine(b.Left, static_cast<float>(horizon), b.Right, static_cast<float>(horizon),
                    gfx::StrokePaint(c.Border, s));

  const gfx::Paint parcel = gfx::StrokePaint(c.Border.WithAlpha(90), s);
  for (const auto& ring : parcels_) DrawGround(canvas, ring, true, nullptr, parcel);
  const gfx::Paint road = gfx::StrokePaint(c.Border, 1.3f * s);
  for (const auto& line : roads_) DrawGround(canvas, line, false, nullptr, road);

  struct Placed {
    const StreetBuilding* Building;
    double Distance;
  };
  std::vector<Placed> placed;
  for (const StreetBuilding& building : buildings_) {
    if (building.Ring.size() < 3) continue;
    const double distance = Distance(building.Ring);
    if (distance > 0 && distance <= camera_.FarMetres) placed.push_back({&building, distance});
  }
  // Far to near, so nearer buildings cover farther ones; a tie keeps the order of buildings_.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.Distance > b.Distance; });
  const gfx::Paint fill = gfx::FillPaint(c.AppBackground);
  const gfx::Paint wall = gfx::StrokePaint(c.Border, s);
  const gfx::Paint roof = gfx::StrokePaint(c.TextDisabled, s);
  gfx::Paint footprint = wall;
  footprint.PathEffect = gfx::PathEffect::CreateDash({4 * s, 3 * s}, 0);
  // Filled in drawing order, farthest first, with the buildings of which at least one polygon
  // reached the view.
  std::vector<std::string> drawn;
  for (const Placed& p : placed)
    if (DrawBuilding(canvas, *p.Building, fill, wall, roof, footprint)) drawn.push_back(p.Building->Id);
  drawnBuildings_ = std::move(drawn);

  DrawButtons(canvas);
  const gfx::Font mono = theme.Typography.FixedPitchFont(11);
  canvas.DrawText(StatusText(), b.Right - 10, b.Top + 18, gfx::TextAlign::Right, mono,
                  gfx::FillPaint(c.TextMuted));
  if (label_ && !label_->empty()) {
    const gfx::Font font = theme.Typography.Font(12);
    // The box is 12 pixels wider than the text, 6 on each side, as the text starts at 16 and the
    // box at 10.
    const gfx::Rect box = gfx::Rect::FromLTRB(b.Left + 10, b.Bottom - 30,
                                              b.Left + 10 + font.MeasureText(*label_) + 12, b.Bottom - 10);
    canvas.DrawRoundRect(box, 3, 3, gfx::FillPaint(c.AppBackground));
    canvas.DrawRoundRect(box, 3, 3, gfx::StrokePaint(c.Border, s));
    canvas.DrawText(*label_, b.Left + 16, b.Bottom - 16, font, gfx::FillPaint(c.Text));
  }
  canvas.RestoreToCount(saved);
}

void StreetView::DrawButtons(gfx::Canvas& canvas) const {
  const ThemeData& theme = *Theme::Current();
  const ColorTokens& c = theme.Colors;
  for (int i = 0; i < 3; ++i) {
    const gfx::Rect button = ButtonBounds(i);
    canvas.DrawRoundRect(button, 6, 6, gfx::FillPaint(c.Surface));
    canvas.DrawRoundRect(button, 6, 6, gfx::StrokePaint(c.Border, lineWeight_));
    const float cx = button.MidX(), cy = button.MidY();
    if (i != 1) {
      const int saved = canvas.Save();
      if (i == 2) {
        // The clockwise button mirrors the counterclockwise arrow.
        canvas.Translate(cx, 0);
        // With the two translations x becomes 2 × cx - x, so the arrow flips in place.
        canvas.Scale(-1, 1);
        canvas.Translate(-cx, 0);
      }
      IconRenderer::Draw(canvas, IconGlyph::Replay, gfx::Rect::FromXYWH(cx - 9, cy - 9, 18, 18), c.Text,
                         1.6f);
      canvas.RestoreToCount(saved);
      continue;
    }
    // The needle points to north as seen from the camera: facing east, sin is -1 and the tip goes
    // 7 pixels left of the centre.
    const double theta = Radians(-camera_.Bearing);
    const float sin = static_cast<float>(std::sin(theta)), cos = static_cast<float>(std::cos(theta));
    gfx::Paint needle = gfx::StrokePaint(c.Accent, 2);
    needle.Cap = gfx::StrokeCap::Round;
    canvas.DrawLine(cx - 5 * sin, cy + 1 + 5 * cos, cx + 7 * sin, cy + 1 - 7 * cos, needle);
    canvas.DrawCircle(cx, cy + 1, 1.5f, gfx::FillPaint(c.Accent));
    const gfx::Font font = theme.Typography.Font(8);
    canvas.DrawText("N", button.Right - 3, button.Top + 9, gfx::TextAlign::Right, font,
                    gfx::FillPaint(c.Text));
  }
}

}  // namespace tirsane::maps
