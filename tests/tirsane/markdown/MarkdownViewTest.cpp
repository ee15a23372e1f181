/*
 * Drives a MarkdownView through changing texts and checks the UI elements it builds, keeps or
 * replaces. The fixture's Show sets a text and lays it out at a fixed width; tests then read
 * elements through MarkdownViewTestApi and positions through BlockBoundsForTest. Much of the
 * checking is about identity: whether an element survives an edit, which is decided by comparing
 * pointers before and after. Other tests cover streaming against a whole parse, building on demand
 * in a scroll view, spacing, code and table surfaces, links and selection.
 */
#include "tirsane/markdown/MarkdownView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../controls/TextTestSupport.h"
#include "MarkdownDescribe.h"
#include "MarkdownViewTestApi.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/RichTextBlock.h"
#include "tirsane/controls/RichTextBlockTestApi.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/editor/CodeView.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/markdown/CodeSurface.h"
#include "tirsane/markdown/ListRow.h"
#include "tirsane/markdown/MarkdownParser.h"
#include "tirsane/markdown/QuoteBlock.h"
#include "tirsane/markdown/TableSurface.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

// Holds one view and the helpers to show a text and read back its elements and spacing. Many tests
// call Show repeatedly on the same view, since what they examine is the step from one text to the
// next.
class MarkdownViewTest : public ::testing::Test {
 protected:
  // The width is fixed at 640 and the current height is kept. Layout comes last because the tests
  // read bounds and text segments right after this call.
  void Show(const std::string& text) {
    view_->SetMarkdown(text);
    view_->SetBounds(gfx::Rect::FromXYWH(0, 0, 640, view_->Bounds().Height()));
    view_->Layout();
  }
  // Returns the view's own vector, which changes with the next text. A test that needs the earlier
  // elements has to copy it, and an entry can be null for a block that has not been built.
  const std::vector<std::shared_ptr<UiElement>>& Elements() const {
    return MarkdownViewTestApi(*view_).Elements();
  }
  template <typename T>
  T& Block(std::size_t i) const {
    // A bad index or an element of another type throws and fails the test, so a call also asserts
    // the block's kind. The element must already have been built.
    return dynamic_cast<T&>(*Elements().at(i));
  }
  // Top of each block minus the bottom of the one before.
  std::vector<float> Gaps() const {
    // Gives one entry fewer than there are blocks, and nothing for zero or one block.
    const auto bounds = view_->BlockBoundsForTest();
    std::vector<float> gaps;
    for (std::size_t i = 1; i < bounds.size(); ++i) gaps.push_back(bounds[i].Top - bounds[i - 1].Bottom);
    return gaps;
  }

  // Declared before the view, so the theme scope is in place when the view is constructed and is
  // still there when the view is destroyed.
  tirsane::testing::ThemeScope theme_;
  std::shared_ptr<MarkdownView> view_ = std::make_shared<MarkdownView>();
};

