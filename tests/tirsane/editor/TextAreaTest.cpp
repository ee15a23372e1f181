/*
 * Drives a text area through the scene's focus, keys, pointer and clipboard and checks its text,
 * caret, rows, scrolling and paint. TextAreaEditor sets up one focused editor for a case, and
 * TextAreaTestAccess reads the rows, history and font behind it. Text() hands out UTF-8 while
 * caret indices and row bounds count UTF-16 units, so an emoji is four bytes in the one and two
 * positions in the other. Scrolling and paint settle in Frame, so those checks run one first.
 */
#include "tirsane/editor/TextArea.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Utf16.h"
#include "tirsane/controls/ControlHarness.h"
#include "tirsane/controls/TextTestSupport.h"
#include "tirsane/editor/TextAreaTestAccess.h"
#include "tirsane/text/TextRowLayout.h"

namespace tirsane {
namespace {

using testing::ControlHarness;
using testing::MemoryClipboard;

constexpr KeyModifiers kPlain = KeyModifiers::None;
constexpr KeyModifiers kShifted = KeyModifiers::Shift;
constexpr KeyModifiers kControl = KeyModifiers::Control;

// One focused editor in a window-less scene with a clipboard, driven through the scene's entries.
struct TextAreaEditor {
  // The clipboard member already exists when this body runs, but the area is created here because
  // it needs the harness. Focus comes last, once the area is in the scene and laid out; Type
  // depends on it.
  explicit TextAreaEditor(gfx::Rect bounds = gfx::Rect::FromXYWH(20, 20, 400, 300)) {
    area = h.Add<TextArea>(bounds);
    h.scene.SetClipboard(clipboard);
    h.Frame();
    h.scene.SetFocus(area.get());
  }
  // Sends one UTF-16 unit at a time, so an emoji arrives as two separate inputs. The focus is
  // looked up for each unit, and something must hold it.
  void Type(std::u16string_view text) {
    for (char16_t c : text) h.scene.Focused()->OnTextInput(c);
  }
  void Key(tirsane::Key key, KeyModifiers modifiers = kPlain) { h.Key(key, modifiers); }

