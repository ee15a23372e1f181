#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/TestFolder.h"
#include "host/composition/HaulvaneApp.h"
#include "host/shell/HaulvaneHostShell.h"
#include "support/editions/AdminEdition.h"
#include "tirsane/controls/ListBox.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/ListView.h"
#include "tirsane/data/TreeView.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/ModuleShell.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace host {
namespace {

using test_support::AdminEdition;
namespace gfx = tirsane::gfx;
using tirsane::Key;
using tirsane::KeyModifiers;

// A keyboard user on the admin edition's offline profile: Home, the landing page of every module and
// Data Factory's New pipeline dialog, Tab through every stop. Keys go through the scene's own entries,
// frames are rendered as the window renders them.
class KeyboardWalkTest : public ::testing::Test {
 protected:
  KeyboardWalkTest() {
    app_ = AdminEdition::Compose(AdminEdition::With({}), AdminEdition::Options(folder_.Path() / "profile"),
                                 nullptr);
    app_->Resize(Width, Height);
    AdminEdition::WaitIdle(*app_);
  }
  ~KeyboardWalkTest() override {
    if (app_) app_->Dispose();
    tirsane::Theme::SetCurrent(theme_);
  }

  tirsane::UiScene& Scene() const { return *app_->Scene(); }
  std::shared_ptr<HaulvaneHostShell> Shell() const {
    return std::dynamic_pointer_cast<HaulvaneHostShell>(app_->Shell());
  }

  void Frame() {
    AdminEdition::Drain(*app_);
    for (float dt : {0.5f, 0.5f}) Scene().Render(surface_->Canvas(), dt);
  }

  // Pixels within a channel distance of the accent in the 3 px just outside the element's visible part
  // and the 2 px just inside it: the scene's ring lies in the first, a control's own outline in the second.
  int AccentAround(const tirsane::UiElement& element) const {
    const gfx::Rect visible = Visible(element);
    return Count(visible.Inflate(3, 3), visible.Inflate(-2, -2));
  }
  // The same, only outside.
  int AccentOutside(const tirsane::UiElement& element) const {
    const gfx::Rect visible = Visible(element);
    return Count(visible.Inflate(3, 3), visible);
  }

  // Where a stop shows its focus: a rail rings the item the keys act on, any other stop itself.
  static const tirsane::UiElement& Ringed(const tirsane::UiElement& stop) {
    if (const auto* rail = dynamic_cast<const tirsane::NavigationView*>(&stop))
      if (const tirsane::UiElement* row = rail->RowOf(rail->KeyboardIndex())) return *row;
    return stop;
  }

  static gfx::Rect Visible(const tirsane::UiElement& element) {
    gfx::Rect visible = element.Bounds();
    for (const tirsane::UiElement* e = element.Parent(); e; e = e->Parent())
      visible = visible.Intersect(e->Bounds());
    return visible;
  }

  int Count(const gfx::Rect& outer, const gfx::Rect& inner) const {
    const gfx::Color accent = tirsane::Theme::Current()->Colors.Accent;
    int count = 0;
    for (int y = std::max(0, static_cast<int>(outer.Top));
         y < std::min(Height, static_cast<int>(outer.Bottom)); ++y)
      for (int x = std::max(0, static_cast<int>(outer.Left));
           x < std::min(Width, static_cast<int>(outer.Right)); ++x) {
        if (inner.Contains(x + 0.5f, y + 0.5f)) continue;
        gfx::Color c = surface_->ReadPixel(x, y);
        if (std::abs(c.Red() - accent.Red()) < 40 && std::abs(c.Green() - accent.Green()) < 40 &&
            std::abs(c.Blue() - accent.Blue()) < 40)
          ++count;
      }
    return count;
  }

  // Tab from no focus round to the first stop again; at each stop the ring (or the control's own
  // outline) shows. Returns the stops in order.
  std::vector<std::shared_ptr<tirsane::UiElement>> WalkStops(const std::string& where) {
    Scene().SetFocus(nullptr);
    std::vector<std::shared_ptr<tirsane::UiElement>> stops;
    for (int i = 0; i < 200; ++i) {
      Frame();
      Scene().KeyDown({Key::Tab});
      auto* focused = Scene().Focused();
      if (!focused) break;
      auto stop = focused->shared_from_this();
      if (!stops.empty() && stop == stops.front()) break;
      stops.push_back(stop);
      EXPECT_TRUE(Scene().IsFocusRingShown()) << where << " stop " << i;
      Scene().SetFocus(nullptr);
      Frame();
      const int before = AccentAround(Ringed(*stop));
      for (int back = 0; back <= i; ++back) Scene().KeyDown({Key::Tab});
      EXPECT_EQ(Scene().Focused(), stop.get()) << where;
      Frame();
      const int after = AccentAround(Ringed(*stop));
      EXPECT_GE(after, before + 16) << where << " stop " << i << " " << stop->Bounds().ToString()
                                    << " draws no focus";
      if (where == "home" || where == "new-pipeline") Save(where, i);
    }
    EXPECT_FALSE(stops.empty()) << where;
    return stops;
  }

