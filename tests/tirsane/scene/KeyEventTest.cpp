/*
 * Checks a key event's derived answers, its text form, its equality and the numbers behind some
 * keys. A table varies the modifiers while the key stays A, so IsShortcut and Shift can differ
 * only through them. The second test works on whole events and the enum, with no state shared
 * between tests.
 */
#include "tirsane/scene/KeyEvent.h"

#include <gtest/gtest.h>

namespace tirsane {
namespace {

TEST(KeyEvent, ShortcutAndShiftFollowTheModifiers) {
  struct Case {
    KeyModifiers modifiers;
    bool shortcut, shift;
  };
  const Case cases[] = {
      {KeyModifiers::None, false, false}, {KeyModifiers::Control, true, false},
      {KeyModifiers::Super, true, false}, {KeyModifiers::Alt, false, false},
      {KeyModifiers::Shift, false, true}, {KeyModifiers::Shift | KeyModifiers::Control, true, true},
  };
  for (const auto& c : cases) {
    KeyEvent e{Key::A, c.modifiers};
    // Control or Super alone makes a shortcut. Alt does not, and Shift neither makes one nor
    // cancels one.
    EXPECT_EQ(e.IsShortcut(), c.shortcut) << ToString(c.modifiers);
    EXPECT_EQ(e.Shift(), c.shift) << ToString(c.modifiers);
  }
}

TEST(KeyEvent, TextFormEqualityAndStableValues) {
  EXPECT_EQ((KeyEvent{Key::Tab, KeyModifiers::Shift}).ToString(),
            "KeyEvent { Key = Tab, Modifiers = Shift, Shift = True, IsShortcut = False }");
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(
      (KeyEvent{Key::Digit0, KeyModifiers::Shift | KeyModifiers::Control | KeyModifiers::Super}).ToString(),
      "KeyEvent { Key = Digit0, Modifiers = Shift, Control, Super, Shift = True, IsShortcut = True }");
  EXPECT_EQ((KeyEvent{}).ToString(),
            "KeyEvent { Key = Unknown, Modifiers = None, Shift = False, IsShortcut = False }");

  KeyEvent a{Key::Z, KeyModifiers::Alt}, b{Key::Z, KeyModifiers::Alt};
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::hash<KeyEvent>()(a), std::hash<KeyEvent>()(b));
  EXPECT_NE(a, (KeyEvent{Key::Z, KeyModifiers::None}));

  // Pins the numeric values: a key inserted earlier in the enum would shift these.
  EXPECT_EQ(static_cast<int>(Key::Escape), 10);
  EXPECT_EQ(static_cast<int>(Key::Tab), 11);
  EXPECT_EQ(static_cast<int>(Key::Z), 38);
  EXPECT_EQ(static_cast<int>(Key::F12), 60);
  EXPECT_EQ(static_cast<int>(Key::Grave), 71);
  EXPECT_EQ(ToString(Key::BracketRight), "BracketRight");
}

}  // namespace
}  // namespace tirsane
