#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/maps/StreetBuilding.h"
#include "tirsane/maps/StreetCamera.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane::maps {

// A camera-space point: x to the right, y (depth) along the line of sight, z up on the screen.
struct StreetPoint {
  double X = 0;
  double Y = 0;
  double Z = 0;
};

// A place seen as if standing in it: footprints extruded to their heights as line-art blocks over road
// lines and parcel outlines, from a camera the person turns, tilts, raises, walks and pans with the
// pointer, the wheel, keys and three corner buttons.
class StreetView : public UiElement {
 public:
  // Nothing nearer than this along the line of sight is drawn.
  static constexpr double NearMetres = 1.5;

  StreetView();

  const StreetCamera& Camera() const { return camera_; }
  // Stored as given: no limits, no ViewChanged.
  void SetCamera(const StreetCamera& value) { Assign(camera_, value); }
  double Bearing() const { return camera_.Bearing; }
  void SetBearing(double value);
  double Pitch() const { return camera_.Pitch; }
  void SetPitch(double value);
  double EyeMetres() const { return camera_.EyeMetres; }
  void SetEyeMetres(double value);
  float LineWeight() const { return lineWeight_; }
  // Clamped to 0.25 … 4.
  void SetLineWeight(float value);
  const std::optional<std::string>& Label() const { return label_; }
  void SetLabel(std::optional<std::string> value) { Assign(label_, std::move(value)); }
  std::vector<StreetBuilding>& Buildings() {
    CheckDrawThread();
    return buildings_;
  }
  std::vector<std::vector<GeoPoint>>& Roads() {
    CheckDrawThread();
    return roads_;
  }
  std::vector<std::vector<GeoPoint>>& Parcels() {
    CheckDrawThread();
    return parcels_;
  }
  // The ids drawn in the last frame, farthest first.
  const std::vector<std::string>& DrawnBuildings() const { return drawnBuildings_; }

  // Raised with the new camera after every move the person makes.
  base::Event<StreetCamera> ViewChanged;

  void Turn(double degrees);
  // Circles the looked-at ground point; turns in place when looking nearly level or standing low.
  void Rotate(double degrees);
  void FaceNorth();
  void Tilt(double degrees);
  void Rise(double metres);
  void Walk(double metres);
  void Pan(double rightMetres, double forwardMetres);

  // Ground metres one pixel of dragging moves the eye.
  double PanMetresPerPixel() const;
  static double NormaliseBearing(double degrees);
  static GeoPoint Offset(const GeoPoint& point, double eastMetres, double northMetres);
  // East and north metres from the camera.
  std::pair<double, double> Local(const GeoPoint& point) const;
  StreetPoint ToCamera(const GeoPoint& point, double heightMetres) const;
  gfx::Point Project(const StreetPoint& point) const;
  double HorizonY() const;
  gfx::Rect ButtonBounds(int index) const;
  gfx::Rect RotateCounterclockwiseButton() const { return ButtonBounds(0); }
  gfx::Rect NorthButton() const { return ButtonBounds(1); }
  gfx::Rect RotateClockwiseButton() const { return ButtonBounds(2); }
  std::string StatusText() const;
  // Of a ring's centroid: -1 behind the near plane.
  double Distance(const std::vector<GeoPoint>& ring) const;

  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerMove(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerLeave() override;
  bool OnKeyDown(const KeyEvent& e) override;
  void OnKeyUp(const KeyEvent& e) override;
  using UiElement::OnScroll;
  bool OnScroll(float deltaY, float deltaX, KeyModifiers modifiers) override;

 private:
  void Replace(const StreetCamera& camera);
  double FocalLength() const;
  bool DrawGround(gfx::Canvas& canvas, const std::vector<GeoPoint>& points, bool closed,
                  const gfx::Paint* fill, const gfx::Paint& stroke) const;
  bool DrawPolygon(gfx::Canvas& canvas, const std::vector<StreetPoint>& points, const gfx::Paint* fill,
                   const gfx::Paint& stroke) const;
  bool DrawBuilding(gfx::Canvas& canvas, const StreetBuilding& building, const gfx::Paint& fill,
                    const gfx::Paint& wall, const gfx::Paint& roof, const gfx::Paint& footprint) const;
  void DrawButtons(gfx::Canvas& canvas) const;

  StreetCamera camera_;
  float lineWeight_ = 1;
  std::optional<std::string> label_;
  std::vector<StreetBuilding> buildings_;
  std::vector<std::vector<GeoPoint>> roads_;
  std::vector<std::vector<GeoPoint>> parcels_;
  std::vector<std::string> drawnBuildings_;

  // -1 when no corner button is armed.
  int armedButton_ = -1;
  bool pressing_ = false;
  gfx::Point pressStart_;
  bool dragging_ = false;
  gfx::Point lastDrag_;
  bool looking_ = false;
  bool orbitKeyHeld_ = false;
  std::optional<gfx::Point> hover_;
};

}  // namespace tirsane::maps
