#include <gtest/gtest.h>

#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/ICursorService.h"
#include "tirsane/scene/SceneProbe.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

using gfx::Rect;
using testing::Probe;
using Log = std::vector<std::string>;

class RecordingCursor : public ICursorService {
 public:
  void SetCursor(CursorType cursor) override { calls.push_back(cursor); }
  std::vector<CursorType> calls;
};

// A page of two buttons side by side: a at (0..40, 0..20), b at (50..90, 0..20).
struct InputFixture : ::testing::Test {
  tirsane::testing::ThemeScope theme;
  std::unique_ptr<gfx::Surface> surface = gfx::Surface::Create(100, 100);
  UiScene scene;
  Log log;
  std::shared_ptr<testing::SceneProbe> page = Probe("page", &log, Rect::FromLTRB(0, 0, 100, 100));
  std::shared_ptr<testing::SceneProbe> a = Probe("a", &log, Rect::FromLTRB(0, 0, 40, 20), page.get());
  std::shared_ptr<testing::SceneProbe> b = Probe("b", &log, Rect::FromLTRB(50, 0, 90, 20), page.get());

  InputFixture() {
    a->SetIsFocusable(true);
    b->SetIsFocusable(true);
    scene.SetRoot(page);
    Frame();
    log.clear();
  }
  void Frame(float dt = 0.016f) { scene.Render(surface->Canvas(), dt); }
  // The key presses the log holds, frames left out.
  Log Keys() const {
    Log keys;
    for (const auto& line : log) {
      if (line.find(":Key") != std::string::npos) keys.push_back(line);
    }
    return keys;
  }
  void Click(gfx::Point at, PointerButton button = PointerButton::Left) {
    scene.PointerDown({at, button});
    scene.PointerUp({at, button});
  }
  void Press(Key key, KeyModifiers modifiers = KeyModifiers::None) { scene.KeyDown({key, modifiers}); }
  std::shared_ptr<testing::SceneProbe> Overlay(const std::string& name) {
    return Probe(name, &log, Rect::FromLTRB(10, 40, 60, 90));
  }
};

TEST_F(InputFixture, PressCapturesAndClicksOnlyWhenReleasedOverThePressedElement) {
  scene.PointerMove({10, 10});
  EXPECT_EQ(log, (Log{"a:Enter", "a:Move"}));
  EXPECT_TRUE(a->IsHovered());
  log.clear();

  scene.PointerDown({{10, 10}});
  EXPECT_EQ(log, (Log{"a:FocusGained", "a:Down", "page:DescendantDown"}));
  EXPECT_TRUE(a->IsPressed());
  log.clear();
  // While held, moves go to the pressed element only and hover stays put.
  scene.PointerMove({60, 10});
  EXPECT_EQ(log, (Log{"a:Move"}));
  EXPECT_EQ(scene.Hovered(), a.get());
  log.clear();
  scene.PointerUp({{60, 10}});
  EXPECT_EQ(log, (Log{"a:Up", "a:Leave", "b:Enter", "b:Move"}));
  EXPECT_FALSE(a->IsPressed());

  log.clear();
  Click({60, 10});
  EXPECT_EQ(log, (Log{"a:FocusLost", "b:FocusGained", "b:Down", "page:DescendantDown", "b:Up", "b:Click",
                      "b:Move"}));
  // Middle releases click nothing; a release with nothing captured does nothing.
  log.clear();
  Click({60, 10}, PointerButton::Middle);
  scene.PointerUp({{60, 10}});
  EXPECT_EQ(log, (Log{"b:Down", "page:DescendantDown", "b:Up", "b:Move"}));
}

TEST_F(InputFixture, ADisabledElementSwallowsThePressWithoutFocusOrCapture) {
  scene.SetFocus(b.get());
  a->SetIsEnabled(false);
  Frame();
  log.clear();
  scene.PointerMove({10, 10});
  EXPECT_FALSE(a->IsHovered());
  Click({10, 10});
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(scene.Focused(), b.get());
  EXPECT_EQ(scene.Captured(), nullptr);
  // A press on empty page space clears focus.
  Click({95, 95});
  EXPECT_EQ(scene.Focused(), nullptr);
}