// A streamed text is parsed again only from the block its change reaches: at every step the view must
// hold the blocks a parse of the whole text gives, including where a later line changes an earlier
// block (a blank line followed by an indented one, a delimiter line making a table, a closing fence),
// whether the stream sets the text so far or appends what arrived, and where a carriage return arrives
// only later.
TEST_F(MarkdownViewTest, StreamedTextGivesTheBlocksOfAWholeParseAtEveryStep) {
  const std::vector<std::string> texts = {
      "# Plan\nIntro *text* here.\n\n- one\n\n  still one\n- two\n\n1. a\n2. b\n\nafter",
      "para\n\n```py\ncode\n\nmore\n```\ntail\n\n> quote\nlazy\n\n---\nend",
      "a | b\n|:-|-:|\n| 1 | 2 |\n| 3 |\n\nText\n===\n\n* x\n  * y\n\n    z",
      "line one\r\nline two\r\n\r\n- item\r\n",
      "plain first\n\n- item\n\nthen\r\n\r\nlater\r\n- b",
  };
  for (const std::string& text : texts) {
    // Chunks of 1 stop after every character, including between a carriage return and its newline;
    // 4 and 13 make larger steps that can cross several lines at once.
    for (std::size_t chunk : {1u, 4u, 13u}) {
      for (const bool appending : {false, true}) {
        auto view = std::make_shared<MarkdownView>();
        // Has no loop condition, because the last, shorter piece must be checked too: a text of 10
        // characters in chunks of 4 is compared at 4, 8 and 10, and only then does the loop break.
        for (std::size_t at = chunk;; at += chunk) {
          const std::string prefix = text.substr(0, std::min(at, text.size()));
          // Appends only the part of the prefix the view does not hold yet, measured by the length
          // of its current text.
          if (appending)
            view->AppendMarkdown(std::string_view(prefix).substr(view->Markdown().size()));
          else
            view->SetMarkdown(prefix);
          // Also protects the next append, which uses the length of this text as its offset.
          ASSERT_EQ(view->Markdown(), prefix);
          ASSERT_EQ(markdown::DescribeBlocks(MarkdownViewTestApi(*view).Blocks()),
                    markdown::DescribeBlocks(markdown::MarkdownParser::Parse(prefix).Blocks))
              << "chunk " << chunk << " at " << at << (appending ? " appended" : " set") << " of " << text;
          if (at >= text.size()) break;
        }
        // An edit before the end is parsed again from the block it falls in.
        std::string edited = text;
        // Puts a line break near the start, inside the first block. In the text that begins with a
        // table header it replaces the first pipe, so the blocks there change kind and not just
        // content.
        edited[2] = '\n';
        view->SetMarkdown(edited);
        EXPECT_EQ(markdown::DescribeBlocks(MarkdownViewTestApi(*view).Blocks()),
                  markdown::DescribeBlocks(markdown::MarkdownParser::Parse(edited).Blocks));
        // A text without carriage returns after one with them is parsed from where it changed again.
        view->SetMarkdown("a\n\nb");
        view->AppendMarkdown("\n\n- c");
        EXPECT_EQ(markdown::DescribeBlocks(MarkdownViewTestApi(*view).Blocks()),
                  markdown::DescribeBlocks(markdown::MarkdownParser::Parse("a\n\nb\n\n- c").Blocks));
      }
    }
  }
}

// Inside a scroll view only the blocks in view are built and laid out; a block laid out earlier and
// scrolled away is not found at the place it stood then.
TEST_F(MarkdownViewTest, InAScrollViewOnlyTheBlocksInViewAreLaidOut) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "Paragraph " + std::to_string(i) + " with a few words.\n\n";
  view_->SetMarkdown(text);
  auto scroll = std::make_shared<ScrollView>();
  scroll->SetContent(view_);
  UiElement::Place(*scroll, gfx::Rect::FromXYWH(0, 0, 640, 300));
  scroll->Layout();
  // A block counts as laid out once it has text segments. Ask only about built blocks, as the
  // element is dereferenced.
  auto flowed = [&](std::size_t i) {
    return !RichTextBlockTestApi(Block<RichTextBlock>(i)).Segments().empty();
  };
  EXPECT_TRUE(flowed(0));
  // The last block is far below the 300 high viewport, so it has no element yet, though it has its
  // slot in the vector.
  EXPECT_EQ(Elements()[299], nullptr);
  // Taken while block 0 is in view, to probe the same spot after scrolling.
  const gfx::Point first{20, Block<RichTextBlock>(0).Bounds().MidY()};

  // Content height minus viewport height scrolls to the very end.
  scroll->SetScrollOffset(view_->Bounds().Height() - 300);
  scroll->Layout();
  EXPECT_TRUE(flowed(299));
  const auto bounds = view_->BlockBoundsForTest();
  // Block bounds move with the scroll offset, so at the end the last block's bottom meets the
  // viewport's bottom at 300.
  EXPECT_NEAR(bounds.back().Bottom, 300, 1.0f);
  int built = 0;
  for (std::size_t i = 1; i < bounds.size(); ++i) {
    // Gaps are compared only between neighbours that are both built; the count below makes sure
    // the loop did not skip nearly everything.
    if (!Elements()[i - 1] || !Elements()[i]) continue;
    ++built;
    EXPECT_NEAR(bounds[i].Top - bounds[i - 1].Bottom, 10, 0.01f) << i;
  }
  EXPECT_GT(built, 5);
  UiElement* hit = view_->FindElementAt(first);
  ASSERT_NE(hit, nullptr);
  // Block 0 still has its element, but the hit test must find what stands at that spot now, not
  // what stood there before scrolling.
  EXPECT_NE(hit, Elements()[0].get());
  EXPECT_TRUE(Block<RichTextBlock>(0).Bounds().Bottom < 0);
}

