/*
 * Tests editing in the plain, password and search boxes by calling their key, text and pointer
 * handlers directly. BoxAt brings a box to a given caret and anchor, and the tests then compare
 * text, caret, anchor and raised events. Positions count UTF-16 code units while the strings are
 * UTF-8, and several cases make sure that a surrogate pair is never split. Clipboard keys work
 * through a scene attached by hand. Scrolling and the drawn range are checked after a Draw, so
 * tests draw again after each key before reading them.
 */
#include "tirsane/controls/TextBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TextTestSupport.h"
#include "base/Utf16.h"
#include "tirsane/controls/PasswordBox.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

constexpr KeyModifiers kNone = KeyModifiers::None;
constexpr KeyModifiers kShift = KeyModifiers::Shift;
constexpr KeyModifiers kCtrl = KeyModifiers::Control;
constexpr KeyModifiers kCtrlShift = KeyModifiers::Control | KeyModifiers::Shift;
constexpr KeyModifiers kSuper = KeyModifiers::Super;

// It takes four bytes in the string but two positions for the caret: in "a", emoji, "b" the caret
// can stand at 0, 1, 3 and 4.
const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 code units

// A box holding `text` with the caret at `caret` and the anchor at `anchor`, reached the way a user
// would: End, then Left presses (Shift held for the part that selects).
std::shared_ptr<TextBox> BoxAt(const std::string& text, int caret, int anchor) {
  auto box = std::make_shared<TextBox>();
  box->SetText(text);
  // Home gives the walk a known start at 0 with nothing selected, wherever SetText left the caret.
  box->OnKeyDown({Key::Home, kNone});
  auto walk = [&](int target, KeyModifiers modifiers) {
    // The target must be a place where the caret can stand. One inside a pair is stepped over in
    // both directions and never reached.
    while (box->CaretIndex() != target) {
      const int before = box->CaretIndex();
      box->OnKeyDown({before < target ? Key::Right : Key::Left, modifiers});
      // A key that moves nothing means the caret is at an end of the text, so a target beyond it
      // ends the walk instead of looping.
      if (box->CaretIndex() == before) break;
    }
  };
  // The order matters: a move without Shift takes the anchor along, so the anchor is placed first
  // and only the second walk selects. Caret 1 with anchor 4 means walking to 4, then three Lefts
  // with Shift.
  walk(anchor, kNone);
  walk(caret, kShift);
  return box;
}

TEST(TextBox, SettingTextClampsTheCaretAndRaisesOnRealChanges) {
  testing::ThemeScope theme;
  auto box = BoxAt("hello world", 5, 5);
  std::vector<std::string> changes;
  box->TextChanged.Subscribe([&](const std::string& t) { changes.push_back(t); });

  // The caret was at 5 and the new text has only two positions after the start, so caret and
  // anchor both come down to 2.
  box->SetText("hi");
  EXPECT_EQ(box->CaretIndex(), 2);
  EXPECT_EQ(box->SelectionAnchor(), 2);
  box->SetText("hi");
  box->SetText("");
  box->SetText("");
  // Four calls raise two events, since setting the text that is already there counts as no change.
  EXPECT_EQ(changes, (std::vector<std::string>{"hi", ""}));
  EXPECT_EQ(box->CaretIndex(), 0);

  // A longer text keeps the caret where it was rather than moving it to the end.
  box = BoxAt("abc", 2, 0);
  // The box had 0 to 2 selected. The new text keeps the caret at 2 but moves the anchor onto it,
  // so no selection survives.
  box->SetText("abcdef");
  EXPECT_EQ(box->CaretIndex(), 2);
  EXPECT_EQ(box->SelectionAnchor(), 2);

  // A caret that the new text would put inside a pair stays before the pair.
  box = BoxAt("abc", 1, 1);
  // The emoji now fills positions 0 and 1, so the old caret at 1 would stand between its halves
  // and moves back to 0.
  box->SetText(kEmoji + "x");
  EXPECT_EQ(box->CaretIndex(), 0);
}

