#include "host/window/WindowInput.h"

#include <gtest/gtest.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <set>

#include "host/window/RecordingBlock.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/IFileDialogService.h"
#include "tirsane/scene/UiScene.h"

namespace host {
namespace {

using testing::RecordingBlock;
using tirsane::Key;
using tirsane::KeyEvent;
using tirsane::KeyModifiers;
using tirsane::PointerButton;

TEST(WindowInputKeys, MapLikeTheKeyTable) {
  const std::pair<int, Key> rows[] = {
      {GLFW_KEY_SPACE, Key::Space},
      {GLFW_KEY_APOSTROPHE, Key::Apostrophe},
      {GLFW_KEY_COMMA, Key::Comma},
      {GLFW_KEY_MINUS, Key::Minus},
      {GLFW_KEY_PERIOD, Key::Period},
      {GLFW_KEY_SLASH, Key::Slash},
      {GLFW_KEY_0, Key::Digit0},
      {GLFW_KEY_9, Key::Digit9},
      {GLFW_KEY_SEMICOLON, Key::Semicolon},
      {GLFW_KEY_EQUAL, Key::Equal},
      {GLFW_KEY_A, Key::A},
      {GLFW_KEY_M, Key::M},
      {GLFW_KEY_Z, Key::Z},
      {GLFW_KEY_LEFT_BRACKET, Key::BracketLeft},
      {GLFW_KEY_BACKSLASH, Key::Backslash},
      {GLFW_KEY_RIGHT_BRACKET, Key::BracketRight},
      {GLFW_KEY_GRAVE_ACCENT, Key::Grave},
      {GLFW_KEY_ESCAPE, Key::Escape},
      {GLFW_KEY_ENTER, Key::Enter},
      {GLFW_KEY_KP_ENTER, Key::Enter},
      {GLFW_KEY_TAB, Key::Tab},
      {GLFW_KEY_BACKSPACE, Key::Backspace},
      {GLFW_KEY_DELETE, Key::Delete},
      {GLFW_KEY_RIGHT, Key::Right},
      {GLFW_KEY_LEFT, Key::Left},
      {GLFW_KEY_DOWN, Key::Down},
      {GLFW_KEY_UP, Key::Up},
      {GLFW_KEY_HOME, Key::Home},
      {GLFW_KEY_END, Key::End},
      {GLFW_KEY_PAGE_UP, Key::PageUp},
      {GLFW_KEY_PAGE_DOWN, Key::PageDown},
      {GLFW_KEY_F1, Key::F1},
      {GLFW_KEY_F12, Key::F12},
      // Everything else has no toolkit key.
      {GLFW_KEY_INSERT, Key::Unknown},
      {GLFW_KEY_KP_5, Key::Unknown},
      {GLFW_KEY_LEFT_SHIFT, Key::Unknown},
      {GLFW_KEY_F13, Key::Unknown},
      {GLFW_KEY_WORLD_1, Key::Unknown},
      {GLFW_KEY_UNKNOWN, Key::Unknown},
  };
  for (auto [glfwKey, key] : rows) EXPECT_EQ(WindowInput::MapKey(glfwKey), key) << "GLFW key " << glfwKey;
}

struct WindowInputTest : ::testing::Test {
  WindowInputTest() {
    root->AddChild(field);
    field->SetIsFocusable(true);
    scene.SetRoot(root);
    Frame();
  }