// Text that only grows must update the existing element in place. The pointer comparison shows
// this, and adding a second block must leave the first element alone as well.
TEST_F(MarkdownViewTest, StreamingKeepsTheGrowingElement) {
  Show("Hello");
  const UiElement* first = Elements().at(0).get();
  Show("Hello wor");
  Show("Hello world");
  EXPECT_EQ(view_->BlockCountForTest(), 1);
  EXPECT_EQ(Elements()[0].get(), first);
  EXPECT_EQ(Block<RichTextBlock>(0).Text(), "Hello world");
  Show("Hello world\n\nSecond");
  EXPECT_EQ(view_->BlockCountForTest(), 2);
  EXPECT_EQ(Elements()[0].get(), first);

  view_->SetMarkdown("Hello world\n\nSecond");  // the same text does nothing
  EXPECT_EQ(Elements()[0].get(), first);
}

TEST_F(MarkdownViewTest, ReconcilesByPrefix) {
  Show("a\n\nb\n\nc");
  // Held, so that a rebuilt element cannot reuse an old one's address.
  const auto before = Elements();
  // Only the first block differs, yet all three elements are expected to be new: matching goes
  // from the front and stops at the first block that can neither be kept nor grown.
  Show("A\n\nb\n\nc");
  ASSERT_EQ(view_->BlockCountForTest(), 3);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(Elements()[i], before[i]) << i;

  // An empty level 1 heading grows into a titled one and keeps its element. Changing the level, or
  // below turning a paragraph into a list, replaces it.
  Show("#");
  const auto heading = Elements()[0];
  Show("# Title");
  EXPECT_EQ(Elements()[0], heading);
  EXPECT_EQ(Block<RichTextBlock>(0).Runs().at(0).Style, RichTextStyle::Bold);
  Show("## Title");
  EXPECT_NE(Elements()[0], heading);

  Show("item");
  const auto paragraph = Elements()[0];
  Show("- item");
  EXPECT_NE(Elements()[0], paragraph);
}

TEST_F(MarkdownViewTest, ATableGainingARowKeepsItsSurfaceAndCells) {
  Show("| a | b |\n|---|--:|\n| 1 | 2 |");
  // Keeps the first surface alive, so a later surface cannot turn up at the same address and make
  // the pointer comparisons meaningless.
  const auto held = Elements()[0];
  auto* surface = &Block<TableSurface>(0);
  // A copy of the child list, needed because the grid's own list grows with the next text. Header
  // and one row of two columns make 4 cells.
  const auto cells = surface->Grid().Children();
  ASSERT_EQ(cells.size(), 4u);
  Show("| a | b |\n|---|--:|\n| 1 | 2 |\n| 3 | **4** |");
  ASSERT_EQ(&Block<TableSurface>(0), surface);
  Grid& grid = surface->Grid();
  EXPECT_EQ(grid.Rows().size(), 3u);
  ASSERT_EQ(grid.Children().size(), 6u);
  for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(grid.Children()[i], cells[i]) << i;
  // Cells are stored row by row, so index 5 is the third row's second column, the one aligned to
  // the end by its delimiter.
  auto& added = dynamic_cast<RichTextBlock&>(*grid.Children()[5]);
  EXPECT_EQ(added.HorizontalAlignment(), Alignment::End);
  EXPECT_EQ(added.Runs().at(0).Style, RichTextStyle::Bold);

  // The cell contents are the same as before; the second column's lost alignment alone is enough
  // to require a new surface.
  Show("| a | b |\n|---|---|\n| 1 | 2 |\n| 3 | **4** |");  // alignments changed
  EXPECT_NE(&Block<TableSurface>(0), surface);
}

TEST_F(MarkdownViewTest, WrapSetsTheDefaultAndRaisesOnce) {
  Show("```js\na\n```\n\n```py\nb\n```");
  int raised = 0;
  view_->CodeWrapChanged.Subscribe([&](bool wrap) {
    ++raised;
    EXPECT_TRUE(wrap);
  });
  // The click wraps this block and sets the view's default, but the second block, already built,
  // keeps its own setting.
  Block<CodeSurface>(0).WrapButton().OnClick();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(view_->CodeWrapDefault());
  EXPECT_TRUE(Block<CodeSurface>(0).CodeView().Wrap());
  EXPECT_FALSE(Block<CodeSurface>(1).CodeView().Wrap());
  // Changing the second block's code from b to bc is what makes it take up the new default; the
  // first block's text is unchanged.
  Show("```js\na\n```\n\n```py\nbc\n```");
  EXPECT_TRUE(Block<CodeSurface>(1).CodeView().Wrap());
  EXPECT_EQ(Block<CodeSurface>(0).Label(), "JavaScript");
}