  ControlHarness h;
  std::shared_ptr<MemoryClipboard> clipboard = std::make_shared<MemoryClipboard>();
  std::shared_ptr<TextArea> area;
};

TEST(TextAreaTest, EmptyTextHasOneLineAndOneRow) {
  TextAreaEditor e;
  const std::vector<TextRow> rows = TextAreaTestAccess::Rows(*e.area);
  ASSERT_EQ(rows.size(), 1u);
  // A row is its line, its start, its exclusive end and whether it continues the line of the row
  // above.
  EXPECT_EQ(rows[0], (TextRow{0, 0, 0, false}));
  EXPECT_FALSE(e.area->HasMultilineSelection());
  EXPECT_EQ(e.area->SelectedText(), "");
}

TEST(TextAreaTest, HistoryCoalescesRunsOfTypingAndDeletion) {
  struct Case {
    const char* name;
    bool enterBeforeBackspace;
    int entries;
  };
  for (const Case& c : {Case{"typing then deleting", false, 2}, Case{"enter in between", true, 3}}) {
    SCOPED_TRACE(c.name);
    TextAreaEditor e;
    e.Type(u"word");
    e.Key(Key::Left);
    e.Type(u"s");
    if (c.enterBeforeBackspace) e.Key(Key::Enter);
    e.Key(Key::Backspace);
    e.Key(Key::Backspace);
    // Five typed characters and two deletions leave 2 entries, not 7, and an Enter in between adds
    // one more.
    EXPECT_EQ(TextAreaTestAccess::UndoCount(*e.area), c.entries);
    // The first entry is the state before the typing began.
    EXPECT_EQ(TextAreaTestAccess::Undo(*e.area).front(), (EditSnapshot{"", 0, 0}));
    EXPECT_TRUE(e.area->CanUndo());
    EXPECT_FALSE(e.area->CanRedo());
  }
}

TEST(TextAreaTest, SettingTextClearsTheHistoryAndClampsTheCaret) {
  TextAreaEditor e;
  e.Type(u"hello world");
  ASSERT_TRUE(e.area->CanUndo());
  std::vector<std::string> changes;
  auto sub = e.area->TextChanged.SubscribeScoped([&](const std::string& t) { changes.push_back(t); });
  e.area->SetText("hi");
  // Setting an equal text raises no TextChanged, so the list below holds a single "hi". The caret
  // stood at 11 and is pulled back to the new length, 2.
  e.area->SetText("hi");
  EXPECT_FALSE(e.area->CanUndo());
  EXPECT_EQ(e.area->CaretIndex(), 2);
  EXPECT_EQ(changes, std::vector<std::string>{"hi"});
}

TEST(TextAreaTest, BracketPairing) {
  TextAreaEditor e;
  e.area->SetAutoCloseBrackets(true);
  std::vector<char16_t> typed;
  auto sub = e.area->CharTyped.SubscribeScoped([&](char16_t c) { typed.push_back(c); });

  e.Type(u"(");
  EXPECT_EQ(e.area->Text(), "()");
  EXPECT_EQ(e.area->CaretIndex(), 1);
  // The closer that pairing inserted is stepped over, not doubled. CharTyped still reports this ),
  // but never the one inserted by the editor.
  e.Type(u")");
  EXPECT_EQ(e.area->Text(), "()");
  EXPECT_EQ(e.area->CaretIndex(), 2);
  EXPECT_EQ(typed, (std::vector<char16_t>{u'(', u')'}));

  e.area->SetText("a word here");
  e.area->SetCaretIndex(2);
  e.Key(Key::Right, KeyModifiers::Shift);
  for (int i = 0; i < 3; ++i) e.Key(Key::Right, kShifted);
  ASSERT_EQ(e.area->SelectedText(), "word");
  // An opener typed over a selection wraps it and keeps it selected, one place further on: 2 to 6
  // becomes 3 to 7.
  e.Type(u"[");
  EXPECT_EQ(e.area->Text(), "a [word] here");
  EXPECT_EQ(e.area->SelectedText(), "word");
  EXPECT_EQ(e.area->SelectionStartIndex(), 3);
  EXPECT_EQ(e.area->CaretIndex(), 7);

  // A closer with nothing to step over is typed as itself.
  e.area->SetText("x");
  e.area->SetCaretIndex(1);
  // The } has no pair to complete and goes in alone, while the quote opens a pair of its own and
  // brings a second quote.
  e.Type(u"}\"");
  EXPECT_EQ(e.area->Text(), "x}\"\"");
}

TEST(TextAreaTest, AutoIndentOpensABlockBetweenBraces) {
  struct Case {
    const char* text;
    int caret;
    const char* expected;
    int expectedCaret;
  };
  // The new line copies the leading blanks and gains four more after an opening brace. In the
  // first case the break lands at 3 and 2 + 4 spaces follow, so the caret is at 10, and the }
  // moves to a third line at the old indent. In the last, four copied spaces come before the two
  // left of the split line: six before the y, with the caret after the copied four, at 7.
  const Case cases[] = {
      {"  {}", 3, "  {\n      \n  }", 10},
      {"  if {", 6, "  if {\n      ", 13},
      {"\t x", 3, "\t x\n\t ", 6},
      // The whole leading run is kept even when the caret sits inside it.
      {"    y", 2, "  \n      y", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextAreaEditor e;
    e.area->SetAutoIndent(true);
    e.area->SetText(c.text);
    e.area->SetCaretIndex(c.caret);
    e.Key(Key::Enter);
    EXPECT_EQ(e.area->Text(), c.expected);
    EXPECT_EQ(e.area->CaretIndex(), c.expectedCaret);
  }
}

TEST(TextAreaTest, CaretKeys) {
  // The column is the distance from the row's start: from 8, column 4, Down aims at 10 + 4 but the
  // last row has only two characters, so the caret stops at 12. With no row to move to, Up goes to
  // the start of the text and Down to its end.
  struct Case {
    const char* name;
    int caret;
    tirsane::Key key;
    KeyModifiers modifiers;
    int expected;
  };
  // "abc\ndefgh\nij": lines start at 0, 4 and 10.
  const Case cases[] = {
      {"up on the first row", 2, Key::Up, kPlain, 0},
      {"down on the last row", 11, Key::Down, kPlain, 12},
      {"down keeps the column", 2, Key::Down, kPlain, 6},
      {"down clamps to a short row", 8, Key::Down, kPlain, 12},
      {"home", 7, Key::Home, kPlain, 4},
      {"end", 5, Key::End, kPlain, 9},
      {"control home", 7, Key::Home, kControl, 0},
      {"control end", 5, Key::End, kControl, 12},
      {"control left", 7, Key::Left, kControl, 4},
      {"control right", 5, Key::Right, kControl, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextAreaEditor e;
    e.area->SetText("abc\ndefgh\nij");
    e.area->SetCaretIndex(c.caret);
    e.Key(c.key, c.modifiers);
    EXPECT_EQ(e.area->CaretIndex(), c.expected);
  }
}

TEST(TextAreaTest, SurrogatePairsAreNeverSplit) {
  TextAreaEditor e;
  e.Type(u"a\U0001F600b");
  // The literal is split because a b directly after \x80 would be read as one more hex digit.
  ASSERT_EQ(e.area->Text(),
            "a\xF0\x9F\x98\x80"
            "b");
  // The text has four positions: a at 0, the pair at 1 and 2, b at 3. Two steps left go from 4 to
  // 3 and then over the whole pair to 1.
  e.Key(Key::Left);
  e.Key(Key::Left);
  EXPECT_EQ(e.area->CaretIndex(), 1);
  e.Key(Key::Right);
  EXPECT_EQ(e.area->CaretIndex(), 3);
  e.Key(Key::Backspace);
  EXPECT_EQ(e.area->Text(), "ab");
  e.area->SetText("\U0001F600\U0001F600");
  e.area->SetCaretIndex(0);
  e.Key(Key::Delete);
  EXPECT_EQ(e.area->Text(), "\U0001F600");
  // A column kept by code units moves out of a pair on the next row.
  e.area->SetText("abc\n\U0001F600x");
  e.area->SetCaretIndex(1);
  // Column 1 on the second row would be 4 + 1 = 5, between the halves of the pair, so the caret
  // falls back to 4. SetCaretIndex applies the same rule.
  e.Key(Key::Down);
  EXPECT_EQ(e.area->CaretIndex(), 4);
  e.area->SetCaretIndex(5);
  EXPECT_EQ(e.area->CaretIndex(), 4);
}

TEST(TextAreaTest, ClipboardKeys) {
  TextAreaEditor e;
  // Pasting turns both the CR LF and the lone CR into a line feed and drops the tab and the 0x7F.
  // The whole paste is one history entry.
  e.clipboard->Content = "a\r\nb\tc\rd\x7F";
  e.Key(Key::V, kControl);
  EXPECT_EQ(e.area->Text(), "a\nbc\nd");
  EXPECT_EQ(TextAreaTestAccess::UndoCount(*e.area), 1);

  e.Key(Key::A, kControl);
  e.Key(Key::C, kControl);
  EXPECT_EQ(e.clipboard->Content, "a\nbc\nd");
  EXPECT_TRUE(e.area->HasMultilineSelection());
  e.Key(Key::X, kControl);
  EXPECT_EQ(e.area->Text(), "");
  EXPECT_EQ(TextAreaTestAccess::UndoCount(*e.area), 2);

  // Letters without a chord are left to typing.
  for (tirsane::Key key : {Key::A, Key::C, Key::V, Key::X}) {
    // A false return marks the key as not handled; were it claimed here, a plain letter would be
    // taken for a command.
    EXPECT_FALSE(e.area->OnKeyDown({key, kPlain}));
  }
}

TEST(TextAreaTest, CutWithoutAClipboardKeepsTheText) {
  TextAreaEditor e;
  e.h.scene.SetClipboard(nullptr);
  e.area->SetText("keep me");
  e.Key(Key::A, kControl);
  e.Key(Key::X, kControl);
  EXPECT_EQ(e.area->Text(), "keep me");
  // SetText leaves the history empty, so this also shows that the cut recorded no entry for a
  // change it didn't make.
  EXPECT_FALSE(e.area->CanUndo());
}

TEST(TextAreaTest, FiltersSeeKeysAndCharactersFirst) {
  TextAreaEditor e;
  // A filter that returns true swallows the event: neither the # nor the line break reaches the
  // text.
  e.area->SetKeyFilter([](const KeyEvent& k) { return k.Key == Key::Enter; });
  e.area->SetCharFilter([](char16_t c) { return c == u'#'; });
  e.Type(u"a#b");
  e.Key(Key::Enter);
  EXPECT_EQ(e.area->Text(), "ab");
}

TEST(TextAreaTest, TabLeavesTheEditor) {
  ControlHarness h;
  auto first = h.Add<TextArea>(gfx::Rect::FromXYWH(10, 10, 300, 100));
  auto second = h.Add<TextArea>(gfx::Rect::FromXYWH(10, 120, 300, 100));
  h.Frame();
  h.scene.SetFocus(first.get());
  h.Key(Key::Tab);
  EXPECT_EQ(h.scene.Focused(), second.get());
  EXPECT_EQ(first->Text(), "");
}

// A monospace editor with room for exactly ten characters a row.
void WrapAtTenColumns(TextAreaEditor& e) {
  e.area->SetMonospace(true);
  e.area->SetWordWrap(true);
  // Measured after SetMonospace, since the cell has to come from the font the editor now uses.
  const float cell = TextAreaTestAccess::Font(*e.area).MeasureText("M");
  // The text starts 10 px in from the left, and 20 px of the width is not available to it. The
  // extra 0.1 keeps rounding from pushing out the tenth character.
  e.area->SetBounds(gfx::Rect::FromXYWH(20, 20, 10 * cell + 20 + 0.1f, 200));
}

TEST(TextAreaTest, WordWrapCutsAtSpacesOrBetweenCharacters) {
  struct Case {
    const char* text;
    std::vector<TextRow> rows;
  };
  // Offsets run through the whole text, not from each line's start. In "one two three" ten
  // characters reach into "three", so the row is cut after the space at 7, which stays on the
  // upper row: 0 to 8, then 8 to 13. Without a space the cut falls at ten characters exactly.
  const Case cases[] = {
      {"abcdefghijklmnopqrstuvwxyz", {{0, 0, 10, false}, {0, 10, 20, true}, {0, 20, 26, true}}},
      {"one two three", {{0, 0, 8, false}, {0, 8, 13, true}}},
      {"short\n\nfits in ten", {{0, 0, 5, false}, {1, 6, 6, false}, {2, 7, 15, false}, {2, 15, 18, true}}},
      // A space at the very start of a row is no place to cut.
      {" abcdefghijkl", {{0, 0, 10, false}, {0, 10, 13, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TextAreaEditor e;
    WrapAtTenColumns(e);
    e.area->SetText(c.text);
    e.h.Frame();
    EXPECT_EQ(TextAreaTestAccess::Rows(*e.area), c.rows);
  }
}

// An edit wraps again only the lines it touched and moves the rows after them: the rows it leaves are
// those a whole wrap of the new text gives, and no whole wrap is left for the next frame.
TEST(TextAreaTest, EditsPatchTheRowsTheyTouch) {
  struct Case {
    const char* name;
    int caret;
    std::function<void(TextAreaEditor&)> edit;
  };
  // Lines start at 0, 19, 20 and 47, the second being empty. Backspace at 20 therefore joins the
  // empty line to the alphabet, Delete at 18 joins it to the first line, and 30 steps from 2
  // select up to 32, inside the alphabet.
  const std::string start = "one two three four\n\nabcdefghijklmnopqrstuvwxyz\nlast line here";
  const Case cases[] = {
      {"letter", 5, [](TextAreaEditor& e) { e.Type(u"x"); }},
      {"letter at the end", 60, [](TextAreaEditor& e) { e.Type(u"yz"); }},
      {"line break", 3, [](TextAreaEditor& e) { e.Key(Key::Enter); }},
      {"backspace joins lines", 20, [](TextAreaEditor& e) { e.Key(Key::Backspace); }},
      {"delete joins lines", 18, [](TextAreaEditor& e) { e.Key(Key::Delete); }},
      {"paste of lines", 8,
       [](TextAreaEditor& e) {
         e.clipboard->SetText("first pasted\nsecond\n\nthird long enough to wrap twice over");
         e.Key(Key::V, kControl);
       }},
      {"selection across lines replaced", 2,
       [](TextAreaEditor& e) {
         for (int i = 0; i < 30; ++i) e.Key(Key::Right, kShifted);
         e.Type(u"Q");
       }},
      {"pair", 25, [](TextAreaEditor& e) { e.Type(u"\U0001F600"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextAreaEditor e;
    WrapAtTenColumns(e);
    e.area->SetText(start);
    e.area->SetCaretIndex(c.caret);
    // Settles the rows of the starting text, so that the edit has current rows to patch.
    e.h.Frame();
    c.edit(e);
    // No frame runs between the edit and this check, so the rows must have been brought up to date
    // by the edit itself.
    EXPECT_TRUE(TextAreaTestAccess::RowsCurrent(*e.area));
    // The expected rows are built from scratch out of the final text, in UTF-16 because row bounds
    // count in those units.
    const auto text16 = base::Utf8ToUtf16(e.area->Text());
    const auto starts = TextRowLayout::LineStarts(text16);
    EXPECT_EQ(TextAreaTestAccess::LineStarts(*e.area), starts);
    const gfx::Font font = TextAreaTestAccess::Font(*e.area);
    EXPECT_EQ(TextAreaTestAccess::Rows(*e.area),
              TextRowLayout::Build(text16, starts, &font, TextAreaTestAccess::TextColumnWidth(*e.area)));
  }
}

TEST(TextAreaTest, GutterPressReportsTheLineOrPlacesTheCaret) {
  TextAreaEditor e;
  e.area->SetMonospace(true);
  e.area->SetWordWrap(true);
  e.area->SetShowLineNumbers(true);
  e.area->SetText("first\nabcdefghij klmnopqrst uvwxyz abcdefghij klmnopqrst uvwxyz abcdefghij");
  e.h.Frame();
  const std::vector<TextRow> rows = TextAreaTestAccess::Rows(*e.area);
  ASSERT_GE(rows.size(), 3u);
  ASSERT_TRUE(rows[2].IsContinuation);
  const float rowHeight = TextAreaTestAccess::RowHeight(*e.area);
  const gfx::Point gutter{e.area->Bounds().Left + 5, e.area->Bounds().Top + 10 + 2.5f * rowHeight};

  std::vector<int> lines;
  {
    auto sub = e.area->GutterClicked.SubscribeScoped([&](int line) { lines.push_back(line); });
    e.area->SetCaretIndex(3);
    e.h.Click(gutter);
    EXPECT_EQ(lines, std::vector<int>{1});
    EXPECT_EQ(e.area->CaretIndex(), 3);
  }
  // With no listener left, the same press puts the caret at the start of the drawn row, not of its
  // line.
  e.h.Click(gutter);
  EXPECT_EQ(e.area->CaretIndex(), rows[2].Start);
}

TEST(TextAreaTest, PressAndDragSelect) {
  TextAreaEditor e;
  e.area->SetText("alpha\nbeta");
  e.h.Frame();
  const gfx::Rect b = e.area->Bounds();
  // The text begins at 10, so a press at 9 lies just left of it and gives the first position.
  e.h.Press({b.Left + 9, b.Top + 12});
  EXPECT_EQ(e.area->CaretIndex(), 0);
  // Far below the last row: the nearest boundary of the last row.
  e.h.Move({b.Right - 12, b.Bottom - 12});
  e.h.Release({b.Right - 12, b.Bottom - 12});
  EXPECT_EQ(e.area->SelectionStartIndex(), 0);
  EXPECT_EQ(e.area->CaretIndex(), 10);
  EXPECT_EQ(e.area->SelectedText(), "alpha\nbeta");
}

// 101 lines: the last one is empty.
std::string HundredLines() {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

TEST(TextAreaTest, WheelScrollsTwoRowsWithinTheContent) {
  {
    TextAreaEditor e;
    e.area->SetText("one\ntwo\nthree");
    e.h.Frame();
    // Text that fits leaves the wheel unhandled, so that something around the editor may take it.
    EXPECT_FALSE(e.area->OnScroll(-1, 0));
  }
  TextAreaEditor e;
  const std::string text = HundredLines();
  e.area->SetText(text);
  e.h.Frame();
  const float rowHeight = TextAreaTestAccess::RowHeight(*e.area);
  // The furthest offset puts the last row at the bottom of the viewport, which is the height less
  // 20 of padding.
  const float maxScroll = 101 * rowHeight - (e.area->Bounds().Height() - 20);
  const gfx::Point inside = testing::Centre(e.area->Bounds());
  struct Step {
    float delta;
    float expected;
  };
  // One unit of wheel is two rows, and negative moves down. The steps build on each other: 2 rows,
  // then 4 more make 6, then a huge step stops at the end. The first step can't move at the top,
  // yet the event still counts as handled.
  const Step steps[] = {
      {1, 0}, {-1, 2 * rowHeight}, {-2, 6 * rowHeight}, {-1000, maxScroll}, {1, maxScroll - 2 * rowHeight}};
  for (const Step& s : steps) {
    EXPECT_TRUE(e.h.scene.PointerScroll(inside, s.delta, 0, kPlain));
    e.h.Frame();
    EXPECT_NEAR(e.area->ScrollOffset(), s.expected, 0.01f) << s.delta;
  }
}

TEST(TextAreaTest, TheViewFollowsTheCaretOnlyAfterItMoves) {
  TextAreaEditor e;
  const std::string text = HundredLines();
  e.area->SetText(text);
  e.h.Frame();
  const float rowHeight = TextAreaTestAccess::RowHeight(*e.area);
  const float viewport = e.area->Bounds().Height() - 20;
  // The byte count serves as a caret index only because this text is all ASCII.
  e.area->SetCaretIndex(static_cast<int>(text.size()));
  e.h.Frame();
  EXPECT_NEAR(e.area->ScrollOffset(), 101 * rowHeight - viewport, 0.01f);
  // The wheel moves the view away from the caret and stays there.
  e.h.scene.PointerScroll(testing::Centre(e.area->Bounds()), 5, 0, kPlain);
  e.h.Frame();
  // The second frame shows that repainting alone doesn't pull the view back to the caret.
  e.h.Frame();
  EXPECT_NEAR(e.area->ScrollOffset(), 101 * rowHeight - viewport - 10 * rowHeight, 0.01f);
  // Typing brings it back.
  e.Type(u"x");
  e.h.Frame();
  EXPECT_NEAR(e.area->ScrollOffset(), 101 * rowHeight - viewport, 0.01f);
}

// Pixels inside `r` that are much lighter than the dark theme's editor background.
int BrightIn(const gfx::Surface& surface, gfx::Rect r) {
  int n = 0;
  // Coordinates are cut to whole pixels, and the right and bottom edges are left out.
  for (int y = static_cast<int>(r.Top); y < static_cast<int>(r.Bottom); ++y) {
    for (int x = static_cast<int>(r.Left); x < static_cast<int>(r.Right); ++x) {
      const gfx::Color c = surface.ReadPixel(x, y);
      if (c.Red() > 110 && c.Green() > 110 && c.Blue() > 110) ++n;
    }
  }
  return n;
}

TEST(TextAreaTest, PlaceholderShowsUntilTheCaretDoes) {
  struct Case {
    const char* name;
    bool focused;
    bool dimmed;
    bool placeholder;
  };
  const Case cases[] = {
      {"unfocused", false, false, true},
      {"focused", true, false, false},
      {"focused and dimmed", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextAreaEditor e;
    e.h.scene.SetFocus(c.focused ? e.area.get() : nullptr);
    e.area->SetPlaceholder("Write a message to the dispatcher");
    e.area->SetDimmed(c.dimmed);
    e.h.Frame(0);
    const gfx::Rect b = e.area->Bounds();
    const float rowHeight = TextAreaTestAccess::RowHeight(*e.area);
    const gfx::Rect firstRow =
        gfx::Rect::FromLTRB(b.Left + 10, b.Top + 10, b.Right - 10, b.Top + 10 + rowHeight);
    // The placeholder runs across the row; the caret is a sliver at its start.
    const gfx::Rect pastCaret =
        gfx::Rect::FromLTRB(firstRow.Left + 8, firstRow.Top, firstRow.Right, firstRow.Bottom);
    const gfx::Rect atCaret =
        gfx::Rect::FromLTRB(firstRow.Left - 2, firstRow.Top, firstRow.Left + 2, firstRow.Bottom);
    // Comparing the two booleans demands the placeholder where it is due and its absence
    // elsewhere; where it is absent, the caret must be visible instead.
    EXPECT_EQ(BrightIn(*e.h.surface, pastCaret) > 20, c.placeholder);
    if (!c.placeholder) {
      EXPECT_GT(BrightIn(*e.h.surface, atCaret), 4);
    }
  }
}

// The columns that hold pixels near `colour`, as [first, last]; {-1, -1} when none.
std::pair<int, int> ColumnsOf(const gfx::Surface& surface, gfx::Color colour) {
  int first = -1;
  int last = -1;
  for (int x = 0; x < surface.Width(); ++x) {
    for (int y = 0; y < surface.Height(); ++y) {
      const gfx::Color c = surface.ReadPixel(x, y);
      if (std::abs(c.Red() - colour.Red()) < 60 && std::abs(c.Green() - colour.Green()) < 60 &&
          std::abs(c.Blue() - colour.Blue()) < 60) {
        if (first < 0) first = x;
        last = x;
        // One hit settles a column, so the rest of it is skipped; first keeps the leftmost hit
        // while last moves on with each one.
        break;
      }
    }
  }
  return {first, last};
}

TEST(TextAreaTest, BreakpointDotsNeedLineNumbers) {
  for (bool numbers : {false, true}) {
    SCOPED_TRACE(numbers);
    TextAreaEditor e;
    e.area->SetText("a\nb\nc");
    e.area->SetBreakpointLines({1});
    e.area->SetShowLineNumbers(numbers);
    e.h.Frame();
    const auto [first, last] = ColumnsOf(*e.h.surface, 0xFFE51C2E);
    if (numbers) {
      // The mean of the outer columns is the dot's centre, 17 px from the editor's left edge.
      EXPECT_NEAR((first + last) / 2.0, e.area->Bounds().Left + 17, 1.5);
    } else {
      EXPECT_EQ(first, -1);
    }
  }
}

TEST(TextAreaTest, UnderlineAtALineEndStillShows) {
  struct Case {
    const char* name;
    TextSpan span;
    float minWidth;
    float maxWidth;
  };
  // The first two spans cover no visible character, yet each has to show a mark of 0.6 * 13 = 7.8
  // px, give or take 2.5. The third lies under the x, at offset 4.
  const gfx::Color green = 0xFF00E000;
  // "let x = 1" then "next": the line break sits at 9.
  const Case cases[] = {
      {"zero width at the line end", {9, 0, green}, 0.6f * 13 - 2.5f, 0.6f * 13 + 2.5f},
      {"the line break itself", {9, 1, green}, 0.6f * 13 - 2.5f, 0.6f * 13 + 2.5f},
      {"a word", {4, 1, green}, 3, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextAreaEditor e;
    e.h.scene.SetFocus(nullptr);
    e.area->SetText("let x = 1\nnext");
    e.area->SetUnderlines({c.span});
    e.h.Frame();
    const auto [first, last] = ColumnsOf(*e.h.surface, green);
    // Without this, {-1, -1} would go on to pass for a mark one pixel wide.
    ASSERT_GE(first, 0);
    EXPECT_GE(last - first + 1, c.minWidth);
    EXPECT_LE(last - first + 1, c.maxWidth);
  }
}

TEST(TextAreaTest, HighlighterColoursItsSpanInPlace) {
  TextAreaEditor e;
  e.h.scene.SetFocus(nullptr);
  const gfx::Color red = 0xFFFF2020;
  int calls = 0;
  e.area->SetText("plain coloured plain\nnext");
  e.area->SetHighlighter([&](const std::string& text) {
    ++calls;
    EXPECT_EQ(text, "plain coloured plain\nnext");
    // Skips the 6 characters of "plain " and covers the 8 of "coloured".
    return std::vector<TextSpan>{{6, 8, red}};
  });
  e.h.Frame();
  e.h.Frame();
  EXPECT_EQ(calls, 1);  // once per change, not per frame
  const gfx::Font font = TextAreaTestAccess::Font(*e.area);
  const float textX = e.area->Bounds().Left + 10;
  const auto [first, last] = ColumnsOf(*e.h.surface, red);
  EXPECT_NEAR(first, textX + font.MeasureText("plain "), 2);
  // The last glyph's side bearing keeps its ink a little short of its advance.
  EXPECT_NEAR(last, textX + font.MeasureText("plain coloured") - 1, 2.5);
}

TEST(TextAreaTest, HoverAndTheGutterCursor) {
  TextAreaEditor e;
  e.area->SetShowLineNumbers(true);
  e.area->SetText("one\ntwo");
  e.h.Frame();
  std::vector<gfx::Point> moves;
  int left = 0;
  auto s1 = e.area->HoverMoved.SubscribeScoped([&](gfx::Point p) { moves.push_back(p); });
  auto s2 = e.area->HoverLeft.SubscribeScoped([&] { ++left; });
  const gfx::Rect b = e.area->Bounds();
  e.h.Move({b.Left + 4, b.Top + 20});
  EXPECT_EQ(e.area->Cursor(), CursorType::IBeam);  // no listener: the gutter is not a button
  auto s3 = e.area->GutterClicked.SubscribeScoped([](int) {});
  // The hand needs both a listener and the pointer over the gutter; further right, over the text,
  // the beam returns although the listener is still there.
  e.h.Move({b.Left + 5, b.Top + 20});
  EXPECT_EQ(e.area->Cursor(), CursorType::Hand);
  e.h.Move({b.Left + 200, b.Top + 20});
  EXPECT_EQ(e.area->Cursor(), CursorType::IBeam);
  // Moves over the gutter are reported like those over the text: two of these three were there.
  EXPECT_EQ(moves.size(), 3u);
  e.h.Move({b.Right + 20, b.Top + 20});
  EXPECT_EQ(left, 1);
}

TEST(TextAreaTest, AutoSizeTakesThreeRows) {
  TextAreaEditor e;
  e.area->SetAutoSize(true);
  e.h.Frame();
  // An empty text has a single row, yet the height becomes three rows plus 20 of padding, in place
  // of the 300 the editor was given.
  EXPECT_NEAR(e.area->Bounds().Height(), 3 * TextAreaTestAccess::RowHeight(*e.area) + 20, 0.01f);
}

}  // namespace
}  // namespace tirsane
