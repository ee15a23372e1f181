/*
 * Draws the same made-up street in two StreetView panels side by side and saves them as
 * streetview.png. One helper fills a view with buildings, parcels and roads placed relative to
 * that view's own camera, so both panels show the same layout from different poses. The sheet
 * function switches the global theme to dark before it reads any colour, and puts the saved theme
 * back once the image is written.
 */
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "Sheet.h"
#include "tirsane/maps/StreetView.h"
#include "tirsane/theme/Theme.h"

namespace gallery {
namespace {

using namespace tirsane;
using namespace tirsane::maps;

// A block of a street seen from the camera's default spot: two rows of buildings either side of a road
// running along the camera's bearing, lots behind them, and one footprint without a height.
void FillStreet(StreetView& view) {
  const StreetCamera& camera = view.Camera();
  const double b = camera.Bearing * std::numbers::pi / 180;
  // Rotates distances ahead and to the right of the camera into the two offsets passed to Offset,
  // with the bearing in compass form: at bearing 90, 12 forward gives (12, 0) and 12 right gives
  // (0, -12).
  auto at = [&](double forward, double right) {
    return StreetView::Offset(camera.At, forward * std::sin(b) + right * std::cos(b),
                              forward * std::cos(b) - right * std::sin(b));
  };
  auto box = [&](double forward, double right, double depth, double width) {
    return std::vector<GeoPoint>{at(forward, right), at(forward + depth, right),
                                 at(forward + depth, right + width), at(forward, right + width)};
  };
  for (int i = 0; i < 8; ++i) {
    const double forward = 12 + i * 28;
    // The remainder varies the heights without randomness, so the picture is repeatable: the left
    // row starts 6, 13, 20, 8, since 21 % 19 is 2 at i = 3.
    view.Buildings().push_back({"L" + std::to_string(i), box(forward, -34, 20, 22), 6.0 + (i * 7) % 19, ""});
    if (i == 3) {
      view.Buildings().push_back({"R3", box(forward, 12, 20, 18), std::nullopt, ""});
    } else {
      view.Buildings().push_back({"R" + std::to_string(i), box(forward, 12, 20, 18), 9.0 + (i * 5) % 23, ""});
    }
    // Starts 2 before the building and is 26 deep against a step of 28, which leaves a gap of 2
    // between neighbouring parcels.
    view.Parcels().push_back(box(forward - 2, -40, 26, 30));
    view.Parcels().push_back(box(forward - 2, 10, 26, 26));
  }
  view.Roads().push_back({at(-20, -6), at(300, -6)});
  view.Roads().push_back({at(-20, 6), at(300, 6)});
  view.Roads().push_back({at(130, -80), at(130, 80)});
}

void StreetViewSheet(const std::string& outDir) {
  auto saved = Theme::Current();
  Theme::SetCurrent(ThemeData::Dark());
  const auto theme = Theme::Current();
  Sheet sheet(1240, 520, theme->Colors.AppBackground, theme->Colors.Text);
  sheet.Label("Street view: the default camera; pitched 35° down from 60 m, with a label", 10, 12, 14,
              std::nullopt, false, true);
  auto street = std::make_shared<StreetView>();
  street->SetBounds(gfx::Rect::FromXYWH(10, 40, 600, 460));
  FillStreet(*street);
  street->OnDraw(sheet.Canvas());

  auto raised = std::make_shared<StreetView>();
  raised->SetBounds(gfx::Rect::FromXYWH(630, 40, 600, 460));
  FillStreet(*raised);
  raised->SetPitch(35);
  raised->SetEyeMetres(60);
  raised->SetLabel("1420 Harbor Way · warehouse, 2 tenants");
  raised->OnDraw(sheet.Canvas());
  sheet.Save(outDir, "streetview.png");
  Theme::SetCurrent(saved);
}

const SheetRegistration registered("streetview", &StreetViewSheet);

}  // namespace
}  // namespace gallery