TEST_F(MarkdownViewTest, CopiedLastsOnePointTwoSecondsAndOnlyWhenCopied) {
  Show("```\nlet x\n```");
  CodeSurface& code = Block<CodeSurface>(0);
  code.CopyButton().OnClick();
  EXPECT_EQ(code.CopyButton().Text(), "Copy");  // no scene: nothing reached a clipboard

  UiScene scene;
  auto clipboard = std::make_shared<tirsane::testing::MemoryClipboard>();
  scene.SetClipboard(clipboard);
  UiElementTestApi(code).SetScene(&scene);
  code.CopyButton().OnClick();
  EXPECT_EQ(clipboard->Content, "let x");
  EXPECT_EQ(code.CopyButton().Text(), "Copied");
  // The second click comes 1.0 s after the first and restarts the 1.2 s. At 2.0 s in total only
  // 1.0 s has passed since that click, so the label still reads Copied; 0.25 s more makes 1.25 s
  // and ends it.
  code.Update(1.0f);
  code.CopyButton().OnClick();
  code.Update(1.0f);
  EXPECT_EQ(code.CopyButton().Text(), "Copied");
  code.Update(0.25f);
  EXPECT_EQ(code.CopyButton().Text(), "Copy");
}

TEST_F(MarkdownViewTest, DensityChangesUnderTheThresholdDoNothing) {
  Show("a\n\nb");
  const auto first = Elements()[0];
  // A difference of 0.005 is ignored completely: no element is rebuilt and the stored spacing
  // stays 10 instead of taking the new value.
  view_->SetParagraphSpacing(10.005f);
  EXPECT_EQ(Elements()[0], first);
  EXPECT_EQ(view_->ParagraphSpacing(), 10);
  view_->SetParagraphSpacing(11);
  EXPECT_NE(Elements()[0], first);
  // Setting the spacing rebuilds the elements, and their positions are read only after a new
  // layout.
  view_->Layout();
  EXPECT_FLOAT_EQ(Gaps().at(0), 11);
}

TEST_F(MarkdownViewTest, GapsFollowTheBlockKinds) {
  Show(
      "# H\npara\n# H\n```\nx\n```\npara\n\npara\n```\ny\n```\n# H\n```\nz\n```\n> a\n>\n> b\n\n- one\n- "
      "two");
  // A gap is 20 before a heading, 7 after one, 12 next to a code block and 10 otherwise. Headings
  // win over code: code then heading gives 20, heading then code gives 7.
  const std::vector<float> expected = {7, 20, 7, 12, 10, 12, 20, 7, 12, 10};
  const std::vector<float> gaps = Gaps();
  ASSERT_EQ(gaps.size(), expected.size());
  for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.01f) << i;

  // Blocks 9 and 10 are the quote and the list. Nested spacing is tighter: 8 between the
  // paragraphs of a quote, 4 between list rows.
  auto& quote = Block<QuoteBlock>(9);
  ASSERT_EQ(quote.Content().Children().size(), 2u);
  EXPECT_NEAR(quote.Content().Children()[1]->Bounds().Top - quote.Content().Children()[0]->Bounds().Bottom, 8,
              0.01f);
  auto& list = Block<StackPanel>(10);
  ASSERT_EQ(list.Children().size(), 2u);
  EXPECT_NEAR(list.Children()[1]->Bounds().Top - list.Children()[0]->Bounds().Bottom, 4, 0.01f);
}

TEST_F(MarkdownViewTest, ListMarkers) {
  Show("3. a\n4. b\n\n- c");
  auto marker = [&](std::size_t block, std::size_t row) {
    return dynamic_cast<ListRow&>(*Block<StackPanel>(block).Children().at(row)).Marker().Text();
  };
  // Ordered markers count on from the first item's number.
  EXPECT_EQ(marker(0, 0), "3.");
  EXPECT_EQ(marker(0, 1), "4.");
  EXPECT_EQ(marker(1, 0), "•");
}