TEST_F(InputFixture, LightDismissClosesTheWholeGroupAndConsumesThePress) {
  auto menu = Overlay("menu");
  auto sub = Probe("sub", &log, Rect::FromLTRB(70, 40, 95, 60));
  int closed = 0;
  scene.OpenPopup(menu, [&] { ++closed; });
  scene.OpenPopup(sub, menu.get(), [&] { ++closed; });
  scene.SetFocus(b.get());
  log.clear();
  // A press in the submenu keeps both, and does not move focus off the page's element.
  Click({80, 50});
  EXPECT_EQ(scene.Popups().size(), 2u);
  EXPECT_EQ(scene.Focused(), b.get());
  log.clear();
  Click({10, 10});
  EXPECT_EQ(closed, 2);
  EXPECT_TRUE(scene.Popups().empty());
  // The submenu item hovered at release is let go; nothing on the page hears of the press.
  EXPECT_EQ(log, (Log{"sub:Leave"}));
}

TEST_F(InputFixture, RightClickOpensTheDeepestContextMenuUnlessAPopupIsOpen) {
  std::vector<gfx::Point> openedAt;
  // The menus register the real factory; put it back afterwards.
  auto registered = UiScene::CurrentContextMenuFactory();
  UiScene::SetContextMenuFactory([&](const std::vector<std::shared_ptr<MenuItem>>&, gfx::Point at) {
    openedAt.push_back(at);
    return Probe("menu", nullptr, Rect::FromXYWH(at.X, at.Y, 10, 10));
  });
  page->SetContextMenu({nullptr});
  Click({10, 10}, PointerButton::Right);
  ASSERT_EQ(openedAt.size(), 1u);
  EXPECT_EQ(openedAt[0], (gfx::Point{10, 10}));
  EXPECT_TRUE(scene.Popups().back().LightDismiss);

  // With a popup open no context menu is offered; a press outside dismisses it.
  Click({15, 15}, PointerButton::Right);
  EXPECT_EQ(scene.Popups().size(), 1u);
  Click({30, 10}, PointerButton::Right);
  EXPECT_TRUE(scene.Popups().empty());
  // A handler that accepts the request suppresses the ancestor's menu.
  a->handlesContext = true;
  log.clear();
  Click({30, 10}, PointerButton::Right);
  EXPECT_EQ(openedAt.size(), 1u);
  EXPECT_TRUE(scene.Popups().empty());
  EXPECT_NE(std::find(log.begin(), log.end(), "a:Context"), log.end());
  UiScene::SetContextMenuFactory(registered);
}

// Keyboard focus shows as 2 px of accent just outside the element's visible part; focus by a press, or
// on a control that draws its own, shows none. Tab passes hidden and parked elements.
TEST_F(InputFixture, TabRingsTheFocusedElementAndAPressDoesNot) {
  const gfx::Color accent = Theme::Current()->Colors.Accent;
  // c pokes out of its parent: only the part inside is ringed.
  auto frame = Probe("frame", &log, Rect::FromLTRB(55, 55, 80, 95), page.get());
  auto c = Probe("c", &log, Rect::FromLTRB(60, 60, 140, 80), frame.get());
  auto hidden = Probe("hidden", &log, Rect::FromLTRB(0, 30, 10, 40), page.get());
  auto parked = Probe("parked", &log, Rect{}, page.get());
  for (auto& e : {c, hidden, parked}) e->SetIsFocusable(true);
  hidden->SetIsVisible(false);
  Frame();
  const gfx::Color background = surface->ReadPixel(48, 10);

  Press(Key::Tab);
  Press(Key::Tab);
  ASSERT_EQ(scene.Focused(), b.get());
  EXPECT_TRUE(scene.IsFocusRingShown());
  Frame();
  EXPECT_EQ(surface->ReadPixel(48, 10), accent);      // left of b
  EXPECT_EQ(surface->ReadPixel(49, 10), background);  // a pixel of gap
  EXPECT_EQ(surface->ReadPixel(70, 22), accent);      // below b
  EXPECT_EQ(surface->ReadPixel(70, 10), background);  // inside b: untouched

  Press(Key::Tab);
  ASSERT_EQ(scene.Focused(), c.get());
  Frame();
  EXPECT_EQ(surface->ReadPixel(58, 70), accent);
  EXPECT_EQ(surface->ReadPixel(82, 70), accent);  // hugging the parent's edge
  EXPECT_EQ(surface->ReadPixel(90, 70), background);
  Press(Key::Tab);
  EXPECT_EQ(scene.Focused(), a.get());  // round again: neither the hidden nor the parked element is a stop
  // At the window's edges the ring runs just inside them: a's top and left sides are drawn too.
  Frame();
  EXPECT_EQ(surface->ReadPixel(0, 10), accent);
  EXPECT_EQ(surface->ReadPixel(20, 0), accent);
  EXPECT_EQ(surface->ReadPixel(42, 10), accent);  // its right side stays 2 px outside it

  // A press focuses b without a ring; a press also takes the ring off keyboard focus.
  Click({60, 10});
  ASSERT_EQ(scene.Focused(), b.get());
  EXPECT_FALSE(scene.IsFocusRingShown());
  Frame();
  EXPECT_EQ(surface->ReadPixel(48, 10), background);
  Press(Key::Tab);
  Click({120, 70});
  EXPECT_FALSE(scene.IsFocusRingShown());

  // A control that draws its own focus keeps it; the scene adds nothing.
  b->drawsOwnFocus = true;
  scene.SetFocus(nullptr);
  Press(Key::Tab);
  Press(Key::Tab);
  ASSERT_EQ(scene.Focused(), b.get());
  Frame();
  EXPECT_EQ(surface->ReadPixel(48, 10), background);
}