  void Frame(float dt = 0.016f) { scene.Render(surface->Canvas(), dt); }

  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(100, 100);
  std::shared_ptr<RecordingBlock> root =
      std::make_shared<RecordingBlock>(0xFF202020, tirsane::gfx::Rect::FromXYWH(0, 0, 100, 100));
  std::shared_ptr<RecordingBlock> field =
      std::make_shared<RecordingBlock>(0xFF3060C0, tirsane::gfx::Rect::FromXYWH(10, 10, 40, 20));
  tirsane::UiScene scene;
  std::set<int> held;
  // Where the pointer is now, which the window's queued events may no longer match.
  tirsane::gfx::Point now{90, 90};
  WindowInput input{scene, [this](int key) { return held.count(key) > 0; }, [this] { return now; }};
};

TEST_F(WindowInputTest, ModifiersComeFromEitherSideOfEachKey) {
  const std::pair<std::set<int>, KeyModifiers> rows[] = {
      {{}, KeyModifiers::None},
      {{GLFW_KEY_LEFT_SHIFT}, KeyModifiers::Shift},
      {{GLFW_KEY_RIGHT_SHIFT}, KeyModifiers::Shift},
      {{GLFW_KEY_RIGHT_CONTROL}, KeyModifiers::Control},
      {{GLFW_KEY_LEFT_ALT}, KeyModifiers::Alt},
      {{GLFW_KEY_RIGHT_SUPER}, KeyModifiers::Super},
      {{GLFW_KEY_LEFT_CONTROL, GLFW_KEY_RIGHT_SHIFT, GLFW_KEY_LEFT_ALT, GLFW_KEY_LEFT_SUPER},
       KeyModifiers::Shift | KeyModifiers::Control | KeyModifiers::Alt | KeyModifiers::Super},
  };
  for (const auto& [keys, modifiers] : rows) {
    held = keys;
    EXPECT_EQ(input.Modifiers(), modifiers) << ToString(modifiers);
  }
  WindowInput noKeyboard(scene, {});
  EXPECT_EQ(noKeyboard.Modifiers(), KeyModifiers::None);
}

TEST_F(WindowInputTest, KeysReachTheFocusedElement) {
  scene.SetFocus(field.get());
  held = {GLFW_KEY_LEFT_CONTROL};
  input.KeyChanged(GLFW_KEY_S, GLFW_PRESS);
  input.KeyChanged(GLFW_KEY_S, GLFW_RELEASE);
  // A key without a toolkit equivalent: the press is dropped, the release arrives as Unknown.
  input.KeyChanged(GLFW_KEY_INSERT, GLFW_PRESS);
  input.KeyChanged(GLFW_KEY_INSERT, GLFW_RELEASE);
  EXPECT_EQ(field->keyDowns, (std::vector<KeyEvent>{{Key::S, KeyModifiers::Control}}));
  // Releases never carry modifiers.
  EXPECT_EQ(field->keyUps,
            (std::vector<KeyEvent>{{Key::S, KeyModifiers::None}, {Key::Unknown, KeyModifiers::None}}));
}

TEST_F(WindowInputTest, HeldKeysRepeatOnTheScenesClockNotTheSystems) {
  scene.SetFocus(field.get());
  input.KeyChanged(GLFW_KEY_BACKSPACE, GLFW_PRESS);
  // The system's own repeats are ignored; they would restart the scene's repeat clock.
  for (int i = 0; i < 5; ++i) input.KeyChanged(GLFW_KEY_BACKSPACE, GLFW_REPEAT);
  EXPECT_EQ(field->keyDowns.size(), 1u);
  Frame(0.4f);
  EXPECT_EQ(field->keyDowns.size(), 1u);
  Frame(0.06f);  // 0.46 s held: the first repeat
  EXPECT_EQ(field->keyDowns.size(), 2u);
  Frame(0.066f);
  EXPECT_EQ(field->keyDowns.size(), 4u);
  input.KeyChanged(GLFW_KEY_BACKSPACE, GLFW_RELEASE);
  Frame(1.0f);
  EXPECT_EQ(field->keyDowns.size(), 4u);
  EXPECT_EQ(field->keyDowns.back(), (KeyEvent{Key::Backspace, KeyModifiers::None}));
}

TEST_F(WindowInputTest, ButtonsPressReleaseAndClickAtTheCursor) {
  struct Row {
    int glfwButton;
    PointerButton button;
  };
  const Row rows[] = {{GLFW_MOUSE_BUTTON_LEFT, PointerButton::Left},
                      {GLFW_MOUSE_BUTTON_RIGHT, PointerButton::Right},
                      {GLFW_MOUSE_BUTTON_MIDDLE, PointerButton::Middle},
                      {GLFW_MOUSE_BUTTON_4, PointerButton::Left},
                      {GLFW_MOUSE_BUTTON_LAST, PointerButton::Left}};
  held = {GLFW_KEY_RIGHT_SHIFT};
  for (const auto& row : rows) {
    field->downs.clear();
    field->ups.clear();
    input.CursorMoved(20.5, 15);
    input.MouseButton(row.glfwButton, GLFW_PRESS);
    input.CursorMoved(21, 16);
    input.MouseButton(row.glfwButton, GLFW_RELEASE);
    ASSERT_EQ(field->downs.size(), 1u) << row.glfwButton;
    EXPECT_EQ(field->downs[0], (tirsane::PointerEvent{{20.5f, 15}, row.button, KeyModifiers::Shift}));
    ASSERT_EQ(field->ups.size(), 1u);
    EXPECT_EQ(field->ups[0].Position, (tirsane::gfx::Point{21, 16}));
  }
  // Left, button 4 and the last button click; right and middle do not.
  EXPECT_EQ(field->clicks, 3);
  // A press focuses what it lands on.
  EXPECT_EQ(scene.Focused(), field.get());
}

TEST_F(WindowInputTest, PointerMovesHoverAndTheWheelBubblesWithItsOffsets) {
  input.CursorMoved(30, 20);
  EXPECT_TRUE(field->IsHovered());
  input.CursorMoved(80, 80);
  EXPECT_FALSE(field->IsHovered());
  EXPECT_TRUE(root->IsHovered());

  input.CursorMoved(30, 20);
  held = {GLFW_KEY_LEFT_CONTROL};
  input.Wheel(2, -1);  // horizontal 2, vertical -1
  EXPECT_EQ(field->scrolls, (std::vector<RecordingBlock::Scroll>{{-1, 2, KeyModifiers::Control}}));
  EXPECT_TRUE(root->scrolls.empty());
}

// Behind a slow frame the pointer has moved on by the time a click is handled: the press, the release
// and the wheel are taken where the window's events last put the pointer, not where it is now. Only
// before any event placed it is the pointer asked where it is.
TEST_F(WindowInputTest, PressesAndTheWheelAreTakenWhereTheEventsPutThePointer) {
  now = {20, 15};
  input.MouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS);
  input.MouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE);
  ASSERT_EQ(field->downs.size(), 1u);
  EXPECT_EQ(field->downs[0].Position, (tirsane::gfx::Point{20, 15}));

