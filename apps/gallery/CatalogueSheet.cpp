#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Sheet.h"
#include "tirsane/catalog/ToolkitControlTable.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace gallery {

using namespace tirsane;
using gfx::Rect;

namespace {

constexpr int kColumns = 8;
constexpr float kCellWidth = 190;
constexpr float kCellHeight = 120;
constexpr float kTop = 44;

// Controls whose defaults need more room than a standard cell to read at all.
float CellHeightFor(std::string_view name) {
  if (name == "Calendar") return 300;
  if (name == "Dialog" || name == "ColorPicker") return 220;
  return kCellHeight;
}

// Every control the catalogue can make, as its factory makes it, each in a labelled cell. Each cell is
// its own scene, so a control that places itself against the scene (a dialog centres in it) stays in
// its cell.
void CatalogueSheet(const std::string& outDir) {
  const auto controls = ToolkitControlTable::Controls();
  std::vector<float> rowTops{kTop};
  for (std::size_t first = 0; first < controls.size(); first += kColumns) {
    float height = 0;
    for (std::size_t i = first; i < std::min(controls.size(), first + kColumns); ++i)
      height = std::max(height, CellHeightFor(controls[i].Name));
    rowTops.push_back(rowTops.back() + height);
  }
  const ColorTokens& colors = Theme::Current()->Colors;
  Sheet sheet(static_cast<int>(kColumns * kCellWidth), static_cast<int>(rowTops.back()), colors.AppBackground,
              colors.Text);

  for (std::size_t i = 0; i < controls.size(); ++i) {
    const float x = static_cast<float>(i % kColumns) * kCellWidth;
    const float y = rowTops[i / kColumns];
    const float height = rowTops[i / kColumns + 1] - y;
    auto cell = std::make_shared<Panel>();
    cell->SetBounds(Rect::FromXYWH(x + 4, y + 4, kCellWidth - 8, height - 8));
    cell->SetBackground(colors.Surface);
    cell->SetCornerRadius(6);
    auto control = controls[i].Factory();
    control->SetBounds(Rect::FromXYWH(x + 12, y + 26, kCellWidth - 24, height - 38));
    cell->AddChild(control);
    UiScene scene;
    scene.SetRoot(cell);
    sheet.Canvas().Save();
    sheet.Canvas().ClipRect(Rect::FromXYWH(x, y, kCellWidth, height));
    scene.Render(sheet.Canvas(), 0);
    scene.Render(sheet.Canvas(), 0.5f);
    sheet.Canvas().Restore();
  }
  sheet.Label("Control catalogue: every control as its factory makes it", 10, 12, 16, std::nullopt, false,
              true);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const float x = static_cast<float>(i % kColumns) * kCellWidth;
    sheet.Label(std::string(controls[i].Name), x + 12, rowTops[i / kColumns] + 9, 11, colors.TextMuted, false,
                true);
  }
  sheet.Save(outDir, "catalogue.png");
}

const SheetRegistration registered("catalogue", &CatalogueSheet);

}  // namespace
}  // namespace gallery