// After Tab the ring alone marks where the keys go: the element under the resting pointer is no longer
// hovered (its hover border would read as a second ring) until the pointer moves again.
TEST_F(InputFixture, TabPutsTheHoverAwayUntilThePointerMoves) {
  scene.PointerMove({60, 10});
  ASSERT_TRUE(b->IsHovered());
  Press(Key::Tab);
  EXPECT_TRUE(scene.IsFocusRingShown());
  EXPECT_FALSE(b->IsHovered());
  scene.PointerMove({61, 10});
  EXPECT_TRUE(b->IsHovered());
}

TEST_F(InputFixture, TabCyclesTheInteractiveRootsFocusableElements) {
  Press(Key::Tab);
  EXPECT_EQ(scene.Focused(), a.get());
  Press(Key::Tab);
  EXPECT_EQ(scene.Focused(), b.get());
  Press(Key::Tab);
  EXPECT_EQ(scene.Focused(), a.get());
  Press(Key::Tab, KeyModifiers::Shift);
  EXPECT_EQ(scene.Focused(), b.get());

  // Disabled subtrees are skipped; popups are never part of the cycle.
  auto dialog = Overlay("dialog");
  auto first = Probe("first", &log, Rect::FromLTRB(10, 40, 20, 50), dialog.get());
  auto off = Probe("off", &log, Rect::FromLTRB(20, 40, 30, 50), dialog.get());
  auto last = Probe("last", &log, Rect::FromLTRB(30, 40, 40, 50), dialog.get());
  for (auto& e : {first, off, last}) e->SetIsFocusable(true);
  off->SetIsEnabled(false);
  auto popup = Overlay("popup");
  popup->SetIsFocusable(true);
  scene.ShowDialog(dialog);
  scene.OpenPopup(popup, {}, false);
  Frame();
  Press(Key::Tab, KeyModifiers::Shift);
  EXPECT_EQ(scene.Focused(), last.get());
  Press(Key::Tab);
  EXPECT_EQ(scene.Focused(), first.get());
  Press(Key::Tab);
  EXPECT_EQ(scene.Focused(), last.get());

  // Nothing focusable: Tab does nothing.
  UiScene empty;
  empty.SetRoot(Probe("bare", nullptr, Rect::FromLTRB(0, 0, 10, 10)));
  empty.KeyDown({Key::Tab});
  EXPECT_EQ(empty.Focused(), nullptr);
}

TEST_F(InputFixture, EscapeClosesThePopupThenTheDialogThenClearsFocus) {
  auto dialog = Overlay("dialog");
  auto field = Probe("field", &log, Rect::FromLTRB(10, 40, 20, 50), dialog.get());
  field->SetIsFocusable(true);
  bool dialogClosed = false;
  scene.ShowDialog(dialog, [&] { dialogClosed = true; });
  // A popup without light dismissal is left alone by Escape.
  scene.OpenPopup(Overlay("pinned"), {}, false);
  scene.OpenPopup(Overlay("menu"));
  scene.SetFocus(field.get());

  Press(Key::Escape);
  EXPECT_EQ(scene.Popups().size(), 1u);
  EXPECT_EQ(scene.Dialogs().size(), 1u);
  Press(Key::Escape);
  EXPECT_TRUE(dialogClosed);
  EXPECT_TRUE(scene.Dialogs().empty());
  EXPECT_TRUE(scene.Popups().empty());
  EXPECT_EQ(scene.Focused(), nullptr);

  scene.SetFocus(a.get());
  Press(Key::Escape);
  EXPECT_EQ(scene.Focused(), nullptr);
}