  input.CursorMoved(30, 25);
  now = {90, 90};
  input.MouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS);
  input.MouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE);
  input.Wheel(0, -1);
  ASSERT_EQ(field->downs.size(), 2u);
  EXPECT_EQ(field->downs[1].Position, (tirsane::gfx::Point{30, 25}));
  EXPECT_EQ(field->ups.back().Position, (tirsane::gfx::Point{30, 25}));
  EXPECT_EQ(field->clicks, 2);
  EXPECT_EQ(field->scrolls.size(), 1u);
  EXPECT_TRUE(root->downs.empty());
}

TEST_F(WindowInputTest, CharactersGoToTheFocusedElementAsUtf16) {
  input.Character('x');  // no focus: dropped
  scene.SetFocus(field.get());
  input.Character('a');
  input.Character(0x00E9);   // é
  input.Character(0x1F600);  // outside the BMP: a surrogate pair
  EXPECT_EQ(field->text, u"a\u00E9\U0001F600");
  EXPECT_TRUE(root->text.empty());
}

// A dialog that stands open for as long as the test says.
struct StandingDialog final : tirsane::IFileDialogService {
  Answer OpenFileAsync(const std::string&, const std::string&, const std::string&) override {
    return Never();
  }
  Answer SaveFileAsync(const std::string&, const std::string&, const std::string&) override {
    return Never();
  }
  Answer PickFolderAsync(const std::string&, const std::string&) override { return Never(); }
  bool IsOpen() const override { return open; }
  static Answer Never() { return base::FromResult<std::optional<std::string>>(std::nullopt); }
  bool open = true;
};

// While the system's file dialog stands open, what is pressed and typed is the dialog's: no press, key,
// character or wheel reaches the page (a queued Return cannot ask for a second dialog), while releases
// still arrive so that nothing stays held. Once it closes, input is the page's again.
TEST_F(WindowInputTest, WhileAFileDialogStandsOpenPressesKeysAndTextAreNotTakenAsCommands) {
  auto dialog = std::make_shared<StandingDialog>();
  scene.SetFileDialogs(dialog);
  scene.SetFocus(field.get());
  input.KeyChanged(GLFW_KEY_ENTER, GLFW_PRESS);
  input.KeyChanged(GLFW_KEY_ENTER, GLFW_RELEASE);
  input.Character('x');
  input.CursorMoved(20, 15);
  input.MouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_PRESS);
  input.MouseButton(GLFW_MOUSE_BUTTON_LEFT, GLFW_RELEASE);
  input.Wheel(0, -1);
  Frame(1.0f);
  EXPECT_TRUE(field->keyDowns.empty());
  EXPECT_EQ(field->keyUps, (std::vector<KeyEvent>{{Key::Enter, KeyModifiers::None}}));
  EXPECT_TRUE(field->text.empty());
  EXPECT_TRUE(field->downs.empty());
  EXPECT_EQ(field->clicks, 0);
  EXPECT_TRUE(field->scrolls.empty());

  dialog->open = false;
  input.KeyChanged(GLFW_KEY_ENTER, GLFW_PRESS);
  input.Character('y');
  EXPECT_EQ(field->keyDowns, (std::vector<KeyEvent>{{Key::Enter, KeyModifiers::None}}));
  EXPECT_EQ(field->text, u"y");
}

}  // namespace
}  // namespace host
