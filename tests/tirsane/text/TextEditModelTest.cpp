/*
 * Tests the editing model behind a text field: caret and selection moves, edits, typed units and
 * pasted text. Positions count UTF-16 units, while SetText and Text use UTF-8, so the tests centre
 * on characters that take two units. The callback given to the constructor runs once for each
 * edit, which lets a test tell real edits from calls that change nothing.
 */
#include "tirsane/text/TextEditModel.h"

#include <gtest/gtest.h>

#include <string>

namespace tirsane {
namespace {

// "a😀b": the emoji is a pair at units 1 and 2.
const std::string kText =
    "a\xF0\x9F\x98\x80"
    "b";

TEST(TextEditModel, EditsNeverSplitAPairAndReportEachChange) {
  struct Case {
    const char* name;
    int caret;
    int anchor;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*edit)(TextEditModel&);
    std::u16string text;
    int caretAfter;
    int edits;
  };
  // The text has four units, and 2 lies inside the pair, so the caret may rest at 0, 1, 3 or 4.
  // That is why a caret set to 2 ends at 1. In the last case 99 is past the end, and 1 falls
  // inside the new pair and becomes 0.
  const Case cases[] = {
      {"backspace after a pair removes both halves", 3, 3, [](TextEditModel& m) { m.Backspace(); }, u"ab", 1,
       1},
      {"delete before a pair removes both halves", 1, 1, [](TextEditModel& m) { m.DeleteForward(); }, u"ab",
       1, 1},
      {"backspace at the start does nothing", 0, 0, [](TextEditModel& m) { m.Backspace(); }, u"a\U0001F600b",
       0, 0},
      {"delete at the end does nothing", 4, 4, [](TextEditModel& m) { m.DeleteForward(); }, u"a\U0001F600b",
       4, 0},
      {"backspace removes a selection", 4, 1, [](TextEditModel& m) { m.Backspace(); }, u"a", 1, 1},
      {"insert replaces a selection", 0, 3, [](TextEditModel& m) { m.Insert(u"xy"); }, u"xyb", 2, 1},
      {"an empty insert is no edit", 1, 1, [](TextEditModel& m) { m.Insert(u""); }, u"a\U0001F600b", 1, 0},
      {"deleting no selection is no edit", 2, 2, [](TextEditModel& m) { m.DeleteSelection(); },
       u"a\U0001F600b", 1, 0},
      {"right steps over the pair", 1, 1, [](TextEditModel& m) { m.MoveHorizontally(true, false); },
       u"a\U0001F600b", 3, 0},
      {"left steps over the pair", 3, 3, [](TextEditModel& m) { m.MoveHorizontally(false, false); },
       u"a\U0001F600b", 1, 0},
      {"an unextended move collapses a selection to its end", 0, 4,
       [](TextEditModel& m) { m.MoveHorizontally(false, false); }, u"a\U0001F600b", 0, 0},
      {"a replacement's positions are clamped out of the pair", 0, 0,
       [](TextEditModel& m) { m.Replace(u"\U0001F600", 1, 99); }, u"\U0001F600", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int edits = 0;
    TextEditModel model([&] { ++edits; });
    model.SetText(kText);
    // The anchor goes first, because an unextended move sets both ends; the extending call then
    // moves the caret alone. In the other order the selection would be lost.
    model.SetCaret(c.anchor, false);
    model.SetCaret(c.caret, true);
    c.edit(model);
    EXPECT_EQ(model.Text16(), c.text);
    EXPECT_EQ(model.Caret(), c.caretAfter);
    EXPECT_EQ(edits, c.edits);
  }
}

TEST(TextEditModel, SettingTextIsNoEditAndKeepsTheCaretOutOfAPair) {
  int edits = 0;
  TextEditModel model([&] { ++edits; });
  EXPECT_TRUE(model.SetText("abcd"));
  model.SetCaret(1, false);
  // False means the text was already the same. The caret stays at 1, which would fall inside the
  // pair that starts the next text, so it moves to 0.
  EXPECT_FALSE(model.SetText("abcd"));
  EXPECT_TRUE(model.SetText("\xF0\x9F\x98\x80xyz"));
  EXPECT_EQ(model.Caret(), 0);
  EXPECT_EQ(model.Anchor(), 0);
  EXPECT_EQ(edits, 0);
  // Bytes that are not UTF-8 read as U+FFFD in both forms.
  model.SetText("a\xFF");
  EXPECT_EQ(model.Text(), "a\xEF\xBF\xBD");
}

TEST(TextEditModel, TypingHoldsAHighHalfUntilItsLowHalf) {
  TextEditModel model;
  EXPECT_EQ(model.TakeTyped(u'x'), u"x");
  // The model remembers the high half between calls and returns nothing yet; the low half then
  // completes the character.
  EXPECT_EQ(model.TakeTyped(0xD83D), u"");
  EXPECT_EQ(model.TakeTyped(0xDE00), u"\U0001F600");
  // A low half alone, and a high half that another unit overtakes, are no text.
  EXPECT_EQ(model.TakeTyped(0xDE00), u"");
  EXPECT_EQ(model.TakeTyped(0xD83D), u"");
  EXPECT_EQ(model.TakeTyped(u'y'), u"y");
  EXPECT_EQ(model.TakeTyped(0xDE00), u"");
  // Control characters are refused, and drop a waiting high half too.
  EXPECT_EQ(model.TakeTyped(0xD83D), u"");
  EXPECT_EQ(model.TakeTyped(u'\t'), u"");
  EXPECT_EQ(model.TakeTyped(0xDE00), u"");
  // Leaving drops it as well; a refusing filter sees every unit that is accepted.
  EXPECT_EQ(model.TakeTyped(0xD83D), u"");
  model.Leave();
  EXPECT_EQ(model.TakeTyped(0xDE00), u"");
  // The filter returns true for a unit to be refused.
  EXPECT_EQ(model.TakeTyped(u'q', [](char16_t c) { return c == u'q'; }), u"");
}

TEST(TextEditModel, PastedTextLosesWhatTypingCouldNotGive) {
  // Tabs and the delete character go in both modes. Line breaks are removed when the flag is
  // false; when it is true, each of the three forms becomes one \n.
  EXPECT_EQ(TextEditModel::CleanPasted(u"a\r\nb\rc\nd\te\x7F", false), u"abcde");
  EXPECT_EQ(TextEditModel::CleanPasted(u"a\r\nb\rc\nd\te\x7F", true), u"a\nb\nc\nde");
  EXPECT_EQ(TextEditModel::CleanPasted(u"\r\r\n", true), u"\n\n");
}

}  // namespace
}  // namespace tirsane
