/*
 * Checks the notebook view: cell heights and stacking, the queue strip, clicks, scrolling and the
 * in-place editor. The fixture gives a 500 by 400 notebook one Markdown and three code cells and
 * draws a frame, so CellRects holds valid positions before a test aims at them. Tests then act
 * through the harness, the scene or the queue, and read the result from the rectangles, the events
 * or the cells. Expected heights follow from 19.4 px a line plus 20 px for each cell.
 */
#include "tirsane/data/Notebook.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tirsane/controls/ControlHarness.h"
#include "tirsane/controls/TextBox.h"

namespace tirsane {
namespace {

using CellPtr = std::shared_ptr<NotebookCell>;

CellPtr Cell(std::string source, NotebookCellKind kind = NotebookCellKind::Code) {
  auto cell = std::make_shared<NotebookCell>();
  cell->SetSource(std::move(source));
  cell->SetKind(kind);
  return cell;
}

TEST(NotebookTest, CellHeight) {
  struct Case {
    const char* name;
    CellPtr cell;
    int outputs;
    float height;
  };
  // Three lines give 3 × 19.4 + 20 = 78.2, and an empty source still takes one line. Two outputs
  // add 44.8 to a code cell and nothing to a Markdown one.
  const Case cases[] = {
      {"three lines", Cell("a\nb\nc"), 0, 78.2f},
      {"three lines, two outputs", Cell("a\nb\nc"), 2, 123.0f},
      {"empty source", Cell(""), 0, 39.4f},
      {"markdown hides outputs", Cell("# Title", NotebookCellKind::Markdown), 2, 39.4f},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < c.outputs; ++i) c.cell->Outputs().push_back({"out", false});
    EXPECT_NEAR(Notebook::CellHeight(*c.cell), c.height, 0.001f) << c.name;
  }
}

struct Fixture {
  // The cells below are built by their member initialisers before this body runs, while the
  // notebook is null until Add returns it.
  Fixture() {
    notebook = h.Add<Notebook>(gfx::Rect::FromXYWH(0, 0, 500, 400));
    notebook->Cells() = {markdown, first, second, third};
    h.Frame();
  }
  testing::ControlHarness h{600, 500};
  std::shared_ptr<Notebook> notebook;
  CellPtr markdown = Cell("# Load", NotebookCellKind::Markdown);
  CellPtr first = Cell("df = read()\ndf.head()");
  CellPtr second = Cell("df.describe()");
  CellPtr third = Cell("plot(df)");
};

TEST(NotebookTest, QueueStripFollowsTheQueue) {
  Fixture f;
  auto& queue = *f.notebook->Queue();
  struct Step {
    const char* name;
    std::function<void()> act;
    bool shown;
    const char* text;
  };
  // The steps build on each other. A stop drops the running cell, so three cells become one
  // running and two queued, then two held, then one running and one queued, then one held. The
  // last resume starts that one and leaves the cancel nothing to drop.
  const Step steps[] = {
      {"enqueue three",
       [&] {
         queue.Enqueue({f.first, f.second, f.third});
       },
       true, "Running \u2014 2 queued"},
      {"stop", [&] { queue.Stop(); }, true, "Held \u2014 2 cells still queued"},
      {"resume", [&] { queue.Resume(); }, true, "Running \u2014 1 queued"},
      {"stop again", [&] { queue.Stop(); }, true, "Held \u2014 1 cell still queued"},
      {"resume and cancel",
       [&] {
         queue.Resume();
         queue.Cancel();
       },
       true, "Running \u2014 0 queued"},
      {"reset", [&] { queue.Reset(); }, false, nullptr},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.act();
    // The notebook lays itself out on every change: no frame is needed.
    EXPECT_EQ(f.notebook->ShowsQueueStrip(), s.shown);
    if (s.text) {
      EXPECT_EQ(f.notebook->QueueStripText(), s.text);
    }
    // While shown, the strip takes 30 px at the top and pushes the first cell down by that much.
    const float strip = s.shown ? 30 : 0;
    EXPECT_NEAR(f.notebook->CellRects()[0].Rect.Top, strip, 0.001f);
  }
  EXPECT_EQ(f.second->State(), NotebookCellState::Idle);
  EXPECT_EQ(f.third->State(), NotebookCellState::Idle);
}

TEST(NotebookTest, CellsStackWithoutGaps) {
  Fixture f;
  const auto& rects = f.notebook->CellRects();
  ASSERT_EQ(rects.size(), 4u);
  EXPECT_EQ(rects[1].Cell, f.first);
  // The Markdown cell above is one line high, 39.4, and this cell has two lines: 2 × 19.4 + 20 =
  // 58.8.
  EXPECT_EQ(rects[1].Rect, gfx::Rect::FromLTRB(0, 39.4f, 500, 39.4f + 58.8f));
  EXPECT_NEAR(f.notebook->ContentHeight(), 39.4f + 58.8f + 39.4f + 39.4f, 0.001f);
}

TEST(NotebookTest, ClicksSelectOrAskToRun) {
  Fixture f;
  std::vector<CellPtr> selections;
  std::vector<CellPtr> runs;
  auto s1 = f.notebook->SelectionChanged.SubscribeScoped([&](const CellPtr& c) { selections.push_back(c); });
  auto s2 = f.notebook->RunCellRequested.SubscribeScoped([&](const CellPtr& c) { runs.push_back(c); });
  auto centreOf = [&](int i) {
    return testing::Centre(f.notebook->CellRects()[static_cast<std::size_t>(i)].Rect);
  };
  // x = 20 lies left of the cell's text, which starts at 46.
  auto gutterOf = [&](int i) {
    return gfx::Point{20, f.notebook->CellRects()[static_cast<std::size_t>(i)].Rect.Top + 5};
  };

  f.h.Click(centreOf(2));
  EXPECT_EQ(f.notebook->Selected(), f.second);
  // A second click on the selected cell raises no event, which is why it appears once in the list
  // at the end.
  f.h.Click(centreOf(2));
  f.h.Click(gutterOf(0));  // a Markdown gutter does nothing
  f.h.Click(gutterOf(1));  // a code gutter asks to run, selection kept
  EXPECT_EQ(runs, std::vector<CellPtr>{f.first});
  EXPECT_EQ(f.notebook->Selected(), f.second);
  // The cells end at 177 and the notebook at 400, so this hits the notebook but no cell and clears
  // the selection.
  f.h.Click({250, 390});  // below the last cell
  EXPECT_EQ(f.notebook->Selected(), nullptr);
  EXPECT_EQ(selections, (std::vector<CellPtr>{f.second, nullptr}));
}

TEST(NotebookTest, ScrollStopsAtEitherEnd) {
  Fixture f;
  // 177 px of content fit into 400, so there is nothing to scroll and the call reports itself
  // unhandled.
  EXPECT_FALSE(f.notebook->OnScroll(-50, 0));
  for (int i = 0; i < 20; ++i) f.notebook->Cells().push_back(Cell("x = " + std::to_string(i)));
  f.h.Frame();
  // Twenty more one-line cells add 788 px: 965 - 400 leaves 565 to scroll.
  const float max = f.notebook->ContentHeight() - 400;
  struct Step {
    float delta;
    float top;
  };
  // Each step continues from the last. Scrolling up at the top stays at 0, the huge step stops at
  // -565, and 30 back gives -535, so the excess is not stored up.
  for (const Step& s : {Step{50, 0}, Step{-100, -100}, Step{-100000, -max}, Step{30, -max + 30}}) {
    EXPECT_TRUE(f.h.scene.PointerScroll({250, 200}, s.delta, 0, KeyModifiers::None));
    EXPECT_NEAR(f.notebook->CellRects()[0].Rect.Top, s.top, 0.01f) << s.delta;
  }
}

TEST(NotebookTest, InPlaceEditorCommitsToTheCell) {
  Fixture f;
  std::vector<std::pair<CellPtr, std::string>> commits;
  f.notebook->SetEditCommitted(
      [&](const CellPtr& cell, const std::string& text) { commits.emplace_back(cell, text); });
  f.notebook->SetEditing(f.second);
  // The editor gets its place during layout, so its bounds are read after a frame.
  f.h.Frame();
  auto editor = std::dynamic_pointer_cast<TextBox>(f.notebook->Children().front());
  ASSERT_TRUE(editor);
  const gfx::Rect cell = f.notebook->CellRects()[2].Rect;
  // The editor covers the text of the cell: 46 px from the left, 12 from the right, 10 below the
  // top and one line high.
  EXPECT_EQ(editor->Bounds(), gfx::Rect::FromXYWH(46, cell.Top + 10, 500 - 58, 19.4f));
  f.h.Click(testing::Centre(editor->Bounds()));
  ASSERT_EQ(f.h.scene.Focused(), editor.get());
  // The click left the caret somewhere in the text; End makes sure the character is added after
  // it.
  f.h.Key(Key::End);
  f.h.scene.Focused()->OnTextInput(u'!');
  f.h.Key(Key::Enter);
  ASSERT_EQ(commits.size(), 1u);
  EXPECT_EQ(commits[0].first, f.second);
  EXPECT_EQ(commits[0].second, "df.describe()!");
  EXPECT_EQ(f.notebook->Editing(), nullptr);
  // Once editing ends the box is hidden by giving it empty bounds.
  EXPECT_TRUE(editor->Bounds().Width() == 0 && editor->Bounds().Height() == 0);
}

TEST(NotebookTest, TheQueueMayOutliveTheNotebook) {
  auto queue = std::make_shared<NotebookQueue>();
  {
    Notebook notebook(queue);
    EXPECT_EQ(notebook.Queue(), queue);
  }
  // Enqueue raises Changed, which the notebook listened to while it lived. Its destructor must
  // have ended that subscription, or this would call into a destroyed object.
  queue->Enqueue({Cell("x")});
  EXPECT_TRUE(queue->HasQueue());
}

}  // namespace
}  // namespace tirsane
