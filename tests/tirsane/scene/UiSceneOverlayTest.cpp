#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/SceneProbe.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

using gfx::Rect;
using testing::Probe;
using Log = std::vector<std::string>;

struct SceneFixture : ::testing::Test {
  tirsane::testing::ThemeScope theme;
  std::unique_ptr<gfx::Surface> surface = gfx::Surface::Create(100, 100);
  UiScene scene;
  Log log;

  void Frame(float dt = 0.016f) { scene.Render(surface->Canvas(), dt); }
  std::shared_ptr<UiElement> Overlay(const std::string& name) {
    return Probe(name, &log, Rect::FromLTRB(10, 10, 50, 50));
  }
  Log Closed() const {
    Log closed;
    for (const auto& line : log) {
      if (line.starts_with("closed:")) closed.push_back(line.substr(7));
    }
    return closed;
  }
  UiScene::Callback Recorder(const std::string& name) {
    return [this, name] { log.push_back("closed:" + name); };
  }
};

TEST_F(SceneFixture, FrameDrainsThenUpdatesLaysOutAndDrawsRootDialogsAndPopupsInOrder) {
  auto dispatcher = std::make_shared<FrameDispatcher>();
  scene.SetDispatcher(dispatcher);
  scene.SetRoot(Probe("root", &log, Rect::FromLTRB(0, 0, 100, 100)));
  scene.ShowDialog(Overlay("dialog"));
  scene.OpenPopup(Overlay("popup"));
  dispatcher->Post([this] { log.push_back("posted"); });
  Frame();
  EXPECT_EQ(log, (Log{"posted", "root:Update", "dialog:Update", "popup:Update", "root:Layout",
                      "dialog:Layout", "popup:Layout", "root:Draw", "dialog:Draw", "popup:Draw"}));
  for (UiElement* e :
       {scene.Root().get(), scene.Dialogs()[0].Element.get(), scene.Popups()[0].Element.get()}) {
    EXPECT_EQ(e->Scene(), &scene);
  }
  EXPECT_FLOAT_EQ(scene.Dialogs()[0].Age, 0.016f);
}

// A handler inside an overlay often closes it (a list in a popup picking a value); the overlay must
// outlive that handler, so the scene lets go of closed overlays only when the next frame starts.
TEST_F(SceneFixture, ClosedOverlaysLiveUntilTheNextFrame) {
  std::weak_ptr<UiElement> popup, dialog;
  {
    auto p = Overlay("popup");
    auto d = Overlay("dialog");
    popup = p;
    dialog = d;
    scene.ShowDialog(d);
    scene.OpenPopup(p);
  }
  Frame();
  scene.ClosePopup(popup.lock().get());
  scene.CloseDialog(dialog.lock().get());
  EXPECT_TRUE(scene.Popups().empty());
  EXPECT_TRUE(scene.Dialogs().empty());
  EXPECT_FALSE(popup.expired());
  EXPECT_FALSE(dialog.expired());
  Frame();
  EXPECT_TRUE(popup.expired());
  EXPECT_TRUE(dialog.expired());
}

TEST_F(SceneFixture, ShowDialogClosesEveryPopupAndClearsFocusFirst) {
  auto root = Probe("root", &log, Rect::FromLTRB(0, 0, 100, 100));
  auto field = Probe("field", &log, Rect::FromLTRB(0, 0, 10, 10), root.get());
  scene.SetRoot(root);
  scene.SetFocus(field.get());
  scene.OpenPopup(Overlay("a"), Recorder("a"));
  scene.OpenPopup(Overlay("b"), Recorder("b"));
  log.clear();
  scene.ShowDialog(Overlay("dialog"));
  EXPECT_EQ(log, (Log{"closed:b", "closed:a", "field:FocusLost"}));
  EXPECT_TRUE(scene.Popups().empty());
  EXPECT_EQ(scene.Focused(), nullptr);
  ASSERT_EQ(scene.Dialogs().size(), 1u);
  EXPECT_EQ(scene.InteractiveRoot(), scene.Dialogs()[0].Element.get());
}

