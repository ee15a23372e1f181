/*
 * Draws a set of shape controls in a captioned grid, with progress controls in a strip beneath,
 * and saves them as one PNG. No scene is involved: the function places the elements, lays out the
 * shapes and draws everything straight onto the sheet's canvas. The grid loop leaves its y
 * position below the last full row, and the strip is placed from there. Colours come from the
 * theme that is current at the time of the call.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Sheet.h"
#include "tirsane/controls/Arc.h"
#include "tirsane/controls/Arrow.h"
#include "tirsane/controls/Ellipse.h"
#include "tirsane/controls/Line.h"
#include "tirsane/controls/ProgressBar.h"
#include "tirsane/controls/ProgressRing.h"
#include "tirsane/controls/Rectangle.h"
#include "tirsane/controls/RegularPolygon.h"
#include "tirsane/controls/Separator.h"
#include "tirsane/controls/Skeleton.h"
#include "tirsane/controls/VectorPath.h"
#include "tirsane/theme/Theme.h"

namespace gallery {

using namespace tirsane;

void ShapesSheet(const std::string& outDir) {
  auto theme = Theme::Current();
  const ColorTokens& colors = theme->Colors;
  Sheet sheet(760, 360, colors.AppBackground, colors.Text);
  sheet.Label("Shapes and progress", 10, 12, 16, std::nullopt, false, true);

  // A vector rather than a map, since insertion order decides the position in the grid. Elements
  // are held by their base type so that one loop can place and draw them all.
  std::vector<std::pair<std::string, std::shared_ptr<UiElement>>> cells;
  auto rectangle = std::make_shared<Rectangle>();
  rectangle->SetFill(colors.Accent);
  rectangle->SetStroke(colors.Text);
  rectangle->SetStrokeWidth(2);
  rectangle->SetCornerRadius(8);
  cells.emplace_back("Rectangle", rectangle);
  auto ellipse = std::make_shared<Ellipse>();
  ellipse->SetFill(colors.StatusPass);
  ellipse->SetStroke(colors.Text);
  ellipse->SetStrokeWidth(2);
  cells.emplace_back("Ellipse", ellipse);
  auto arc = std::make_shared<Arc>();
  // From 150 the arc sweeps 240 to 390, which is 30 on the next turn, and leaves a gap of 120.
  arc->SetStartAngle(150);
  arc->SetSweepAngle(240);
  arc->SetStrokeWidth(4);
  arc->SetStroke(colors.StatusNew);
  cells.emplace_back("Arc", arc);
  auto polygon = std::make_shared<RegularPolygon>();
  polygon->SetSides(5);
  polygon->SetPointInset(0.5f);
  polygon->SetFill(colors.StatusWarnText);
  cells.emplace_back("RegularPolygon", polygon);
  auto path = std::make_shared<VectorPath>();
  // The S segment mirrors the previous control point: 16,2 reflected about 20,16 gives 24,30, so
  // the two halves of the wave join without a kink.
  path->SetData("M4 16 C 8 2, 16 2, 20 16 S 32 30, 36 16");
  path->SetStroke(colors.AccentText);
  path->SetStrokeWidth(2.5f);
  cells.emplace_back("VectorPath", path);
  auto line = std::make_shared<Line>();
  line->SetDirection(LineDirection::DiagonalDown);
  line->SetStrokeWidth(2);
  line->SetDashLength(6);
  line->SetStroke(colors.Text);
  cells.emplace_back("Line, dashed", line);
  auto arrow = std::make_shared<Arrow>();
  arrow->SetDirection(LineDirection::Horizontal);
  arrow->SetStrokeWidth(2);
  arrow->SetArrowStart(true);
  arrow->SetArrowEnd(true);
  arrow->SetStroke(colors.Text);
  cells.emplace_back("Arrow", arrow);
  auto separator = std::make_shared<Separator>();
  cells.emplace_back("Separator", separator);

  float x = 10;
  float y = 50;
  for (auto& [name, element] : cells) {
    // The element is 140 wide and starts 20 into the cell, so its middle is x + 90, where the
    // caption is centred. Bounds must be set before Layout and Draw can use them.
    element->SetBounds(gfx::Rect::FromXYWH(x + 20, y, 140, 80));
    element->Update(0);
    element->Layout();
    element->Draw(sheet.Canvas());
    sheet.Label(name, x + 90, y + 88, 11, colors.TextMuted, true);
    x += 185;
    // x runs 10, 195, 380, 565 and then wraps at 750, so a row holds four cells. Eight cells fill
    // two rows and leave y at 290. A ninth would be placed at that same y, on top of the progress
    // strip.
    if (x > 700) {
      x = 10;
      y += 120;
    }
  }

  auto bar = std::make_shared<ProgressBar>();
  bar->SetValue(62);
  bar->SetBounds(gfx::Rect::FromXYWH(30, y + 10, 220, 6));
  bar->Draw(sheet.Canvas());
  // Captions here use fixed centres worked out from the bounds: 30 + 220 / 2 is 140, and likewise
  // 340 for the ring and 580 for the skeleton. Move a control and its caption must move too.
  sheet.Label("ProgressBar 62 %", 140, y + 28, 11, colors.TextMuted, true);
  auto ring = std::make_shared<ProgressRing>();
  ring->SetValue(40);
  ring->SetBounds(gfx::Rect::FromXYWH(320, y - 4, 40, 40));
  ring->Draw(sheet.Canvas());
  sheet.Label("ProgressRing 40 %", 340, y + 44, 11, colors.TextMuted, true);
  auto skeleton = std::make_shared<Skeleton>();
  skeleton->SetBounds(gfx::Rect::FromXYWH(440, y, 280, 24));
  // Advances the skeleton a little, so the picture shows it part-way through rather than at its
  // starting state.
  skeleton->Update(0.3f);
  skeleton->Draw(sheet.Canvas());
  sheet.Label("Skeleton", 580, y + 32, 11, colors.TextMuted, true);
  sheet.Save(outDir, "shapes.png");
}

}  // namespace gallery
