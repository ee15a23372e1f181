// The orders board as a haulage list page draws it: the contract fixture over forty orders, once with
// an order selected and two ticked, once with nothing selected.
#include <memory>
#include <string>

#include "Sheet.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/frames/FakeOrderRecords.h"
#include "markup/frames/MainView.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

namespace gallery {
namespace {

using namespace tirsane;

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// Both images use the dark theme; the flag decides just whether the list gets a selection and
// ticks.
void Render(const std::string& outDir, const std::string& name, bool selected) {
  auto previous = Theme::Current();
  auto theme = ThemeData::Dark();
  Theme::SetCurrent(theme);
  {
    // QX_MARKUP_TEST_DIR is a macro the build has to define, as the contract is read from that
    // directory at run time.
    auto contract = std::make_shared<const markup::MainViewContract>(
        markup::MainViewContract::Parse(markup::fixtures::ReadOrdersContract(QX_MARKUP_TEST_DIR)));
    auto view =
        std::make_shared<markup::MainView>(contract, std::make_shared<markup::fixtures::OrderRecords>());
    view->SetBounds(gfx::Rect::FromXYWH(0, 0, kWidth, kHeight));
    // Show gets the address of this container, so it must stay alive and unmoved until the last
    // render below.
    const auto rows = markup::fixtures::OrderRows(40);
    view->Show(&rows);
    if (selected) {
      // Row 3 is both selected and ticked while row 1 is only ticked, so the image tells the two
      // states apart. The indices count from 0, so these are the fourth and second orders.
      view->List()->SetSelectedItem(rows[3]);
      view->List()->SetTicked(rows[1], true);
      view->List()->SetTicked(rows[3], true);
    }
    UiScene scene;
    scene.SetRoot(view);
    Sheet sheet(kWidth, kHeight, theme->Colors.AppBackground, theme->Colors.Text);
    for (int i = 0; i < 3; ++i) scene.Render(sheet.Canvas(), 0.1f);
    sheet.Save(outDir, name);
  }
  Theme::SetCurrent(previous);
}

void MainViewSheet(const std::string& outDir) {
  Render(outDir, "markup-main-view.png", true);
  Render(outDir, "markup-main-view-empty.png", false);
}

const SheetRegistration registered("markup-main-view", &MainViewSheet);

}  // namespace
}  // namespace gallery