TEST(TextBox, KeysMoveTheCaretAndEdit) {
  testing::ThemeScope theme;
  struct Case {
    const char* name;
    std::string text;
    // Both are UTF-16 positions. Equal values mean no selection, and the caret may lie on either
    // side of the anchor.
    int caret, anchor;
    KeyEvent key;
    std::string text2;
    int caret2, anchor2;
    bool handled;
  };
  const std::string e = kEmoji;
  // With a selection, a plain arrow goes to that side of it and not one step from the caret: caret
  // 4 and anchor 1 give 1 on Left, not 3. Keys the box knows count as handled even when nothing
  // can move or be deleted. Control or Super with an arrow goes right to the end of the text, and
  // Up and Down act as Home and End. Letters without Control are refused so that they can arrive
  // as typed text.
  const Case cases[] = {
      {"left collapses a selection to its start", "hello", 4, 1, {Key::Left, kNone}, "hello", 1, 1, true},
      {"right collapses to its end", "hello", 1, 4, {Key::Right, kNone}, "hello", 4, 4, true},
      {"shift+left extends by one", "hello", 3, 3, {Key::Left, kShift}, "hello", 2, 3, true},
      {"left at 0 stays", "hello", 0, 0, {Key::Left, kNone}, "hello", 0, 0, true},
      {"right at the end stays", "hello", 5, 5, {Key::Right, kNone}, "hello", 5, 5, true},
      {"left skips a pair", "a" + e + "b", 3, 3, {Key::Left, kNone}, "a" + e + "b", 1, 1, true},
      {"right skips a pair", "a" + e + "b", 1, 1, {Key::Right, kNone}, "a" + e + "b", 3, 3, true},
      {"control+left to 0", "hello", 3, 3, {Key::Left, kCtrl}, "hello", 0, 0, true},
      {"super+right to the end", "hello", 1, 1, {Key::Right, kSuper}, "hello", 5, 5, true},
      {"control+shift+end selects to the end", "hello", 2, 2, {Key::End, kCtrlShift}, "hello", 5, 2, true},
      {"up goes home", "hello", 3, 3, {Key::Up, kNone}, "hello", 0, 0, true},
      {"shift+home extends", "hello", 3, 3, {Key::Home, kShift}, "hello", 0, 3, true},
      {"down goes to the end", "hello", 3, 3, {Key::Down, kNone}, "hello", 5, 5, true},
      {"backspace", "hello", 3, 3, {Key::Backspace, kNone}, "helo", 2, 2, true},
      {"backspace at 0", "hello", 0, 0, {Key::Backspace, kNone}, "hello", 0, 0, true},
      {"backspace removes a whole pair", "a" + e, 3, 3, {Key::Backspace, kNone}, "a", 1, 1, true},
      {"backspace deletes a selection", "hello", 1, 4, {Key::Backspace, kNone}, "ho", 1, 1, true},
      {"delete", "hello", 0, 0, {Key::Delete, kNone}, "ello", 0, 0, true},
      {"delete at the end", "hello", 5, 5, {Key::Delete, kNone}, "hello", 5, 5, true},
      {"delete removes a whole pair", e + "b", 0, 0, {Key::Delete, kNone}, "b", 0, 0, true},
      {"delete deletes a selection", "hello", 4, 1, {Key::Delete, kNone}, "ho", 1, 1, true},
      {"control+a selects all", "hello", 2, 2, {Key::A, kCtrl}, "hello", 5, 0, true},
      {"a plain A is text input", "hello", 2, 2, {Key::A, kNone}, "hello", 2, 2, false},
      {"a plain V is text input", "hello", 2, 2, {Key::V, kShift}, "hello", 2, 2, false},
      {"tab stays with the scene", "hello", 2, 2, {Key::Tab, kNone}, "hello", 2, 2, false},
      {"escape stays with the scene", "hello", 2, 2, {Key::Escape, kNone}, "hello", 2, 2, false},
  };
  for (const Case& c : cases) {
    auto box = BoxAt(c.text, c.caret, c.anchor);
    // These two checks confirm the starting point, so a failure in moving there is not taken for a
    // failure of the key under test.
    ASSERT_EQ(box->CaretIndex(), c.caret) << c.name;
    ASSERT_EQ(box->SelectionAnchor(), c.anchor) << c.name;
    EXPECT_EQ(box->OnKeyDown(c.key), c.handled) << c.name;
    EXPECT_EQ(box->Text(), c.text2) << c.name;
    EXPECT_EQ(box->CaretIndex(), c.caret2) << c.name;
    EXPECT_EQ(box->SelectionAnchor(), c.anchor2) << c.name;
  }
}