  void Save(const std::string& where, int stop) const {
    const std::filesystem::path out = std::filesystem::path(QX_TEST_OUTPUT_DIR) / "keyboard-walk";
    std::filesystem::create_directories(out);
    surface_->SavePng((out / (where + "-tab-" + std::to_string(stop) + ".png")).string());
  }

  // A press on the stop gives it focus but no ring; the release lands elsewhere, so nothing is clicked.
  void PressShowsNoRing(const std::shared_ptr<tirsane::UiElement>& stop, const std::string& where) {
    Scene().SetFocus(nullptr);
    Frame();
    const int before = AccentOutside(*stop);
    const gfx::Rect b = stop->Bounds();
    const gfx::Point at{b.Left + std::min(4.0f, b.Width() / 2), b.Top + std::min(4.0f, b.Height() / 2)};
    Scene().PointerMove(at);
    Scene().PointerDown({at});
    Scene().PointerMove({-50, -50});
    Scene().PointerUp({{-50, -50}});
    EXPECT_FALSE(Scene().IsFocusRingShown()) << where;
    if (stop->DrawsOwnFocus()) return;  // a text box's outline straddles its edge, whatever brought focus
    Frame();
    EXPECT_EQ(AccentOutside(*stop), before) << where << " " << b.ToString();
  }

  // The stop answers a key: Enter or Space for what clicks, the caret and list keys for the rest. Lists
  // and text boxes are focusable whatever they hold; an empty list has no key to answer.
  static bool Reacts(tirsane::UiElement& stop) {
    for (Key key : {Key::Home, Key::End, Key::Left, Key::Up, Key::Enter, Key::Space})
      if (stop.OnKeyDown({key})) return true;
    return IsEmptyList(stop);
  }

  static bool IsEmptyList(const tirsane::UiElement& stop) {
    if (const auto* list = dynamic_cast<const tirsane::ListBox*>(&stop)) return list->Items().empty();
    if (const auto* list = dynamic_cast<const tirsane::ListView*>(&stop)) return list->Items().empty();
    if (const auto* grid = dynamic_cast<const tirsane::DataGrid*>(&stop)) return grid->ShownRowCount() == 0;
    if (const auto* tree = dynamic_cast<const tirsane::TreeView*>(&stop)) return tree->Nodes().empty();
    return false;
  }

  static constexpr int Width = 1280, Height = 820;
  std::shared_ptr<tirsane::ThemeData> theme_ = tirsane::Theme::Current();
  host_tests::TestFolder folder_;
  std::shared_ptr<HaulvaneApp> app_;
  std::unique_ptr<gfx::Surface> surface_ = gfx::Surface::Create(Width, Height);
};

TEST_F(KeyboardWalkTest, EveryStopOfEveryModuleShowsItsFocusAndAnswersAKey) {
  auto shell = Shell();
  ASSERT_NE(shell, nullptr);
  for (const auto& module : app_->Modules()) {
    SCOPED_TRACE(module->Key());
    ASSERT_TRUE(shell->Show(module->Key()));
    AdminEdition::WaitIdle(*app_);
    Frame();
    auto stops = WalkStops(module->Key());
    // The host's rail and the module's own rail are both among the stops.
    const auto has = [&](const tirsane::UiElement* e) {
      return std::find_if(stops.begin(), stops.end(), [&](const auto& s) { return s.get() == e; }) !=
             stops.end();
    };
    EXPECT_TRUE(has(shell->Rail().get()));
    if (auto moduleShell = module->Shell(); moduleShell && moduleShell->Nav()->IsEffectivelyEnabled()) {
      EXPECT_TRUE(has(moduleShell->Nav().get()));
    }
    for (const auto& stop : stops) PressShowsNoRing(stop, module->Key());
    // Last, since a key may click: every stop answers one.
    for (const auto& stop : stops) {
      EXPECT_TRUE(Reacts(*stop)) << module->Key() << " " << stop->Bounds().ToString() << " answers no key";
      Scene().CloseAllPopups();
      while (!Scene().Dialogs().empty()) Scene().CloseDialog(Scene().Dialogs().back().Element.get());
      tirsane::Theme::SetCurrent(theme_);
      shell->Show(module->Key());
      Frame();
    }
  }
}

TEST_F(KeyboardWalkTest, TheNewPipelineDialogRingsEachOfItsStops) {
  auto shell = Shell();
  ASSERT_TRUE(shell->Show("datafactory"));
  AdminEdition::WaitIdle(*app_);
  std::shared_ptr<tirsane::ModuleShell> factory;
  for (const auto& module : app_->Modules())
    if (module->Key() == "datafactory") factory = module->Shell();
  ASSERT_NE(factory, nullptr);
  Frame();
  factory->Nav()->ItemClicked(0);  // "New pipeline"
  Frame();
  ASSERT_EQ(Scene().Dialogs().size(), 1u);
  auto stops = WalkStops("new-pipeline");
  for (const auto& stop : stops)
    EXPECT_TRUE(tirsane::UiScene::IsInSubtree(Scene().InteractiveRoot(), stop.get()));
  for (const auto& stop : stops) PressShowsNoRing(stop, "new-pipeline");
}

}  // namespace
}  // namespace host