TEST_F(SceneFixture, PopupGroupsCloseTogetherTopmostFirst) {
  auto first = Overlay("first"), second = Overlay("second"), sub = Overlay("sub"), subsub = Overlay("subsub");
  scene.OpenPopup(first, Recorder("first"), true);
  scene.OpenPopup(second, Recorder("second"), false);
  scene.OpenPopup(sub, first.get(), Recorder("sub"));
  ASSERT_EQ(scene.Popups().size(), 3u);
  EXPECT_NE(scene.Popups()[0].Group, scene.Popups()[1].Group);
  EXPECT_EQ(scene.Popups()[2].Group, scene.Popups()[0].Group);
  EXPECT_TRUE(scene.Popups()[2].LightDismiss);
  EXPECT_FALSE(scene.Popups()[1].LightDismiss);

  scene.ClosePopup(first.get());
  EXPECT_EQ(Closed(), (Log{"sub", "first"}));
  ASSERT_EQ(scene.Popups().size(), 1u);
  EXPECT_EQ(scene.Popups()[0].Element, second);

  // ClosePopupGroup from any member; each callback exactly once even when it closes again.
  log.clear();
  scene.OpenPopup(first, Recorder("first"), true);
  scene.OpenPopup(sub, first.get(), [&] {
    log.push_back("closed:sub");
    scene.ClosePopup(sub.get());
  });
  scene.OpenPopup(subsub, sub.get(), Recorder("subsub"));
  scene.ClosePopupGroup(first.get());
  EXPECT_EQ(Closed(), (Log{"subsub", "sub", "first"}));
  EXPECT_EQ(scene.Popups().size(), 1u);

  // An owner that is not open gives a group of its own; closing what is not open does nothing.
  scene.OpenPopup(sub, first.get(), nullptr);
  EXPECT_NE(scene.Popups().back().Group, scene.Popups().front().Group);
  scene.ClosePopup(first.get());
  scene.CloseDialog(first.get());
  EXPECT_EQ(scene.Popups().size(), 2u);
}

TEST_F(SceneFixture, ClosingAPopupForgetsHoverAndCaptureInsideItButKeepsFocus) {
  auto popup = Overlay("popup");
  auto item = Probe("item", &log, Rect::FromLTRB(10, 10, 30, 30), popup.get());
  item->SetIsFocusable(true);
  scene.OpenPopup(popup);
  scene.PointerMove({15, 15});
  scene.PointerDown({{15, 15}});
  ASSERT_EQ(scene.Captured(), item.get());
  ASSERT_EQ(scene.Focused(), item.get());
  log.clear();
  scene.ClosePopup(popup.get());
  EXPECT_EQ(log, (Log{"item:Leave"}));
  EXPECT_FALSE(item->IsHovered());
  EXPECT_FALSE(item->IsPressed());
  EXPECT_EQ(scene.Hovered(), nullptr);
  EXPECT_EQ(scene.Captured(), nullptr);
  EXPECT_EQ(scene.Focused(), item.get());
}

TEST_F(SceneFixture, CloseDialogRemovesOnlyThatDialogAndEveryPopup) {
  auto lower = Overlay("lower"), upper = Overlay("upper");
  auto field = Probe("field", &log, Rect::FromLTRB(10, 10, 20, 20), lower.get());
  scene.ShowDialog(lower, Recorder("lower"));
  scene.SetFocus(field.get());
  scene.ShowDialog(upper, Recorder("upper"));
  scene.SetFocus(field.get());
  scene.OpenPopup(Overlay("menu"), Recorder("menu"));
  log.clear();
  scene.CloseDialog(lower.get());
  EXPECT_EQ(log, (Log{"closed:menu", "field:FocusLost", "closed:lower"}));
  ASSERT_EQ(scene.Dialogs().size(), 1u);
  EXPECT_EQ(scene.Dialogs()[0].Element, upper);
}

// The popup is a white square over a black frame: its pixel shows the entrance layer's alpha.
TEST_F(SceneFixture, OverlaysFadeInWithTheCubicEntranceAndTheScrimFollows) {
  scene.SetClearColor(gfx::Colors::Black);
  auto white = std::make_shared<Panel>();
  white->SetBackground(gfx::Colors::White);
  white->SetBounds(Rect::FromLTRB(20, 20, 80, 80));
  scene.OpenPopup(white);
  Frame(0.09f);
  float t = 1 - std::pow(1 - 0.09f / 0.18f, 3.0f);
  EXPECT_FLOAT_EQ(UiScene::EntranceProgress(0.09f, 0.18f), t);
  EXPECT_NEAR(surface->ReadPixel(50, 50).Red(), t * 255, 2);
  Frame(0.09f);
  EXPECT_EQ(surface->ReadPixel(50, 50), gfx::Colors::White);

  // Stacked dialogs each add a scrim over the root.
  scene.ClosePopup(white.get());
  theme.Data().Colors.Backdrop = 0x80FFFFFF;
  auto root = std::make_shared<Panel>();
  root->SetBounds(Rect::FromLTRB(0, 0, 100, 100));
  scene.SetRoot(root);
  scene.ShowDialog(Overlay("d"));
  Frame(0.125f);
  float dialogT = 1 - std::pow(1 - 0.125f / 0.25f, 3.0f);
  EXPECT_NEAR(surface->ReadPixel(5, 5).Red(), 128 * dialogT, 2);

  theme.Data().Interaction.EntranceCurve = 1;
  EXPECT_FLOAT_EQ(UiScene::EntranceProgress(0.09f, 0.18f), 1 - std::pow(0.5f, 5.0f));
  theme.Data().Motion = MotionTokens::None();
  EXPECT_EQ(UiScene::EntranceProgress(0.016f, theme.Data().Motion.Menu()), 1);
}