TEST(TextBox, EnterSubmitsWhateverTheModifiersAndTheFilterComesFirst) {
  testing::ThemeScope theme;
  auto box = BoxAt("query", 5, 5);
  // Nobody has subscribed yet, so the box reports Enter as unhandled. Once there is a listener,
  // each Enter delivers the current text, with or without modifiers.
  EXPECT_FALSE(box->OnKeyDown({Key::Enter, kNone})) << "left to the container with nobody listening";
  std::vector<std::string> submitted;
  box->Submitted.Subscribe([&](const std::string& t) { submitted.push_back(t); });
  box->OnKeyDown({Key::Enter, kNone});
  box->OnKeyDown({Key::Enter, kCtrlShift});
  EXPECT_EQ(submitted, (std::vector<std::string>{"query", "query"}));

  std::vector<Key> offered;
  // The filter sees each key before the box does. Returning true ends the handling there, and the
  // key still counts as handled; returning false lets the box go on, so Left moves the caret from
  // 5 to 4.
  box->SetKeyFilter([&](const KeyEvent& e) {
    offered.push_back(e.Key);
    return e.Key == Key::Backspace;
  });
  EXPECT_TRUE(box->OnKeyDown({Key::Backspace, kNone}));
  EXPECT_EQ(box->Text(), "query") << "a consumed key does nothing else";
  EXPECT_TRUE(box->OnKeyDown({Key::Left, kNone}));
  EXPECT_EQ(box->CaretIndex(), 4);
  EXPECT_EQ(offered, (std::vector<Key>{Key::Backspace, Key::Left}));
}

TEST(TextBox, TypedTextDropsControlCharactersAndKeepsPairsWhole) {
  testing::ThemeScope theme;
  TextBox box;
  int changes = 0;
  box.TextChanged.Subscribe([&](const std::string&) { ++changes; });
  // The literal is in two pieces because a hex escape takes as many hex digits as follow: written
  // together, the last "c" would become part of the \x1F escape.
  for (char16_t c : std::u16string(u"a\tb\x7F\n\x1F"
                                   u"c")) {
    box.OnTextInput(c);
  }
  EXPECT_EQ(box.Text(), "abc");
  // Seven characters go in and three are kept. The dropped ones raise no event.
  EXPECT_EQ(changes, 3);

  const std::u16string pair = base::Utf8ToUtf16(kEmoji);
  // The first half is held back until the second arrives, and then both are stored at once. The
  // caret goes from 3 to 5, as the pair counts for two.
  box.OnTextInput(pair[0]);
  EXPECT_EQ(box.Text(), "abc") << "half a pair is never stored";
  box.OnTextInput(pair[1]);
  EXPECT_EQ(box.Text(), "abc" + kEmoji);
  EXPECT_EQ(box.CaretIndex(), 5);
  // A second half with nothing before it is dropped. The first half after it is dropped too,
  // because the "x" that follows cannot complete it.
  box.OnTextInput(pair[1]);
  box.OnTextInput(pair[0]);
  box.OnTextInput(u'x');
  EXPECT_EQ(box.Text(), "abc" + kEmoji + "x") << "lone halves are dropped";
}