TEST_F(InputFixture, KeysGoToTheFocusedElementAfterTheAcceleratorHandler) {
  scene.SetFocus(a.get());
  std::vector<KeyEvent> offered;
  scene.SetAcceleratorHandler([&](const KeyEvent& e) {
    offered.push_back(e);
    return e.Key == Key::S;
  });
  log.clear();
  Press(Key::S, KeyModifiers::Control);
  Press(Key::P, KeyModifiers::Super);
  Press(Key::S, KeyModifiers::Alt);
  scene.KeyUp({Key::S});
  EXPECT_EQ(offered.size(), 2u);
  EXPECT_EQ(log, (Log{"a:KeyP", "a:KeyS", "a:KeyUpS"}));
}

TEST_F(InputFixture, AHandledEditingKeyRepeatsAfterTheDelayAtMostTenTimesAFrame) {
  a->handlesKeys = true;
  scene.SetFocus(a.get());
  log.clear();
  Press(Key::Backspace);
  EXPECT_EQ(Keys().size(), 1u);
  Frame(0.44f);
  EXPECT_EQ(Keys().size(), 1u);
  Frame(0.01f);  // 0.45 s: the first repeat
  EXPECT_EQ(Keys().size(), 2u);
  Frame(0.033f);
  EXPECT_EQ(Keys().size(), 3u);
  log.clear();
  Frame(1.0f);
  EXPECT_EQ(Keys(), Log(10, "a:KeyBackspace"));

  // Releasing another key does not stop it; releasing the key (any modifiers) does.
  scene.KeyUp({Key::A});
  EXPECT_TRUE(scene.IsKeyRepeatActive());
  scene.KeyUp({Key::Backspace, KeyModifiers::Shift});
  EXPECT_FALSE(scene.IsKeyRepeatActive());

  // Keys outside Left..Delete, and unhandled keys, never repeat; a focus change stops a repeat.
  Press(Key::Enter);
  EXPECT_FALSE(scene.IsKeyRepeatActive());
  a->handlesKeys = false;
  Press(Key::Left);
  EXPECT_FALSE(scene.IsKeyRepeatActive());
  a->handlesKeys = true;
  Press(Key::Left, KeyModifiers::Shift);
  EXPECT_TRUE(scene.IsKeyRepeatActive());
  scene.SetFocus(b.get());
  EXPECT_FALSE(scene.IsKeyRepeatActive());
}

TEST_F(InputFixture, WheelBubblesOutwardAndNeverReachesThePageBehindADialog) {
  a->handlesScroll = false;
  page->handlesScroll = true;
  EXPECT_TRUE(scene.PointerScroll({10, 10}, 1, 0, KeyModifiers::None));
  EXPECT_EQ(log, (Log{"a:Scroll", "page:Scroll"}));
  EXPECT_TRUE(scene.TooltipSuppressed());

  auto dialog = Overlay("dialog");
  scene.ShowDialog(dialog);
  log.clear();
  EXPECT_FALSE(scene.PointerScroll({10, 10}, 1, 0, KeyModifiers::None));
  EXPECT_EQ(log, Log{});
  dialog->handlesScroll = true;
  EXPECT_TRUE(scene.PointerScroll({20, 50}, 1, 0, KeyModifiers::None));
  EXPECT_EQ(log, (Log{"dialog:Scroll"}));
  // Nothing under a dialog can be hit either.
  EXPECT_EQ(scene.FindHit({10, 10}), nullptr);
}

TEST_F(InputFixture, CursorServiceHearsOnlyChanges) {
  auto cursor = std::make_shared<RecordingCursor>();
  scene.SetCursorService(cursor);
  a->SetCursor(CursorType::Hand);
  b->SetCursor(CursorType::Hand);
  scene.PointerMove({10, 10});
  scene.PointerMove({60, 10});
  scene.PointerMove({95, 95});
  b->SetIsEnabled(false);
  Frame();
  scene.PointerMove({60, 10});
  EXPECT_EQ(cursor->calls, (std::vector<CursorType>{CursorType::Hand, CursorType::Arrow}));
}

}  // namespace
}  // namespace tirsane
