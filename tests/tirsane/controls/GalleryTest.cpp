/*
 * Draws a sample of every visual element in the family onto one panel, once per theme, then
 * spot-checks a few pixels and saves each picture as a PNG. There is no scene here: the panel is
 * updated, laid out and drawn by direct calls, so nothing advances unless the code passes time
 * itself. Elements take their colours from the current theme while the panel is built and drawn,
 * so the theme has to be in force before either step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tirsane/controls/Arc.h"
#include "tirsane/controls/Arrow.h"
#include "tirsane/controls/Ellipse.h"
#include "tirsane/controls/Image.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/Line.h"
#include "tirsane/controls/ProgressBar.h"
#include "tirsane/controls/ProgressRing.h"
#include "tirsane/controls/Rectangle.h"
#include "tirsane/controls/RegularPolygon.h"
#include "tirsane/controls/Separator.h"
#include "tirsane/controls/Skeleton.h"
#include "tirsane/controls/VectorPath.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/TooltipLayer.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/text/ComposedText.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

using gfx::Rect;

// Returns the element so the caller can go on configuring it; the parent already shares ownership
// by then.
template <class T>
std::shared_ptr<T> Add(UiElement& parent, Rect bounds) {
  auto e = std::make_shared<T>();
  e->SetBounds(bounds);
  parent.AddChild(e);
  return e;
}

// Generates a picture in memory, so the gallery needs no image file: green ground below row 28, a
// yellow disc of radius 7 and a sky that brightens downwards.
std::shared_ptr<const gfx::Image> Photo() {
  const int w = 64, h = 40;
  std::vector<uint32_t> pixels(w * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      bool sun = std::hypot(x - 44.0, y - 12.0) < 7;
      // The blue value is computed for ground rows too, and peaks at 120 + 39 × 3 = 237, so it
      // fits in a byte.
      uint8_t sky = static_cast<uint8_t>(120 + y * 3);
      pixels[y * w + x] = y > 28 ? 0xFF2E7D32
                          : sun  ? 0xFFFFD54F
                                 : gfx::Color::FromArgb(255, 40, 90, sky).Argb;
    }
  }
  return gfx::Image::FromPixels(w, h, pixels);
}

// Everything this family of elements draws, once, on a panel the size of a small window.
std::shared_ptr<Panel> BuildGallery() {
  auto root = std::make_shared<Panel>();
  root->SetBounds(Rect::FromXYWH(0, 0, 560, 360));

  auto title = Add<Label>(*root, Rect::FromXYWH(16, 10, 528, 28));
  title->SetFontSize(18);
  title->SetBold(true);
  // The title mixes Latin, East Asian, symbol and emoji characters in one line, which a single
  // font seldom covers. The callback receives a placeholder with its braces, and whatever is not
  // the name or the place gets the symbols.
  title->SetText(
      ComposedText::Compose("{Name} · {Place} · {Mark}", [](std::string_view segment) -> std::string {
        if (segment == "{Name}") return "Quarnix Admin";
        if (segment == "{Place}") return "東京 漢字";
        return "✓ ★ 😀";
      }));
  auto muted = Add<Label>(*root, Rect::FromXYWH(16, 38, 260, 20));
  muted->SetText("Disabled label · elided when it runs out of room");
  // No scene works out the effective state here, so the test interface sets it directly.
  UiElementTestApi(*muted).SetIsEffectivelyEnabled(false);
  auto code = Add<Label>(*root, Rect::FromXYWH(290, 38, 254, 20));
  code->SetFixedPitch(true);
  code->SetTracking(1);
  code->SetText("CNTR-4471 → 港");

  auto rule = Add<Separator>(*root, Rect::FromXYWH(16, 62, 528, 1));
  (void)rule;

  auto rect = Add<Rectangle>(*root, Rect::FromXYWH(16, 76, 80, 56));
  rect->SetCornerRadius(8);
  rect->SetFill(Theme::Current()->Colors.Surface);
  rect->SetStrokeWidth(2);
  auto ellipse = Add<Ellipse>(*root, Rect::FromXYWH(108, 76, 80, 56));
  ellipse->SetFill(Theme::Current()->Colors.StatusPass);
  auto star = Add<RegularPolygon>(*root, Rect::FromXYWH(200, 76, 60, 56));
  star->SetSides(5);
  // The inset pulls in points between the corners, turning five sides into a star; the hexagon
  // below leaves it unset.
  star->SetPointInset(0.5f);
  star->SetFill(Theme::Current()->Colors.StatusNew);
  auto hexagon = Add<RegularPolygon>(*root, Rect::FromXYWH(272, 76, 60, 56));
  hexagon->SetSides(6);
  hexagon->SetStrokeWidth(3);
  auto arc = Add<Arc>(*root, Rect::FromXYWH(344, 76, 56, 56));
  arc->SetStroke(Theme::Current()->Colors.Accent);
  arc->SetStrokeWidth(4);
  auto pie = Add<Arc>(*root, Rect::FromXYWH(412, 76, 56, 56));
  pie->SetClosed(true);
  // The slice starts at -90 degrees and sweeps 120, ending at 30. Closing the arc turns it into a
  // shape that can be filled.
  pie->SetStartAngle(-90);
  pie->SetSweepAngle(120);
  pie->SetFill(Theme::Current()->Colors.StatusFail);
  auto heart = Add<VectorPath>(*root, Rect::FromXYWH(480, 76, 64, 56));
  // The coordinates belong to the path's own space, about 2 to 22 across, and not to the panel's
  // pixels.
  heart->SetData(
      "M12 21 L10.5 19.6 C5.4 15 2 12 2 8.5 C2 5.4 4.4 3 7.5 3 C9.2 3 10.9 3.8 12 5.1 "
      "C13.1 3.8 14.8 3 16.5 3 C19.6 3 22 5.4 22 8.5 C22 12 18.6 15 13.5 19.6 Z");
  heart->SetFill(Theme::Current()->Colors.StatusFail);
  heart->SetStrokeWidth(0);

  auto line = Add<Line>(*root, Rect::FromXYWH(16, 146, 240, 10));
  line->SetDashLength(10);
  line->SetStroke(Theme::Current()->Colors.TextMuted);
  auto diagonal = Add<Line>(*root, Rect::FromXYWH(16, 162, 240, 30));
  diagonal->SetDirection(LineDirection::DiagonalUp);
  auto arrow = Add<Arrow>(*root, Rect::FromXYWH(272, 146, 272, 20));
  arrow->SetArrowStart(true);
  arrow->SetStroke(Theme::Current()->Colors.Accent);
  auto down = Add<Arrow>(*root, Rect::FromXYWH(272, 168, 272, 30));
  down->SetDirection(LineDirection::DiagonalDown);

  auto fitted = Add<Image>(*root, Rect::FromXYWH(16, 206, 120, 60));
  fitted->SetBitmap(Photo());
  auto cropped = Add<Image>(*root, Rect::FromXYWH(148, 206, 60, 60));
  cropped->SetBitmap(Photo());
  // To fill 60 by 60, the 64 by 40 photo is scaled by 1.5 to 96 by 60, so 36 pixels of its width
  // are cut off.
  cropped->SetStretch(Stretch::UniformToFill);
  cropped->SetCornerRadius(12);

  auto bar = Add<ProgressBar>(*root, Rect::FromXYWH(224, 212, 200, 8));
  bar->SetValue(30);
  auto tiny = Add<ProgressBar>(*root, Rect::FromXYWH(224, 230, 200, 8));
  // One percent of 200 is 2 pixels, narrower than the bar is tall, which exercises the smallest
  // fills.
  tiny->SetValue(1);
  auto disabled = Add<ProgressBar>(*root, Rect::FromXYWH(224, 248, 200, 8));
  disabled->SetValue(70);
  UiElementTestApi(*disabled).SetIsEffectivelyEnabled(false);
  auto spinner = Add<ProgressRing>(*root, Rect::FromXYWH(440, 206, 40, 40));
  // Advancing by a fixed time puts the animation at a known phase, so the picture does not depend
  // on when the test runs. The skeletons below are treated the same way.
  spinner->Update(0.3f);
  auto ring = Add<ProgressRing>(*root, Rect::FromXYWH(496, 206, 40, 40));
  ring->SetIsIndeterminate(false);
  ring->SetValue(65);

  auto skeletonTitle = Add<Skeleton>(*root, Rect::FromXYWH(16, 282, 300, 18));
  skeletonTitle->Update(0.6f);
  auto skeletonLine = Add<Skeleton>(*root, Rect::FromXYWH(16, 308, 220, 12));
  skeletonLine->Update(1.2f);
  return root;
}

// The surface is handed back through the reference so that the caller can read pixels after
// drawing is over.
void RenderGallery(const std::shared_ptr<ThemeData>& data, const std::string& path,
                   std::unique_ptr<gfx::Surface>& surface) {
  // The scope lasts until this function returns, so it covers both building and drawing. The
  // caller must compare against the data's own colours afterwards, not the current theme's.
  testing::ThemeScope theme(data);
  surface = gfx::Surface::Create(560, 360);
  surface->Canvas().Clear(Theme::Current()->Colors.AppBackground);
  auto root = BuildGallery();
  // A zero step runs the update pass without moving the phases set during building. Layout has to
  // come before drawing, which relies on the positions it assigns.
  root->Update(0);
  root->Layout();
  root->Draw(surface->Canvas());
  // Drawn after the panel, so it lies on top of the elements.
  TooltipLayer::Draw(surface->Canvas(), "Shows after 0.6 s · 漢", {360, 290}, root->Bounds(), 1);
  surface->SavePng(path);
}

TEST(Gallery, RendersEveryElementInBothThemes) {
  for (auto [data, path] : {std::pair{ThemeData::Dark(), "/tmp/tirsane-elements-dark.png"},
                            std::pair{ThemeData::Light(), "/tmp/tirsane-elements-light.png"}}) {
    std::unique_ptr<gfx::Surface> surface;
    RenderGallery(data, path, surface);
    // The progress fill at 30 % ends at 60 px; the track continues in its own colour.
    EXPECT_EQ(surface->ReadPixel(224 + 40, 216), data->Colors.Accent) << path;
    EXPECT_EQ(surface->ReadPixel(224 + 120, 216), data->Colors.TrackBackground) << path;
    // The disabled bar is filled to 224 + 140 = 364, so x = 250 falls within its fill and must
    // show the disabled accent.
    EXPECT_EQ(surface->ReadPixel(250, 252), data->Colors.AccentDisabled) << path;
    // The elements start at x = 16, so this point near the lower left corner shows the cleared
    // background.
    EXPECT_EQ(surface->ReadPixel(5, 350), data->Colors.AppBackground) << path;
  }
}

}  // namespace
}  // namespace tirsane
