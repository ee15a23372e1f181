/*
 * Tests the builder page by itself in a scene, without an app or an install: editing by key, menu
 * and canvas, the inspector's facts, the notebook tab, zoom and the layout at different widths.
 * Show loads a graph, and each edit then goes through the page's editor and out of GraphEdited as
 * a complete graph, which the fixture collects. Comparing the collected graphs with the editor and
 * the canvas shows whether the three agree. Several actions depend on the selected activity, so
 * tests select one on the flow first. Layout checks use exact pixels, so a changed margin or width
 * in the page changes the numbers here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modules/datafactory/GraphFixtures.h"
#include "modules/datafactory/contracts/GraphEditor.h"
#include "modules/datafactory/screens/ActivityNotebookBody.h"
#include "modules/datafactory/screens/BuilderPage.h"
#include "modules/datafactory/screens/PipelineFlow.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/FactsGrid.h"
#include "tirsane/data/Notebook.h"
#include "tirsane/data/NotebookCell.h"
#include "tirsane/data/NotebookQueue.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/UiScene.h"

namespace datafactory_screens_test {
namespace {

using namespace modules::datafactory;
using modules::datafactory::testing::MakeGraph;
using modules::datafactory::testing::NodeIds;
using tirsane::Key;
using tirsane::KeyModifiers;
using tirsane::gfx::Rect;

// a → b → c, with the given ids as drafts.
PipelineGraph Chain(std::vector<std::string> drafts = {}) {
  // The nodes are copied out, changed and wrapped again, because the graph holds them as a wire
  // list. With {"c"} the result is a and b as MakeGraph left them, and c owned as a draft.
  PipelineGraph graph = MakeGraph({"a", "b", "c"}, {{"a", "b"}, {"b", "c"}});
  std::vector<ActivityNode> nodes = graph.NodeList();
  for (ActivityNode& node : nodes)
    if (std::find(drafts.begin(), drafts.end(), node.Id) != drafts.end()) node.Owner = ActivityOwner::Draft;
  graph.Nodes = base::wire::MakeList(std::move(nodes));
  graph.TriggerLabel = "nightly";
  return graph;
}

// A text block sizes its own height to its lines: its slot is read from the other three edges.
std::vector<float> BuilderSlot(const Rect& r) {
  return {r.Left, r.Top, r.Right};
}

std::vector<std::string> FactTexts(const tirsane::FactsGrid& grid) {
  // Keeps the order of the facts, so a comparison also checks the order in which they are shown.
  std::vector<std::string> texts;
  for (const auto& [label, value] : grid.Facts()) texts.push_back(label + "=" + value);
  return texts;
}

// The subscription is the last member and so is destroyed first. Its handler writes to graphs_ and
// can't run once that vector is gone.
class BuilderPageTest : public ::testing::Test {
 protected:
  BuilderPageTest() {
    scene_.SetRoot(page_);
    // At 1500 the page is wide enough for both the palette and the full inspector, so tests that
    // don't care about layout see all of it.
    Place(1500);
    edited_ = page_->GraphEdited().SubscribeScoped(
        [this](const PipelineGraph& graph) { graphs_.push_back(graph); });
  }
  // The height stays at 820, which the expected rectangles below rely on. Layout is called at
  // once, so bounds can be read without rendering.
  void Place(float width) {
    tirsane::UiElement::Place(*page_, Rect::FromXYWH(0, 0, width, 820));
    page_->Layout();
  }
  // Control is held unless a test says otherwise, so Press(Key::Z) is undo, and Press(Key::F2)
  // sends F2 with Control as well.
  bool Press(tirsane::Key key, KeyModifiers modifiers = KeyModifiers::Control) {
    return page_->HandleKey({key, modifiers});
  }
  // The surface takes the page's present width, so a picture matches the last Place. Without a
  // name the page is drawn and nothing is written.
  void Render(const char* png = nullptr) {
    auto surface = tirsane::gfx::Surface::Create(static_cast<int>(page_->Bounds().Width()), 820);
    scene_.Render(surface->Canvas(), 0);
    if (png) surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + png);
  }

  tirsane::UiScene scene_;
  std::shared_ptr<BuilderPage> page_ = std::make_shared<BuilderPage>();
  std::vector<PipelineGraph> graphs_;
  base::EventSubscription edited_;
};

TEST_F(BuilderPageTest, WithoutAGraphNothingIsHandled) {
  EXPECT_FALSE(Press(Key::Z));
  EXPECT_EQ(page_->Editor(), nullptr);
  EXPECT_TRUE(page_->PaletteRows().empty());
}

TEST_F(BuilderPageTest, ShowBindsThePaletteFactsAndValidation) {
  struct Case {
    std::vector<std::string> drafts;
    const char* validation;
  };
  // Two drafts, one and none cover the plural, the singular and the sentence for a graph with
  // nothing to report. All three are shown on the same page, so each Show must replace the text of
  // the one before.
  for (const Case& c : std::vector<Case>{{{"b", "c"}, "2 draft activities awaiting review."},
                                         {{"c"}, "1 draft activity awaiting review."},
                                         {{}, "No problems found."}}) {
    page_->Show(Chain(c.drafts), std::nullopt);
    EXPECT_EQ(page_->Validation()->Text(), c.validation);
  }
  page_->Show(Chain({"c"}), std::nullopt);
  std::vector<std::string> rows;
  for (const auto& row : page_->PaletteRows()) rows.push_back(row->Text());
  // A row is the title, three spaces, and then the class name, or the word "draft" when the
  // activity is one.
  EXPECT_EQ(rows, (std::vector<std::string>{"a title   a.cs", "b title   b.cs", "c title   draft"}));
  EXPECT_FALSE(page_->Undo()->IsEnabled());
  EXPECT_FALSE(page_->Redo()->IsEnabled());
  // Before an activity is selected the grids keep their labels and show a dash as the value.
  EXPECT_EQ(FactTexts(*page_->InputOutputFacts()),
            (std::vector<std::string>{"Input=\u2014", "Output=\u2014"}));
  EXPECT_EQ(FactTexts(*page_->SettingsFacts()), std::vector<std::string>{"Name=\u2014"});
  EXPECT_EQ(page_->NotebookBody()->Header()->Text(), "Select an activity to see its notebook.");

  page_->Flow()->Select("a");
  EXPECT_EQ(FactTexts(*page_->InputOutputFacts()),
            (std::vector<std::string>{"Class=a.cs", "Kind=Copy", "Owner=agent", "Input=\u2014",
                                      "Output=\u2014", "Lines=10"}));
  EXPECT_TRUE(page_->ParameterFacts()->Facts().empty());
}

TEST_F(BuilderPageTest, ReferralFactsComeFromTheShownPipelinesDetailOnly) {
  PipelineDetail detail{.Id = "p",
                        .Container = "ledger-jobs",
                        .Timeout = base::TimeSpan::FromTicks(125 * base::TimeSpan::TicksPerSecond)};
  page_->Show(Chain(), detail);
  page_->Flow()->Select("a");
  // The timeout is 125 seconds, which is 2 minutes and 5 seconds. The seconds are padded to two
  // digits, hence "2m 05s".
  EXPECT_EQ(FactTexts(*page_->SettingsFacts()),
            (std::vector<std::string>{"Name=a title", "Type=Copy", "Referral target=ledger-jobs",
                                      "Referral timeout=2m 05s"}));
  // Same container and timeout under another id: the page must drop the detail, so that one
  // pipeline's settings never appear beside another's graph.
  detail.Id = "another";
  page_->Show(Chain(), detail);
  EXPECT_EQ(page_->Detail(), std::nullopt);
  page_->Flow()->Select("a");
  EXPECT_EQ(FactTexts(*page_->SettingsFacts()),
            (std::vector<std::string>{"Name=a title", "Type=Copy", "Referral target=\u2014",
                                      "Referral timeout=\u2014"}));
  // Under a minute the minutes still appear, as zero.
  EXPECT_EQ(BuilderPage::Duration(base::TimeSpan::FromTicks(45 * base::TimeSpan::TicksPerSecond)), "0m 45s");
}

TEST_F(BuilderPageTest, KeysEditThroughTheEditorAndEachEditLeavesWhole) {
  page_->Show(Chain(), std::nullopt);
  // Nothing to undo: still handled, and Undo stays disabled.
  EXPECT_TRUE(Press(Key::Z));
  EXPECT_FALSE(page_->Undo()->IsEnabled());
  // These four keys need a selected activity or an open rename box, and there is neither.
  // Returning false leaves them for another handler.
  EXPECT_FALSE(Press(Key::D));
  EXPECT_FALSE(Press(Key::Delete));
  EXPECT_FALSE(Press(Key::F2));
  EXPECT_FALSE(Press(Key::Escape));

  page_->Flow()->Select("b");
  // The first edit: the copy b-2 goes to the end of the node list, and the selection stays on b
  // and doesn't move to the copy.
  EXPECT_TRUE(Press(Key::D));
  EXPECT_EQ(page_->Flow()->SelectedId(), "b");
  EXPECT_TRUE(page_->Undo()->IsEnabled());
  EXPECT_TRUE(Press(Key::F2));
  EXPECT_EQ(page_->Flow()->RenamingId(), "b");
  // The rename box is open: Delete leaves the activity, Escape closes the box without renaming.
  EXPECT_FALSE(Press(Key::Delete));
  EXPECT_TRUE(Press(Key::Escape));
  EXPECT_EQ(page_->Flow()->RenamingId(), std::nullopt);
  // With the rename box closed, Backspace deletes b just as Delete would. The selection is
  // cleared, because its activity no longer exists.
  EXPECT_TRUE(Press(Key::Backspace));
  EXPECT_EQ(page_->Flow()->SelectedId(), std::nullopt);
  // Undo brings b back, and the next line redoes the delete. Each of the two sends a graph of its
  // own.
  EXPECT_TRUE(Press(Key::Z));
  EXPECT_TRUE(Press(Key::Z, KeyModifiers::Control | KeyModifiers::Shift));

  // Four graphs for duplicate, delete, undo and redo. The first Ctrl+Z had nothing to undo, and
  // opening and cancelling a rename changes nothing, so none of these sent one.
  ASSERT_EQ(graphs_.size(), 4u);
  EXPECT_EQ(NodeIds(graphs_[0]), (std::vector<std::string>{"a", "b", "c", "b-2"}));
  EXPECT_EQ(NodeIds(graphs_[1]), (std::vector<std::string>{"a", "c", "b-2"}));
  EXPECT_EQ(NodeIds(graphs_[2]), (std::vector<std::string>{"a", "b", "c", "b-2"}));
  // Redo restores the same graph that the delete produced, not merely one with the same ids.
  EXPECT_EQ(graphs_[3], graphs_[1]);
  EXPECT_EQ(graphs_.back(), page_->Editor()->Graph());
  EXPECT_EQ(*page_->Flow()->Graph(), page_->Editor()->Graph());
}

TEST_F(BuilderPageTest, CanvasRequestsAndTheNodeMenuEditTheGraph) {
  page_->Show(Chain(), std::nullopt);
  // Events are raised directly on the canvas, as if the user had worked there. The page has to
  // turn them into edits.
  page_->Flow()->InsertRequested().Invoke("b");
  page_->Flow()->RenameCommitted().Invoke("a", "Extract");
  ASSERT_EQ(graphs_.size(), 2u);
  EXPECT_EQ(graphs_[0].Node("draft-1")->Title, "New activity");
  EXPECT_EQ(graphs_[1].Node("a")->Title, "Extract");

  // Items are used by position below: 2 is Delete, 3 is the separator and 4 adds an activity at
  // the end.
  const auto& menu = page_->Flow()->ContextMenu();
  std::vector<std::string> items;
  for (const auto& item : menu)
    items.push_back(item->IsSeparator ? "-" : item->Text + "|" + item->ShortcutText.value_or(""));
  EXPECT_EQ(items, (std::vector<std::string>{"Rename|F2", "Duplicate|Ctrl+D", "Delete|Delete", "-",
                                             "Add activity at the end|"}));
  // Without a selection the first three do nothing.
  menu[2]->Clicked.Invoke();
  EXPECT_EQ(graphs_.size(), 2u);
  menu[4]->Clicked.Invoke();
  ASSERT_EQ(graphs_.size(), 3u);
  // Three activities from the chain, draft-1 from the insert and the one just added make five.
  EXPECT_EQ(graphs_[2].NodeList().size(), 5u);
  page_->Flow()->Select("c");
  menu[2]->Clicked.Invoke();
  // Node returns null for an id that isn't in the graph, which is how the delete is confirmed.
  EXPECT_EQ(graphs_.back().Node("c"), nullptr);
  EXPECT_EQ(page_->Flow()->SelectedId(), std::nullopt);

  std::vector<std::optional<std::string>> asked;
  int triggers = 0;
  auto ask = page_->AskChatRequested().SubscribeScoped(
      [&](const std::optional<std::string>& id) { asked.push_back(id); });
  auto trigger = page_->TriggerRequested().SubscribeScoped([&] { ++triggers; });
  // Deleting c cleared the selection, so this first request carries no activity id. The second,
  // made after selecting a, carries "a".
  page_->AskChat()->Clicked.Invoke();
  page_->Flow()->Select("a");
  page_->AskChat()->Clicked.Invoke();
  page_->Flow()->TriggerRequested().Invoke();
  EXPECT_EQ(asked, (std::vector<std::optional<std::string>>{std::nullopt, "a"}));
  EXPECT_EQ(triggers, 1);
}

TEST_F(BuilderPageTest, ZoomButtonsAndFitUpdateTheLabel) {
  page_->Show(Chain(), std::nullopt);
  EXPECT_EQ(page_->ZoomLabel()->Text(), "100%");
  page_->ZoomIn()->Clicked.Invoke();
  page_->ZoomIn()->Clicked.Invoke();
  // The zoom moves in steps of 25, so two clicks lead from 100 to 150.
  EXPECT_EQ(page_->ZoomLabel()->Text(), "150%");
  page_->ZoomOut()->Clicked.Invoke();
  EXPECT_EQ(page_->ZoomLabel()->Text(), "125%");
  page_->Fit()->Clicked.Invoke();
  // Fit on this short chain gives 100. The label and the flow's own value are both read, since the
  // label is a separate text that could fall behind.
  EXPECT_EQ(page_->ZoomLabel()->Text(), "100%");
  EXPECT_EQ(page_->Flow()->Zoom(), 100);
}

TEST_F(BuilderPageTest, TheNotebookTabShowsAnActivitysCellsAndKeepsThem) {
  page_->Show(Chain({"c"}), std::nullopt);
  auto& body = *page_->NotebookBody();
  auto& notebook = *body.Notes();
  page_->Flow()->Select("c");
  EXPECT_EQ(body.Header()->Text(),
            "This activity is a draft. It has never run, so there is nothing to show.");
  // A draft has no cells, and the header explains why. An activity that has cells leaves the
  // header empty, as the next step checks.
  EXPECT_TRUE(notebook.Cells().empty());

  page_->Flow()->Select("a");
  EXPECT_EQ(body.Header()->Text(), "");
  ASSERT_EQ(notebook.Cells().size(), 2u);
  EXPECT_EQ(notebook.Cells()[0]->Source(), "## a title");
  EXPECT_EQ(notebook.Cells()[1]->Source(), "// a.cs \u2014 10 lines");
  // The shared pointer is kept so that later checks can tell this very cell from a new one with
  // the same text.
  const auto code = notebook.Cells()[1];
  // An empty output is enough to give Clear outputs something to remove.
  code->Outputs().push_back({});
  body.RunAll()->Clicked.Invoke();
  // The queue takes the code cell only; nothing finishes it, so it stays running.
  EXPECT_EQ(notebook.Queue()->RunningCell(), code);
  body.ClearOutputs()->Clicked.Invoke();
  EXPECT_TRUE(code->Outputs().empty());
  // Clearing outputs leaves the queue alone. Emptying the queue takes a restart of the kernel.
  EXPECT_EQ(notebook.Queue()->RunningCell(), code);
  body.RestartKernel()->Clicked.Invoke();
  EXPECT_FALSE(notebook.Queue()->HasQueue());

  // Another activity and back: the same cells come back, and the switch reset the queue.
  body.RunAll()->Clicked.Invoke();
  page_->Flow()->Select("b");
  EXPECT_FALSE(notebook.Queue()->HasQueue());
  page_->Flow()->Select("a");
  ASSERT_EQ(notebook.Cells().size(), 2u);
  // Compares pointers, not text: on returning to an activity the page must reuse its cells, or the
  // outputs in them would be lost.
  EXPECT_EQ(notebook.Cells()[1], code);
}

TEST_F(BuilderPageTest, BelowFourteenHundredTheInspectorRailsAndBelowElevenHundredThePaletteGoes) {
  page_->Show(Chain(), std::nullopt);
  // 1300 lies between the two limits, so the inspector shrinks to a rail while the palette stays.
  Place(1300);
  EXPECT_TRUE(page_->RailedByWidth());
  EXPECT_EQ(BuilderSlot(page_->Caption()->Bounds()), BuilderSlot(Rect::FromXYWH(12, 12, 212, 16)));
  EXPECT_EQ(BuilderSlot(page_->PaletteRows()[0]->Bounds()), BuilderSlot(Rect::FromXYWH(12, 34, 212, 26)));
  EXPECT_EQ(page_->AskChat()->Bounds(), Rect::FromXYWH(12, 820 - 40, 212, 28));
  // The rail is 44 wide, which puts its left edge at 1256, and the button sits 6 inside it.
  EXPECT_EQ(page_->Collapse()->Bounds(), Rect::FromXYWH(1300 - 44 + 6, 12, 28, 28));
  // An empty rectangle is how the page hides a part in layout, here and in the checks below.
  EXPECT_EQ(page_->Inspector()->Bounds(), Rect());
  // The canvas runs from the palette's edge at 236 to the rail at 1256. Its bottom is 632, which
  // leaves a gap of 8 above the lower panel at 640.
  EXPECT_EQ(page_->FlowScroll()->Bounds(), Rect::FromLTRB(236, 48, 1256, 820 - 188));
  EXPECT_EQ(page_->LowerPanel()->Bounds(), Rect::FromLTRB(236, 640, 1256, 820));
  EXPECT_EQ(page_->Undo()->Bounds(), Rect::FromXYWH(248, 12, 64, 28));
  EXPECT_EQ(page_->Fit()->Bounds(), Rect::FromXYWH(488, 12, 40, 28));

  Place(1500);
  // Above 1400 the inspector takes 380 at the right edge, from 1120 to 1500. The click below folds
  // it away by hand although there is room for it.
  EXPECT_EQ(page_->Inspector()->Bounds(), Rect::FromLTRB(1120, 46, 1500, 808));
  page_->Collapse()->Clicked.Invoke();
  EXPECT_TRUE(page_->InspectorCollapsed());
  EXPECT_EQ(page_->Inspector()->Bounds(), Rect());

  // The page is still 1500 wide, but the collapse width decides what folds. At 1000 it falls below
  // 1100, so the palette goes and the toolbar starts at 12 instead of 248.
  page_->SetCollapseWidth(1000);
  page_->Layout();
  EXPECT_EQ(page_->Caption()->Bounds(), Rect());
  EXPECT_EQ(page_->AskChat()->Bounds(), Rect());
  EXPECT_EQ(page_->Undo()->Bounds().Left, 12);
}

// Folded away for want of room, the palette and Ask Chat come back through "Activities" in the toolbar,
// and the canvas moves over for them; wide enough, the toolbar has no such button.
TEST_F(BuilderPageTest, BelowElevenHundredActivitiesInTheToolbarShowsAndHidesThePalette) {
  page_->Show(Chain(), std::nullopt);
  page_->SetCollapseWidth(1000);
  Place(1000);
  // The button stands 352 to the right of where the toolbar starts, so it moves along with the
  // toolbar: from 364 now to 600 once the palette is open.
  ASSERT_EQ(page_->PaletteToggle()->Bounds(), Rect::FromXYWH(12 + 352, 12, 120, 28));
  EXPECT_EQ(page_->AskChat()->Bounds(), Rect());

  page_->PaletteToggle()->Clicked.Invoke();
  EXPECT_TRUE(page_->PaletteShown());
  EXPECT_EQ(page_->AskChat()->Bounds(), Rect::FromXYWH(12, 820 - 40, 212, 28));
  EXPECT_EQ(BuilderSlot(page_->PaletteRows()[0]->Bounds()), BuilderSlot(Rect::FromXYWH(12, 34, 212, 26)));
  EXPECT_EQ(page_->Undo()->Bounds().Left, 236 + 12);
  EXPECT_EQ(page_->PaletteToggle()->Bounds().Left, 236 + 12 + 352);

  page_->PaletteToggle()->Clicked.Invoke();
  EXPECT_FALSE(page_->PaletteShown());
  EXPECT_EQ(page_->AskChat()->Bounds(), Rect());
  EXPECT_EQ(page_->Undo()->Bounds().Left, 12);

  // With zero the page's own width counts again. 1300 is above the limit, so the palette has its
  // place and the button is gone.
  page_->SetCollapseWidth(0);
  Place(1300);
  EXPECT_EQ(page_->PaletteToggle()->Bounds(), Rect());
}

TEST_F(BuilderPageTest, ALongChainScrollsAndDraws) {
  std::vector<ActivityNode> nodes;
  std::vector<ActivityEdge> edges;
  for (int i = 0; i < 200; ++i) {
    const std::string id = "n" + std::to_string(i);
    nodes.push_back({.Id = id,
                     .Title = "Step " + std::to_string(i),
                     .ClassName = "Step.cs",
                     .Lines = 12,
                     .OutputDataset = "lake/step"});
    // The first node has nothing before it, so 200 nodes give 199 edges in one unbroken chain.
    if (i > 0) edges.push_back({.FromId = "n" + std::to_string(i - 1), .ToId = id});
  }
  page_->Show({.PipelineId = "p",
               .Nodes = base::wire::MakeList(std::move(nodes)),
               .Edges = base::wire::MakeList(std::move(edges)),
               .TriggerLabel = "hourly"},
              std::nullopt);
  // Three steps down from 100 reach 25, the scale used in the height below.
  for (int i = 0; i < 3; ++i) page_->ZoomOut()->Clicked.Invoke();
  EXPECT_EQ(page_->Flow()->Zoom(), 25);
  // The flow is as tall as its rows: 200 rows of 74 × 0.25 with gaps of 46 × 0.25 under the chip.
  const float extent = 16 + 7 + 4.5f + 200 * 18.5f + 199 * 11.5f + 16;
  // The rows take 3700 and the gaps 2288.5. With 27.5 above them and 16 below, the height comes to
  // 6032.
  EXPECT_FLOAT_EQ(page_->Flow()->Bounds().Height(), extent);
  auto& scroll = *page_->FlowScroll();
  // Even a viewport as tall as the whole page would leave 6032 - 820 = 5212 to scroll.
  EXPECT_GT(scroll.MaxOffset(), 5000);
  scroll.SetScrollOffset(scroll.MaxOffset());
  // Cards are placed during layout, so the new offset has to be laid out before their areas are
  // read.
  page_->Layout();
  // The last card now sits inside the viewport.
  const Rect last = page_->Flow()->CardAreas().back().Rect;
  EXPECT_LE(last.Bottom, scroll.Bounds().Bottom);
  EXPECT_GE(last.Top, scroll.Bounds().Top);
  Render("datafactory-builder-long-chain.png");
}

TEST_F(BuilderPageTest, DrawsTheFlowWithItsPanels) {
  // One draft beside two ordinary activities, with a selected, puts both kinds of card and filled
  // inspector facts in the same picture.
  page_->Show(Chain({"c"}), std::nullopt);
  page_->Flow()->Select("a");
  Render("datafactory-builder-page.png");
}

}  // namespace
}  // namespace datafactory_screens_test