TEST(TextBox, ClipboardKeys) {
  testing::ThemeScope theme;
  UiScene scene;
  auto clipboard = std::make_shared<testing::MemoryClipboard>();
  scene.SetClipboard(clipboard);

  auto box = BoxAt("container", 4, 0);
  // The box finds the clipboard through its scene, so it needs one before any clipboard key can
  // have an effect.
  UiElementTestApi(*box).SetScene(&scene);
  EXPECT_TRUE(box->OnKeyDown({Key::C, kCtrl}));
  EXPECT_EQ(clipboard->Content, "cont");
  EXPECT_EQ(box->Text(), "container");

  // Copying left the selection from 0 to 4 in place, so the cut removes "cont" and the caret ends
  // at 0.
  EXPECT_TRUE(box->OnKeyDown({Key::X, kSuper}));
  EXPECT_EQ(clipboard->Content, "cont");
  EXPECT_EQ(box->Text(), "ainer");
  EXPECT_EQ(box->CaretIndex(), 0);

  // Copy without a selection leaves the clipboard alone.
  const int writes = clipboard->Writes;
  // Writes are counted because copying "cont" a second time would leave the content looking the
  // same.
  EXPECT_TRUE(box->OnKeyDown({Key::C, kCtrl}));
  EXPECT_EQ(clipboard->Writes, writes);

  // Pasted tabs and line breaks are dropped, so pasted lines run together.
  clipboard->Content = "x\ty\nz\x7F";
  // The tab, the line break and the 0x7F character are left out, so "xyz" goes in at 0 and the
  // caret stops at 3.
  EXPECT_TRUE(box->OnKeyDown({Key::V, kCtrl}));
  EXPECT_EQ(box->Text(), "xyzainer");
  EXPECT_EQ(box->CaretIndex(), 3);

  // Pasting over a selection replaces it.
  box->OnKeyDown({Key::A, kCtrl});
  clipboard->Content = "new";
  box->OnKeyDown({Key::V, kCtrl});
  EXPECT_EQ(box->Text(), "new");

  // An empty clipboard pastes nothing.
  clipboard->Content.reset();
  int changes = 0;
  box->TextChanged.Subscribe([&](const std::string&) { ++changes; });
  EXPECT_TRUE(box->OnKeyDown({Key::V, kCtrl}));
  EXPECT_EQ(changes, 0);
}

TEST(TextBox, WithoutAClipboardNothingIsCopiedAndNothingIsLost) {
  testing::ThemeScope theme;
  UiScene bare;
  // Covers both ways of having no clipboard: a box without a scene, and a scene that was never
  // given a clipboard.
  for (UiScene* scene : {static_cast<UiScene*>(nullptr), &bare}) {
    // The whole text is selected, so a cut or a paste that went ahead would visibly change it.
    auto box = BoxAt("keep me", 7, 0);
    UiElementTestApi(*box).SetScene(scene);
    int changes = 0;
    box->TextChanged.Subscribe([&](const std::string&) { ++changes; });
    EXPECT_TRUE(box->OnKeyDown({Key::C, kCtrl}));
    EXPECT_TRUE(box->OnKeyDown({Key::V, kCtrl}));
    // A cut that cannot copy would destroy the selection; it leaves the text as it is.
    EXPECT_TRUE(box->OnKeyDown({Key::X, kCtrl}));
    EXPECT_EQ(box->Text(), "keep me");
    EXPECT_EQ(changes, 0);
  }
}

TEST(TextBox, PointerPlacesAndDragsTheCaretOnBoundariesOnly) {
  testing::ThemeScope theme;
  auto box = std::make_shared<TextBox>();
  box->SetText("a" + kEmoji + "bc");
  box->SetBounds(gfx::Rect::FromXYWH(50, 10, 200, 28));
  std::set<int> seen;
  // The sweep starts left of the box, which begins at 50, and runs past the text. Position 2,
  // inside the emoji, must never be returned.
  for (float x = 40; x < 120; x += 0.5f) seen.insert(box->IndexAtX(x));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 3, 4, 5}));

  const gfx::Font font = Theme::Current()->Typography.Font(13);
  const float textX = 50 + box->PaddingLeft();
  // A point just past the "a" is still nearest to the boundary at 1.
  box->OnPointerDown({{textX + font.MeasureText("a") + 0.4f, 20}});
  EXPECT_EQ(box->CaretIndex(), 1);
  EXPECT_EQ(box->SelectionAnchor(), 1);
  box->OnPointerMove({{textX + 500, 20}});
  EXPECT_EQ(box->CaretIndex(), 1) << "moves without a press do not select";
  // The scene is not involved here, so the pressed state is set by hand. The same move that did
  // nothing above now extends the selection from 1 to 5.
  UiElementTestApi(*box).SetIsPressed(true);
  box->OnPointerMove({{textX + 500, 20}});
  EXPECT_EQ(box->CaretIndex(), 5);
  EXPECT_EQ(box->SelectionAnchor(), 1);

  // Losing focus collapses the selection onto the caret.
  box->OnFocusLost();
  EXPECT_EQ(box->SelectionAnchor(), 5);
}

