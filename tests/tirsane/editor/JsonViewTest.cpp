/*
 * Checks JSON folding and the view built on it. JsonFolding turns text into regions and visible
 * lines, and Tokenize yields line starts and tokens; both are tested on plain strings. The view
 * tests then follow that data through fold state, colours, text prepared ahead and clicks in the
 * gutter. Lines count from 0 throughout, and a fold is named by the line its region starts on.
 */
#include <gtest/gtest.h>

#include "tirsane/controls/ControlHarness.h"
#include "tirsane/editor/JsonView.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/text/code/JsonFolding.h"

namespace tirsane {
namespace {

using testing::ControlHarness;
using Kind = JsonView::TokenKind;

const std::string kSmall = "{\n\"a\": [1,\n2]\n}";

TEST(JsonFoldingTest, RegionsAndVisibleLines) {
  EXPECT_EQ(JsonFolding::Regions(kSmall), (std::vector<FoldRegion>{{0, 3, '{'}, {1, 2, '['}}));
  EXPECT_EQ(FoldRegion({0, 3, '{'}).ToString(),
            "FoldRegion { StartLine = 0, EndLine = 3, Open = {, HiddenLines = 3, Close = } }");

  struct Case {
    const char* text;
    std::vector<FoldRegion> regions;
  };
  const Case cases[] = {
      {"[1, 2]", {}},
      {"\"{\n\"", {}},                                  // brackets in a string
      {"// {\n1", {}},                                  // in a line comment
      {"/* [\n ] */", {}},                              // in a block comment
      {"\"a\\\n{\" [\n]", {{0, 1, '['}}},               // an escaped line feed is not counted
      {"}\n[\n", {}},                                   // a closer on an empty stack, an opener never closed
      {"{\n[\n}\n]", {{0, 3, '{'}, {1, 2, '['}}},       // mismatched: pops whatever is on top
      {"\"k\": [{\n}]", {{0, 1, '{'}, {0, 1, '['}}},    // bracket then brace, closing together
      {"\"k\": [{\n}\n]", {{0, 2, '['}, {0, 1, '{'}}},  // the bracket closes later
  };
  for (const auto& c : cases) EXPECT_EQ(JsonFolding::Regions(c.text), c.regions) << c.text;

  const auto regions = JsonFolding::Regions(kSmall);
  EXPECT_EQ(JsonFolding::RegionStartingAt(regions, 1), (FoldRegion{1, 2, '['}));
  EXPECT_FALSE(JsonFolding::RegionStartingAt(regions, 2));
  EXPECT_EQ(JsonFolding::VisibleLines(4, regions, {0}), (std::vector<int>{0}));
  EXPECT_EQ(JsonFolding::VisibleLines(4, regions, {1}), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(JsonFolding::VisibleLines(4, regions, {2}), (std::vector<int>{0, 1, 2, 3}));
}

TEST(JsonViewTest, Tokens) {
  // "k" is a key because a colon follows, even after a space, while "s" before a comma is a
  // string. A bare word such as nul or x counts as a keyword, and the unclosed string stops at the
  // end of its line, 5 units from offset 30.
  const auto t = JsonView::Tokenize("{\"k\" : -1.5e3, \"s\", true, nul\n\"open\nx}");
  EXPECT_EQ(t.LineStarts, (std::vector<int>{0, 30, 36}));
  const std::vector<JsonView::Token> expected = {
      {0, 1, Kind::Punctuation},  {1, 3, Kind::Key},      {5, 1, Kind::Punctuation},  {7, 6, Kind::Number},
      {13, 1, Kind::Punctuation}, {15, 3, Kind::String},  {18, 1, Kind::Punctuation}, {20, 4, Kind::Keyword},
      {24, 1, Kind::Punctuation}, {26, 3, Kind::Keyword}, {30, 5, Kind::String},      {36, 1, Kind::Keyword},
      {37, 1, Kind::Punctuation}};
  EXPECT_EQ(t.Items, expected);
  // Offsets count UTF-16 units.
  EXPECT_EQ(JsonView::Tokenize("\"\xF0\x9F\x98\x80\" 1").Items[1], (JsonView::Token{5, 1, Kind::Number}));
}

TEST(JsonViewTest, FoldingState) {
  JsonView view;
  EXPECT_EQ(view.LineCount(), 1);
  view.SetText(kSmall);
  EXPECT_EQ(view.LineCount(), 4);
  view.ToggleFold(0);  // folding off: nothing
  EXPECT_TRUE(view.CollapsedLines().empty());

  view.SetShowFolding(true);
  view.ToggleFold(2);  // no region starts there
  view.ToggleFold(0);
  EXPECT_EQ(view.HiddenLines(), (std::set<int>{1, 2, 3}));
  view.ToggleFold(0);
  view.ToggleFold(1);
  EXPECT_EQ(view.HiddenLines(), (std::set<int>{2}));

  // Switching folding off shows every line but keeps the collapsed set, so switching it on again
  // restores the fold.
  view.SetShowFolding(false);
  EXPECT_TRUE(view.HiddenLines().empty());
  EXPECT_EQ(view.CollapsedLines(), (std::set<int>{1}));
  view.SetShowFolding(true);
  EXPECT_EQ(view.HiddenLines(), (std::set<int>{2}));

  view.SetText(kSmall);  // the same text keeps the folds
  EXPECT_EQ(view.CollapsedLines(), (std::set<int>{1}));
  view.SetText("[\n{\n}\n]");  // a region still starts on line 1
  EXPECT_EQ(view.CollapsedLines(), (std::set<int>{1}));
  view.SetText("[\n1,\n2\n]");  // none does any more
  EXPECT_TRUE(view.CollapsedLines().empty());
}

// A text prepared on another thread shows as the same text set directly: its lines, tokens and folds,
// and a fold the new text keeps stays folded.
TEST(JsonViewTest, APreparedTextShowsAsTheTextSetDirectly) {
  for (const std::string& text : {std::string(), kSmall, std::string("[\"é\", {\"b\": null}]\n")}) {
    JsonView set;
    set.SetText(text);
    JsonView prepared;
    JsonView::Prepared ready = JsonView::Prepare(text);
    // Has to be read before the move below hands the prepared data over.
    EXPECT_EQ(ready.Text, text);
    prepared.SetPrepared(std::move(ready));
    EXPECT_EQ(prepared.Text(), text);
    EXPECT_EQ(prepared.LineCount(), set.LineCount()) << text;
    EXPECT_EQ(prepared.Host()->LineStarts(), set.Host()->LineStarts()) << text;
    EXPECT_EQ(prepared.Host()->TokenList(), set.Host()->TokenList()) << text;
    EXPECT_EQ(prepared.FoldRegions().size(), set.FoldRegions().size()) << text;
  }
  JsonView view;
  view.SetShowFolding(true);
  view.SetText(kSmall);
  view.ToggleFold(1);
  view.SetPrepared(JsonView::Prepare(kSmall + "\n"));
  EXPECT_EQ(view.CollapsedLines(), (std::set<int>{1}));
}

TEST(JsonViewTest, ColoursAndBackground) {
  JsonView view;
  EXPECT_TRUE(JsonView::IsDark(0xFF1E1F22));
  EXPECT_FALSE(JsonView::IsDark(0xFFF2F2F4));
  EXPECT_EQ(view.Resolve(Kind::Key, true), gfx::Color(0xFFC58AF9));
  EXPECT_EQ(view.Resolve(Kind::Key, false), gfx::Color(0xFF8A2BA6));
  EXPECT_EQ(view.Resolve(Kind::Punctuation, true), gfx::Colors::Transparent);
  view.SetKeyColor(0xFF123456);
  EXPECT_EQ(view.Resolve(Kind::Key, false), gfx::Color(0xFF123456));

  ColorTokens colors;
  EXPECT_EQ(view.ResolveBackground(colors), colors.Surface);
  view.SetBackground(0xFF00FF00);
  EXPECT_EQ(view.ResolveBackground(colors), gfx::Color(0xFF00FF00));
  // Chromeless wins over a background set by hand, which in turn wins over the theme's surface.
  view.SetChromeless(true);
  EXPECT_EQ(view.ResolveBackground(colors).Alpha(), 0);
}

TEST(JsonViewTest, GutterClickFoldsAndDrawsSummary) {
  ControlHarness h(400, 300);
  auto view = h.Add<JsonView>(gfx::Rect::FromXYWH(0, 0, 400, 300));
  view->SetText(kSmall);
  h.Frame();
  const float rowHeight = 12.5f * 1.5f;
  // Counts drawn rows, not text lines, and reads the host's bounds at each call. Row 1 has its
  // centre at 8 + 1.5 * 18.75 = 36.125 below the host's top.
  auto rowCentre = [&](int row) {
    return gfx::Point{view->Host()->Bounds().Left + 5,
                      view->Host()->Bounds().Top + 8 + (row + 0.5f) * rowHeight};
  };
  h.Click(rowCentre(0));  // folding off: the gutter does nothing
  EXPECT_TRUE(view->CollapsedLines().empty());

  view->SetShowFolding(true);
  h.Frame();
  h.Click(rowCentre(1));
  EXPECT_EQ(view->CollapsedLines(), (std::set<int>{1}));
  h.Frame();
  EXPECT_FLOAT_EQ(view->ContentHeight(), 3 * rowHeight + 16);
  EXPECT_EQ(view->Host()->RowMap(), (std::vector<int>{0, 1, -1, 2}));
  h.Click(rowCentre(0));
  h.Frame();
  EXPECT_EQ(view->HiddenLines(), (std::set<int>{1, 2, 3}));
  EXPECT_FLOAT_EQ(view->ContentHeight(), 1 * rowHeight + 16);
  EXPECT_EQ(view->Host()->LineOf(0), 0);
  EXPECT_EQ(view->Host()->LineOf(2), 1);
  EXPECT_EQ(view->Host()->LineOf(100), 3);
}

}  // namespace
}  // namespace tirsane