TEST_F(SceneFixture, FrameClearsToTheCurrentThemesBackgroundUnlessAClearColourIsSet) {
  Frame();
  EXPECT_EQ(surface->ReadPixel(0, 0), theme.Data().Colors.AppBackground);
  Theme::SetCurrent(ThemeData::Light());
  Frame();
  EXPECT_EQ(surface->ReadPixel(0, 0), ThemeData::Light()->Colors.AppBackground);
  scene.SetClearColor(0xFF102030);
  Frame();
  EXPECT_EQ(surface->ReadPixel(0, 0), gfx::Color(0xFF102030));
}

TEST_F(SceneFixture, OverlayCallsFromAWorkerWaitForTheNextDrainOnceFramesRun) {
  auto dispatcher = std::make_shared<FrameDispatcher>();
  scene.SetDispatcher(dispatcher);
  // Before the first frame there is no render thread yet: the call runs where it is made.
  std::thread([&] { scene.ShowDialog(Overlay("early")); }).join();
  EXPECT_EQ(scene.Dialogs().size(), 1u);

  Frame();
  auto later = Overlay("later");
  std::thread([&] {
    scene.ShowDialog(later);
    scene.OpenPopup(Overlay("popup"));
  }).join();
  EXPECT_EQ(scene.Dialogs().size(), 1u);
  EXPECT_TRUE(scene.Popups().empty());
  log.clear();
  Frame();
  ASSERT_EQ(scene.Dialogs().size(), 2u);
  EXPECT_EQ(scene.Dialogs()[1].Element, later);
  EXPECT_EQ(scene.Popups().size(), 1u);
  // Shown during the drain, so it takes part in the same frame.
  EXPECT_EQ(log.front(), "early:Update");
  EXPECT_NE(std::find(log.begin(), log.end(), "later:Draw"), log.end());

  std::thread([&] { scene.CloseDialog(later.get()); }).join();
  EXPECT_EQ(scene.Dialogs().size(), 2u);
  Frame();
  EXPECT_EQ(scene.Dialogs().size(), 1u);
}

TEST_F(SceneFixture, AFocusedElementThatBecomesDisabledLosesFocusOnTheNextFrame) {
  auto root = Probe("root", &log, Rect::FromLTRB(0, 0, 100, 100));
  auto group = Probe("group", &log, Rect::FromLTRB(0, 0, 50, 50), root.get());
  auto field = Probe("field", &log, Rect::FromLTRB(0, 0, 10, 10), group.get());
  scene.SetRoot(root);
  Frame();
  scene.SetFocus(field.get());
  group->SetIsEnabled(false);
  EXPECT_EQ(scene.Focused(), field.get());
  Frame();
  EXPECT_EQ(scene.Focused(), nullptr);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(field->IsEffectivelyEnabled());
}

TEST_F(SceneFixture, TooltipShowsAfterTheDwellAndFadesIn) {
  scene.SetClearColor(gfx::Colors::Black);
  auto root = std::make_shared<Panel>();
  root->SetBounds(Rect::FromLTRB(0, 0, 100, 100));
  auto tipped = Probe("tipped", &log, Rect::FromLTRB(0, 0, 20, 20), root.get());
  tipped->SetTooltip("Hi");
  scene.SetRoot(root);
  scene.PointerMove({5, 5});
  // The card sits right of and below the pointer, at (17, 25).
  auto card = [&] { return surface->ReadPixel(22, 38); };
  Frame(0.59f);
  EXPECT_EQ(card(), gfx::Colors::Black);
  Frame(0.06f);
  gfx::Color half = card();
  Frame(0.1f);
  gfx::Color full = card();
  EXPECT_GT(half.Red(), 0);
  EXPECT_GT(full.Red(), half.Red());
  EXPECT_EQ(full, theme.Data().Colors.SurfaceHover);

  // A press hides it until the pointer reaches another element.
  scene.PointerDown({{5, 5}});
  scene.PointerUp({{5, 5}});
  Frame(1);
  EXPECT_TRUE(scene.TooltipSuppressed());
  EXPECT_EQ(card(), gfx::Colors::Black);
  scene.PointerMove({50, 50});
  scene.PointerMove({5, 5});
  EXPECT_FALSE(scene.TooltipSuppressed());
  EXPECT_EQ(scene.TooltipDwell(), 0);
}

}  // namespace
}  // namespace tirsane