TEST(TextBox, ScrollKeepsTheCaretInViewWithinTheTextWidth) {
  testing::ThemeScope theme;
  auto surface = gfx::Surface::Create(220, 40);
  auto box = std::make_shared<TextBox>();
  box->SetBounds(gfx::Rect::FromXYWH(0, 0, 120, 28));
  const std::string text = "Rotterdam Hamburg Antwerp Felixstowe Bremerhaven";
  box->SetText(text);
  box->OnKeyDown({Key::End, kNone});
  box->Draw(surface->Canvas());

  const gfx::Font font = Theme::Current()->Typography.Font(13);
  // The padding on both sides takes 20 of the 120, which leaves 100 for the text.
  const float available = 120 - 20;
  const float width = font.MeasureText(text);
  // The scroll must be large enough to bring the end of the text into view, and at most 2 more, so
  // that no wide gap opens after it.
  EXPECT_GE(box->ScrollOffset(), width - available);
  EXPECT_LE(box->ScrollOffset(), width - available + 2);

  box->OnKeyDown({Key::Home, kNone});
  box->Draw(surface->Canvas());
  EXPECT_EQ(box->ScrollOffset(), 0);

  // Clicks map through the scroll: the box's left edge, scrolled to the end, is far into the text.
  box->OnKeyDown({Key::End, kNone});
  box->Draw(surface->Canvas());
  // Without the scroll, x = 10 would map to the very start of the text.
  EXPECT_GT(box->IndexAtX(10), 20);
}

TEST(TextBox, PlaceholderOnlyWhileEmptyAndUnfocused) {
  testing::ThemeScope theme;
  // A colour nothing else in the box is drawn in, or blends into.
  theme.Data().Colors.TextMuted = 0xFF00FF00;
  const gfx::Color placeholderInk = theme.Data().Colors.TextMuted;
  // Returns how many pixels are close to the placeholder's colour, on a new surface each time, so
  // 0 means that it was not drawn.
  auto draw = [&](TextBox& box) {
    auto surface = gfx::Surface::Create(200, 28);
    box.SetBounds(gfx::Rect::FromXYWH(0, 0, 200, 28));
    box.Draw(surface->Canvas());
    return testing::CountNear(*surface, placeholderInk);
  };
  TextBox box;
  box.SetFontSize(18);
  box.SetPlaceholder("Search containers");
  EXPECT_GT(draw(box), 20);
  UiElementTestApi(box).SetIsFocused(true);
  EXPECT_EQ(draw(box), 0) << "focused: caret only";
  // Focus is taken away again so that the text alone must be what hides the placeholder.
  UiElementTestApi(box).SetIsFocused(false);
  box.SetText("x");
  EXPECT_EQ(draw(box), 0);
}

TEST(PasswordBox, MasksEachCodeUnitAndGuardsTheClipboardUntilRevealed) {
  testing::ThemeScope theme;
  UiScene scene;
  auto clipboard = std::make_shared<testing::MemoryClipboard>();
  scene.SetClipboard(clipboard);
  auto box = std::make_shared<PasswordBox>();
  UiElementTestApi(*box).SetScene(&scene);
  box->SetBounds(gfx::Rect::FromXYWH(0, 0, 200, 28));
  box->SetText("secret");
  EXPECT_EQ(box->DisplayText(), "\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF");
  box->SetText("pw" + kEmoji);
  // The mask has one dot per UTF-16 unit, so "pw" and the emoji give four. Positions in the masked
  // text therefore match those in the real one, and caret and hit testing need no conversion.
  EXPECT_EQ(base::Utf16Length(box->DisplayText()), 4);

  box->OnKeyDown({Key::A, kCtrl});
  // While masked, copy and cut are still reported as handled, but nothing reaches the clipboard
  // and the cut leaves the text alone.
  EXPECT_TRUE(box->OnKeyDown({Key::C, kCtrl}));
  EXPECT_TRUE(box->OnKeyDown({Key::X, kCtrl}));
  EXPECT_FALSE(clipboard->Content.has_value());
  EXPECT_EQ(box->Text(), "pw" + kEmoji);

  // Clicking the eye reveals without moving the caret.
  const int caret = box->CaretIndex();
  // In a box 200 wide, x = 190 falls on the eye. The press notes where it landed and OnClick acts
  // on it, so both calls are needed, in this order.
  box->OnPointerDown({{190, 14}});
  box->OnClick();
  EXPECT_TRUE(box->IsRevealed());
  EXPECT_EQ(box->CaretIndex(), caret);
  EXPECT_EQ(box->DisplayText(), box->Text());
  box->OnKeyDown({Key::A, kCtrl});
  box->OnKeyDown({Key::C, kCtrl});
  EXPECT_EQ(clipboard->Content, "pw" + kEmoji);

  // A click on the text does not toggle.
  box->OnPointerDown({{20, 14}});
  box->OnClick();
  EXPECT_TRUE(box->IsRevealed());
}