TEST_F(MarkdownViewTest, AWideTablePansAndStopsAtBothEnds) {
  Show("| a | b |\n|-|-|\n| 1 | 2 |");
  auto& narrow = Block<TableSurface>(0);
  // Nothing overflows here, so the table does not take the scroll and returns false.
  EXPECT_FALSE(narrow.OnScroll(0, -1, KeyModifiers::None));

  // Words of 120 characters without a space make the columns wider than the view's 640.
  std::string wide = "| " + std::string(120, 'x') + " | " + std::string(120, 'y') + " |\n|-|-|\n| 1 | 2 |";
  Show(wide);
  auto& table = Block<TableSurface>(0);
  const float overflow = table.Overflow();
  // More than 100 leaves room for the two steps of 40 below without reaching the end.
  ASSERT_GT(overflow, 100);
  EXPECT_FALSE(table.OnScroll(0, 1, KeyModifiers::None));  // already at the start
  EXPECT_TRUE(table.OnScroll(0, -1, KeyModifiers::None));
  EXPECT_FLOAT_EQ(table.PanOffset(), 40);
  EXPECT_TRUE(table.OnScroll(-1, 0, KeyModifiers::Shift));
  EXPECT_FLOAT_EQ(table.PanOffset(), 80);
  // The same horizontal delta that panned with Shift held is refused without it.
  EXPECT_FALSE(table.OnScroll(-1, 0, KeyModifiers::None));
  // At 40 per unit this asks for far more than the table has, so the offset stops at the overflow.
  EXPECT_TRUE(table.OnScroll(0, -1000, KeyModifiers::None));
  EXPECT_FLOAT_EQ(table.PanOffset(), overflow);
  EXPECT_FALSE(table.OnScroll(0, -1, KeyModifiers::None));
  // Panning moves the grid itself to the left by the offset, while the table's own bounds stay in
  // place.
  const float gridLeft = table.Grid().Bounds().Left;
  EXPECT_FLOAT_EQ(gridLeft, table.Bounds().Left - overflow);
}

// Visits the element before its children, depth first, so blocks are reached in document order.
// The link test relies on that order for its expected list.
void ForEachRich(UiElement& element, const std::function<void(RichTextBlock&)>& visit) {
  if (auto* rich = dynamic_cast<RichTextBlock*>(&element)) visit(*rich);
  for (const auto& child : element.Children()) ForEachRich(*child, visit);
}

TEST_F(MarkdownViewTest, ALinkInAnyBlockRaisesLinkActivated) {
  Show("[p](u1)\n\n# [h](u2)\n\n- [l](u3)\n\n> [q](u4)\n\n| [t](u5) |\n|-|");
  std::vector<std::string> activated;
  view_->LinkActivated.Subscribe([&](const std::string& url) { activated.push_back(url); });
  ForEachRich(*view_, [](RichTextBlock& rich) {
    // Segments exist only after layout, which Show has done. The pointer goes down 1 inside the
    // first segment, so the click that follows lands on the link and not on empty space.
    const auto& segment = RichTextBlockTestApi(rich).Segments().at(0);
    rich.OnPointerDown({{rich.Bounds().Left + segment.X + 1, rich.Bounds().Top + 2}});
    rich.OnClick();
  });
  EXPECT_EQ(activated, (std::vector<std::string>{"u1", "u2", "u3", "u4", "u5"}));
}

TEST_F(MarkdownViewTest, SelectionReachesTopLevelBlocksOnly) {
  Show("alpha\n\n- beta");
  view_->SetSelectable(true);
  auto& paragraph = Block<RichTextBlock>(0);
  EXPECT_TRUE(paragraph.Selectable());
  // Starts as true so that the test fails if the list holds no rich text block to visit.
  bool nestedSelectable = true;
  ForEachRich(*Elements()[1], [&](RichTextBlock& rich) { nestedSelectable = rich.Selectable(); });
  EXPECT_FALSE(nestedSelectable);
  paragraph.OnPointerDown({{paragraph.Bounds().Left, paragraph.Bounds().Top + 2}});
  // The test calls the pointer handlers directly, so it also sets the pressed state by hand before
  // the move that drags the selection to the right edge.
  UiElementTestApi(paragraph).SetIsPressed(true);
  paragraph.OnPointerMove({{paragraph.Bounds().Right, paragraph.Bounds().Top + 2}});
  EXPECT_EQ(view_->SelectedText(), "alpha");
}

}  // namespace
}  // namespace tirsane
