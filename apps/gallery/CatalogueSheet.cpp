#include <string>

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

// Every control the catalogue can make, as its factory makes it, each in a labelled cell.
void CatalogueSheet(const std::string& outDir) {
  const auto controls = ToolkitControlTable::Controls();
  const int rows = (static_cast<int>(controls.size()) + kColumns - 1) / kColumns;
  const ColorTokens& colors = Theme::Current()->Colors;
  Sheet sheet(static_cast<int>(kColumns * kCellWidth), static_cast<int>(kTop + rows * kCellHeight),
              colors.AppBackground, colors.Text);

  auto root = std::make_shared<Panel>();
  root->SetBounds(Rect::FromXYWH(0, 0, kColumns * kCellWidth, kTop + rows * kCellHeight));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const float x = static_cast<float>(i % kColumns) * kCellWidth;
    const float y = kTop + static_cast<float>(i / kColumns) * kCellHeight;
    auto cell = std::make_shared<Panel>();
    cell->SetBounds(Rect::FromXYWH(x + 4, y + 4, kCellWidth - 8, kCellHeight - 8));
    cell->SetBackground(colors.Surface);
    cell->SetCornerRadius(6);
    root->AddChild(cell);
    auto control = controls[i].Factory();
    control->SetBounds(Rect::FromXYWH(x + 12, y + 26, kCellWidth - 24, kCellHeight - 38));
    cell->AddChild(control);
  }
  UiScene scene;
  scene.SetRoot(root);
  scene.Render(sheet.Canvas(), 0);
  scene.Render(sheet.Canvas(), 0.5f);
  sheet.Label("Control catalogue: every control as its factory makes it", 10, 12, 16, std::nullopt, false,
              true);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const float x = static_cast<float>(i % kColumns) * kCellWidth;
    const float y = kTop + static_cast<float>(i / kColumns) * kCellHeight;
    sheet.Label(std::string(controls[i].Name), x + 12, y + 9, 11, colors.TextMuted, false, true);
  }
  sheet.Save(outDir, "catalogue.png");
}

const SheetRegistration registered("catalogue", &CatalogueSheet);

}  // namespace
}  // namespace gallery