TEST(SearchBox, ClearZoneEmptiesTextAndEnterRequestsASearch) {
  testing::ThemeScope theme;
  auto box = std::make_shared<SearchBox>();
  box->SetBounds(gfx::Rect::FromXYWH(0, 0, 200, 28));
  EXPECT_EQ(box->Placeholder(), "Search...");
  std::vector<std::string> searches;
  box->SearchRequested.Subscribe([&](const std::string& q) { searches.push_back(q); });

  box->SetText("QXRU");
  // Having text raises the right padding from 10 to 32, which makes room for the clear zone;
  // clearing the text brings it back to 10.
  EXPECT_EQ(box->PaddingRight(), 32);
  box->OnKeyDown({Key::Enter, kNone});
  EXPECT_EQ(searches, (std::vector<std::string>{"QXRU"}));

  // The padding of 32 begins at 168, so 175 lies inside it. SetText left the caret at 0, and an
  // ordinary press this far right of "QXRU" would have moved it to 4.
  box->OnPointerDown({{175, 14}});
  EXPECT_EQ(box->CaretIndex(), 0) << "the press in the clear zone does not move the caret";
  box->OnClick();
  EXPECT_EQ(box->Text(), "");
  EXPECT_EQ(box->PaddingRight(), 10);

  // Empty: the same press is a caret press.
  box->OnPointerDown({{175, 14}});
  box->OnClick();
  EXPECT_EQ(box->Text(), "");
  EXPECT_EQ(box->CaretIndex(), 0);

  box->SetPlaceholder("Search every container in the yard");
  // The sentence is too wide for the box, so it is cut and ends in an ellipsis, while Placeholder
  // still returns it in full.
  std::optional<std::string> fitted = box->FittedPlaceholder();
  ASSERT_TRUE(fitted.has_value());
  EXPECT_NE(*fitted, box->Placeholder());
  EXPECT_TRUE(fitted->ends_with("\xE2\x80\xA6"));
}

TEST(TextBox, AutoSizeTakesTheControlHeight) {
  testing::ThemeScope theme;
  TextBox box;
  box.SetAutoSize(true);
  box.SetBounds(gfx::Rect::FromXYWH(5, 6, 150, 90));
  // Only the height is replaced, from 90 to 28; position and width stay as they were set.
  box.Layout();
  EXPECT_EQ(box.Bounds(), gfx::Rect::FromXYWH(5, 6, 150, 28));
}

}  // namespace
}  // namespace tirsane

namespace tirsane {
namespace {

// A long value (a 10,000-character address, a pasted megabyte) drew nothing at all, and a click measured
// every prefix of it: the box shows the part around its caret, and follows the caret without jumps.
TEST(TextBox, ALongTextShowsThePartAroundItsCaret) {
  testing::ThemeScope theme;
  const gfx::Color ink = theme.Data().Colors.Text;
  struct Case {
    const char* name;
    int length;
    bool masked;
  };
  for (const Case& c : {Case{"ten thousand", 10000, false}, Case{"a megabyte", 1000000, false},
                        Case{"masked", 10000, true}}) {
    std::string address = "https://platform.example.test/";
    while (static_cast<int>(address.size()) < c.length) address += "abcdefghij";
    address.resize(static_cast<std::size_t>(c.length));
    // The password box is held as a TextBox, so the same steps also run over masked text, where
    // the string drawn differs from the one stored.
    std::shared_ptr<TextBox> box = c.masked ? std::make_shared<PasswordBox>() : std::make_shared<TextBox>();
    box->SetBounds(gfx::Rect::FromXYWH(0, 6, 300, 28));
    box->SetText(address);
    auto surface = gfx::Surface::Create(320, 40);
    // Clearing first means that the count covers this drawing alone. The checks below draw again
    // after each key before they ask about the view.
    auto draw = [&] {
      surface->Canvas().Clear();
      box->Draw(surface->Canvas());
      return testing::CountNear(*surface, ink, 40);
    };
    // Half a unit inside the text area, this point maps to the first character in view; the right
    // one marks where the text area ends.
    const float left = box->PaddingLeft() + 0.5f;
    const float right = 300 - box->PaddingRight();

    EXPECT_GT(draw(), 30) << c.name << ": the start is drawn";
    EXPECT_EQ(box->IndexAtX(left), 0) << c.name;
    // The end of the drawn part stays under this bound for every length, so drawing the start of a
    // megabyte handles no more text than drawing the start of ten thousand characters.
    EXPECT_LE(box->DrawnRange().second, 1026) << c.name;

    box->OnKeyDown({Key::End, kNone});
    EXPECT_GT(draw(), 30) << c.name << ": the end is drawn";
    EXPECT_EQ(box->DrawnRange().second, c.length) << c.name;
    EXPECT_EQ(box->IndexAtX(right), c.length) << c.name << ": the caret at the right edge";
    // The left edge must show a place near the end, fewer than 100 characters before it, which
    // proves that the view has really moved.
    EXPECT_GT(box->IndexAtX(left), c.length - 100) << c.name;

    // Typing at the end makes the text one longer, and the right edge must follow to the new last
    // position.
    box->OnTextInput(u'Z');
    draw();
    EXPECT_EQ(box->Text().back(), 'Z') << c.name;
    EXPECT_EQ(box->IndexAtX(right), c.length + 1) << c.name;

    box->OnKeyDown({Key::Home, kNone});
    draw();
    EXPECT_EQ(box->IndexAtX(left), 0) << c.name;
  }

  // Walking the caret right past where the drawn part ends, and back: the view moves a character at a
  // time, never jumps, and the drawn part keeps the caret inside it.
  auto box = std::make_shared<TextBox>();
  box->SetBounds(gfx::Rect::FromXYWH(0, 6, 300, 28));
  std::string digits;
  for (int i = 0; i < 10000; ++i) digits += static_cast<char>('0' + i % 10);
  box->SetText(digits);
  auto surface = gfx::Surface::Create(320, 40);
  const float left = box->PaddingLeft() + 0.5f;
  // It is kept across both directions, so the turn from Right to Left is also held to a step of at
  // most one character.
  int previous = 0;
  for (Key key : {Key::Right, Key::Left}) {
    // 900 steps each way end with the caret back at 0, which the checks after the loop rely on.
    for (int step = 0; step < 900; ++step) {
      box->OnKeyDown({key, kNone});
      box->Draw(surface->Canvas());
      const auto [start, end] = box->DrawnRange();
      // The caret must lie within the drawn part after each single step; the ends of the range
      // count as inside.
      ASSERT_LE(start, box->CaretIndex());
      ASSERT_GE(end, box->CaretIndex());
      const int now = box->IndexAtX(left);
      ASSERT_LE(std::abs(now - previous), 1) << "step " << step << " caret " << box->CaretIndex();
      previous = now;
    }
    // If the drawn part still began at 0 after the walk right, the loop would never have crossed
    // its edge and the checks above would prove little.
    if (key == Key::Right) {
      EXPECT_GT(box->DrawnRange().first, 0) << "the drawn part moved along";
    }
  }
  EXPECT_EQ(box->CaretIndex(), 0);
  EXPECT_EQ(box->DrawnRange().first, 0);
}

}  // namespace
}  // namespace tirsane
