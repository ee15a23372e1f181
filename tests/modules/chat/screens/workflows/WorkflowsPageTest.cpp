#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/Text.h"
#include "modules/chat/contracts/WorkflowIssue.h"
#include "modules/chat/screens/ChatWorkflowsWiring.h"
#include "modules/chat/screens/workflows/ChatWorkflowsPage.h"
#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowInspector.h"
#include "modules/chat/screens/workflows/WorkflowLibraryPanel.h"
#include "modules/chat/screens/workflows/WorkflowNewDialogBody.h"
#include "modules/chat/screens/workflows/WorkflowNodeMetrics.h"
#include "modules/chat/screens/workflows/WorkflowRunPane.h"
#include "modules/chat/screens/workflows/WorkflowValidationFooter.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/RadioButton.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

WorkflowGraph TwoSteps() {
  WorkflowGraph graph;
  for (const char* id : {"a", "b"}) {
    auto node = std::make_shared<WorkflowGraphNode>();
    node->Id = id;
    node->Title = std::string("Step ") + id;
    node->X = id[0] == 'a' ? 60 : 300;
    node->Y = 60;
    graph.Nodes.push_back(node);
  }
  auto edge = std::make_shared<WorkflowGraphEdge>();
  edge->Id = "ab";
  edge->From = {"a", WorkflowPortSide::Out, 0};
  edge->To = {"b", WorkflowPortSide::In, 0};
  graph.Edges.push_back(edge);
  return graph;
}

struct PageHarness {
  std::shared_ptr<ChatWorkflowsPage> Page = std::make_shared<ChatWorkflowsPage>();
  tirsane::UiScene Scene;
  std::unique_ptr<tirsane::gfx::Surface> Target;

  explicit PageHarness(float width, float height = 700)
      : Target(tirsane::gfx::Surface::Create(static_cast<int>(width), static_cast<int>(height))) {
    Scene.SetRoot(Page);
    Page->SetBounds(Rect::FromXYWH(0, 0, width, height));
    Frame();
  }
  void Frame() { Scene.Render(Target->Canvas(), 0.016f); }
  void Save(const std::string& name) const { Target->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/" + name); }
};

TEST(WorkflowsPageTest, NarrowPageHidesThePanesAndNamesTheWorkflowInItsTitle) {
  PageHarness h(759);
  auto& page = *h.Page;
  EXPECT_TRUE(page.Library()->Bounds().IsEmpty());
  EXPECT_TRUE(page.RightPane()->Bounds().IsEmpty());
  EXPECT_TRUE(page.LeftSplitter()->Bounds().IsEmpty());
  EXPECT_TRUE(page.RightSplitter()->Bounds().IsEmpty());
  EXPECT_EQ(page.TitleLabel()->Text(), "Workflows");
  page.SetGraph(TwoSteps(), "Triage");
  h.Frame();
  EXPECT_EQ(page.TitleLabel()->Text(), "Workflows \u203a Triage");
  EXPECT_FLOAT_EQ(page.Canvas()->Bounds().Width(), 759);

  // The library's New went with it; the header's New workflow stands in, beside Save, and only while folded.
  const Rect button = page.NewWorkflowButton()->Bounds();
  EXPECT_FALSE(button.IsEmpty());
  EXPECT_LE(button.Right, page.SaveButton()->Bounds().Left);
  EXPECT_LE(page.TitleLabel()->Bounds().Right, button.Left);
  int asked = 0;
  auto counted = page.NewWorkflowRequested.SubscribeScoped([&] { ++asked; });
  page.NewWorkflowButton()->Clicked.Invoke();
  EXPECT_EQ(asked, 1);
  PageHarness wide(1200);
  EXPECT_TRUE(wide.Page->NewWorkflowButton()->Bounds().IsEmpty());
}

TEST(WorkflowsPageTest, ANarrowPageBringsItsPanesBackOnPanesAndForARun) {
  PageHarness h(754);
  auto& page = *h.Page;
  page.SetGraph(TwoSteps(), "Triage");
  h.Frame();
  const Rect panes = page.PanesButton()->Bounds();
  ASSERT_FALSE(panes.IsEmpty());
  EXPECT_LE(panes.Right, page.NewWorkflowButton()->Bounds().Left);
  EXPECT_LE(page.TitleLabel()->Bounds().Right, panes.Left);
  EXPECT_TRUE(page.RightPane()->Bounds().IsEmpty());

  const auto press = [&](const Rect& at) {
    h.Scene.PointerMove({at.MidX(), at.MidY()});
    h.Scene.PointerDown({{at.MidX(), at.MidY()}});
    h.Scene.PointerUp({{at.MidX(), at.MidY()}});
    h.Frame();
  };
  press(panes);
  EXPECT_FALSE(page.Library()->Bounds().IsEmpty());
  EXPECT_FALSE(page.RightPane()->Bounds().IsEmpty());
  EXPECT_LT(page.Canvas()->Bounds().Width(), 754);
  h.Save("chat-workflows-narrow-panes.png");
  press(page.PanesButton()->Bounds());
  EXPECT_TRUE(page.RightPane()->Bounds().IsEmpty());

  // A run started while they are folded is shown where it can be watched.
  page.ShowRunTab();
  h.Frame();
  EXPECT_FALSE(page.RightPane()->Bounds().IsEmpty());
  EXPECT_EQ(page.RightPane()->SelectedIndex(), 1);

  PageHarness wide(1200);
  EXPECT_TRUE(wide.Page->PanesButton()->Bounds().IsEmpty());
}

TEST(WorkflowsPageTest, PaneWidthsFollowThePageAndTheSplitters) {
  PageHarness at760(760);
  // 18% of the page would be narrower than a drag may make the library: it keeps that narrowest width.
  EXPECT_FLOAT_EQ(at760.Page->Library()->Bounds().Width(), 160);
  EXPECT_FLOAT_EQ(at760.Page->RightPane()->Bounds().Width(), 240);
  EXPECT_EQ(at760.Page->TitleLabel()->Text(), "Workflows");

  PageHarness h(2000);
  auto& page = *h.Page;
  EXPECT_FLOAT_EQ(page.Library()->Bounds().Width(), 180);
  EXPECT_FLOAT_EQ(page.RightPane()->Bounds().Width(), 300);
  EXPECT_FLOAT_EQ(page.Canvas()->Bounds().Left, 180);
  EXPECT_FLOAT_EQ(page.Canvas()->Bounds().Right, 1700);

  // Dragging the library's edge to x = 50 stops at the narrowest library.
  const Rect left = page.LeftSplitter()->Bounds();
  h.Scene.PointerMove({left.MidX(), left.MidY()});
  h.Scene.PointerDown({{left.MidX(), left.MidY()}});
  h.Scene.PointerMove({50, left.MidY()});
  h.Scene.PointerUp({{50, left.MidY()}});
  h.Frame();
  EXPECT_FLOAT_EQ(page.Library()->Bounds().Width(), 160);

  // The right pane dragged far left stops where the canvas keeps 320.
  const Rect right = page.RightSplitter()->Bounds();
  h.Scene.PointerMove({right.MidX(), right.MidY()});
  h.Scene.PointerDown({{right.MidX(), right.MidY()}});
  h.Scene.PointerMove({10, right.MidY()});
  h.Scene.PointerUp({{10, right.MidY()}});
  h.Frame();
  EXPECT_FLOAT_EQ(page.RightPane()->Bounds().Width(), 2000 - 160 - 320);
}

// Every label drawn in `element` and under it whose text is cut to its bounds.
void CollectCutLabels(const tirsane::UiElement& element, std::vector<std::string>& cut) {
  if (!element.IsVisible() || element.Bounds().IsEmpty()) return;
  if (const auto* label = dynamic_cast<const tirsane::Label*>(&element);
      label && !label->Text().empty() && label->Measure().Width > label->Bounds().Width() + 0.5f)
    cut.push_back(label->Text());
  for (const auto& child : element.Children()) CollectCutLabels(*child, cut);
}

// The page as the window gives it at its two sizes (at 1024 x 700 with the panes opened): the library's
// title and rows, every label and the footer's first error read whole, or wrap.
TEST(WorkflowsPageTest, AtBothWindowSizesNoTextOfThePageIsCut) {
  struct Case {
    const char* window;
    float width, height;
  };
  const std::string empty =
      "This workflow has no steps yet \u2014 right-click the canvas to add the first one.";
  for (const Case& c : {Case{"1024 x 700", 755, 626}, Case{"1280 x 820", 1011, 746}}) {
    SCOPED_TRACE(c.window);
    PageHarness h(c.width, c.height);
    auto& page = *h.Page;
    if (!page.PanesButton()->Bounds().IsEmpty()) page.PanesButton()->Clicked.Invoke();
    page.Library()->SetSelectedId("g");
    page.Library()->SetRows({{"a", "Alpha", 0, 0}, {"b", "Beta", 0, 0}, {"g", "Gamma", 0, 0}});
    page.SetGraph(WorkflowGraph{}, "Gamma");
    WorkflowIssue issue;
    issue.Code = "WF001";
    issue.Severity = WorkflowIssueSeverity::Error;
    issue.Message = empty;
    page.SetValidation({issue});
    h.Frame();
    h.Frame();
    ASSERT_FALSE(page.Library()->Bounds().IsEmpty());

    std::vector<std::string> cut;
    CollectCutLabels(page, cut);
    EXPECT_EQ(cut, std::vector<std::string>{});
    ASSERT_EQ(page.Library()->Rows().size(), 3u);
    for (const auto& [row, view] : page.Library()->Rows())
      EXPECT_EQ(view->FittedName(view->Bounds().Width()), row.Name);

    const auto& footer = *page.Footer();
    const bool beside = footer.FirstIssueLabel()->IsVisible();
    const std::string shown =
        beside ? footer.FirstIssueLabel()->Text() : base::Join(" ", footer.SentenceText()->Lines());
    EXPECT_EQ(shown, empty);
    if (!beside) {
      EXPECT_TRUE(footer.SentenceText()->IsVisible());
      EXPECT_LE(footer.SentenceText()->Bounds().Bottom, footer.Bounds().Bottom);
    }
    EXPECT_FLOAT_EQ(footer.Bounds().Bottom, c.height);
    EXPECT_GT(page.Canvas()->Bounds().Height(), 300);
    h.Save(std::string("chat-workflows-whole-text-") + (c.width < 800 ? "1024" : "1280") + ".png");
  }
}

TEST(WorkflowsPageTest, FooterTakesAllTheRoomUnderTheHeaderWhenShort) {
  PageHarness h(1000, 100);
  EXPECT_FLOAT_EQ(h.Page->Footer()->Bounds().Height(), 38);
  EXPECT_FLOAT_EQ(h.Page->Canvas()->Bounds().Height(), 0);
}

TEST(WorkflowsPageTest, ForwardsBetweenPanesAndKeepsTheSummaryCurrent) {
  PageHarness h(1400);
  auto& page = *h.Page;
  page.SetDescription("Sorts bugs");
  page.SetFilePath("Workflows/Triage.workflow.json");
  page.SetGraph(TwoSteps(), "Triage");
  WorkflowIssue warning;
  warning.Code = "WF101";
  warning.Severity = WorkflowIssueSeverity::Warning;
  warning.Message = "Unreachable";
  page.SetValidation({warning});
  EXPECT_EQ(page.Inspector()->Summary(),
            (WorkflowSummary{"Triage", "Sorts bugs", "Workflows/Triage.workflow.json", 2, 1, 1}));
  EXPECT_EQ(page.Inspector()->CountsLine()->Text(), "2 steps \u00b7 1 edge \u00b7 1 warning");

  // An issue naming a step selects it; one naming nothing changes nothing.
  WorkflowIssue onStep = warning;
  onStep.NodeId = "b";
  page.Footer()->IssueSelected.Invoke(onStep);
  EXPECT_EQ(page.Canvas()->SelectedNodeIds(), std::vector<std::string>{"b"});
  EXPECT_EQ(page.Inspector()->SelectedStepId(), std::optional<std::string>("b"));
  page.Footer()->IssueSelected.Invoke(warning);
  EXPECT_EQ(page.Canvas()->SelectedNodeIds(), std::vector<std::string>{"b"});

  int runs = 0;
  page.RunRequested.Subscribe([&] {
    EXPECT_EQ(page.RightPane()->SelectedIndex(), 1);
    ++runs;
  });
  page.Footer()->RunRequested.Invoke();
  EXPECT_EQ(runs, 1);
  page.RunPane()->BeginRun("Triage");
  EXPECT_TRUE(page.Footer()->Busy());
  page.RunPane()->EndRun(true, false, std::nullopt);
  EXPECT_FALSE(page.Footer()->Busy());

  // The inspector's rename reaches the name label before the page reports it.
  std::string reported;
  page.WorkflowEdited.Subscribe(
      [&](const WorkflowSummary& summary) { reported = page.Name() + "|" + summary.Name; });
  page.Canvas()->SetSelection(WorkflowSelection::Empty());
  page.Inspector()->NameBox()->SetText("Sorter");
  EXPECT_EQ(reported, "Sorter|Sorter");
}

// Whether every card of the canvas lies within its view, and whether each one has ink on its middle
// band, where a card too small for its labels draws its title.
void ExpectCardsWholeAndTitled(const PageHarness& h) {
  const auto& canvas = *h.Page->Canvas();
  const Rect view = canvas.Bounds();
  for (const auto& node : canvas.Graph().Nodes) {
    const Rect card = WorkflowNodeMetrics::RectOf(*node);
    const auto topLeft = canvas.ToScreen({card.Left, card.Top});
    const auto bottomRight = canvas.ToScreen({card.Right, card.Bottom});
    EXPECT_TRUE(view.Contains(topLeft.X, topLeft.Y) && view.Contains(bottomRight.X, bottomRight.Y))
        << node->Id << " at zoom " << canvas.Zoom();
    const tirsane::gfx::Color plain =
        h.Target->ReadPixel(static_cast<int>(bottomRight.X) - 3, static_cast<int>(bottomRight.Y) - 3);
    int inked = 0;
    const int middle = static_cast<int>((topLeft.Y + bottomRight.Y) / 2);
    for (int y = middle - 3; y <= middle + 3; ++y)
      for (int x = static_cast<int>(topLeft.X) + 4; x < static_cast<int>(bottomRight.X) - 6; ++x)
        inked += h.Target->ReadPixel(x, y) == plain ? 0 : 1;
    EXPECT_GT(inked, 0) << node->Id << " at zoom " << canvas.Zoom();
  }
}

// The built-in sample as a first-time user opens it, at the page sizes of the standard and the small
// window: every card is in view and names its step.
TEST(WorkflowsPageTest, TheSampleOpensWhollyInViewWithItsTitles) {
  for (auto [width, height] : {std::pair{1000.0f, 700.0f}, std::pair{744.0f, 580.0f}}) {
    SCOPED_TRACE(width);
    PageHarness h(width, height);
    h.Page->SetGraph(ChatWorkflowsWiring::SampleWorkflowGraph(), "Triage a bug report");
    h.Frame();
    EXPECT_TRUE(h.Page->Canvas()->TitlesVisible()) << h.Page->Canvas()->Zoom();
    ExpectCardsWholeAndTitled(h);
    h.Save("workflows-sample-" + std::to_string(static_cast<int>(width)) + ".png");
  }
}

// Opened in one size and shown in another, as when the window is resized: the graph is fitted again
// and centred, until the user zooms.
TEST(WorkflowsPageTest, AnOpenedGraphStaysFitThroughResizesUntilZoomed) {
  PageHarness h(1000, 700);
  h.Page->SetGraph(ChatWorkflowsWiring::SampleWorkflowGraph(), "Triage a bug report");
  h.Frame();
  auto& canvas = *h.Page->Canvas();
  const float wide = canvas.Zoom();
  h.Page->SetBounds(Rect::FromXYWH(0, 0, 744, 580));
  h.Frame();
  // Narrow, the page folds its panes away: the canvas is wider than it was.
  EXPECT_GT(canvas.Zoom(), wide);
  ExpectCardsWholeAndTitled(h);
  const Rect content = canvas.ContentBounds();
  const auto middle = canvas.ToScreen({content.MidX(), content.MidY()});
  EXPECT_NEAR(middle.X, canvas.Bounds().MidX(), 1.0f);
  EXPECT_NEAR(middle.Y, canvas.Bounds().MidY(), 1.0f);
  EXPECT_TRUE(canvas.KeepsFit());

  canvas.SetZoom(1.0f);
  EXPECT_FALSE(canvas.KeepsFit());
  h.Page->SetBounds(Rect::FromXYWH(0, 0, 1000, 700));
  h.Frame();
  EXPECT_FLOAT_EQ(canvas.Zoom(), 1.0f);
}

TEST(WorkflowsPageTest, AGraphWithNoStepsOpensAtFullSizeAfterAFittedOne) {
  PageHarness h(1000, 700);
  h.Page->SetGraph(ChatWorkflowsWiring::SampleWorkflowGraph(), "Triage a bug report");
  h.Frame();
  ASSERT_LT(h.Page->Canvas()->Zoom(), 1.0f);
  h.Page->SetGraph(WorkflowGraph{}, "Blank");
  h.Frame();
  EXPECT_FLOAT_EQ(h.Page->Canvas()->Zoom(), 1.0f);
  EXPECT_EQ(h.Page->Canvas()->Pan().X, 0.0f);
  EXPECT_EQ(h.Page->Canvas()->Pan().Y, 0.0f);
  EXPECT_EQ(h.Page->ZoomLabel()->Text(), "100%");
}

TEST(WorkflowsPageTest, ZoomLabelReadsPercent) {
  PageHarness h(1200);
  h.Page->Canvas()->SetZoom(1.5f);
  EXPECT_EQ(h.Page->ZoomLabel()->Text(), "150%");
  h.Page->Canvas()->SetZoom(0.5f);
  EXPECT_EQ(h.Page->ZoomLabel()->Text(), "50%");
}

TEST(WorkflowLibraryTest, RowsShowCountsErrorsAndShortNames) {
  WorkflowLibraryPanel library;
  library.SetBounds(Rect::FromXYWH(0, 0, 180, 400));
  library.SetRows({});
  library.Layout();
  EXPECT_EQ(library.EmptyLabel()->Text(), "None yet");
  EXPECT_TRUE(library.Scroll()->Bounds().IsEmpty());

  library.SetSelectedId("b");
  library.SetRows({{"a", "One", 1, 0},
                   {"b", "Broken", 4, 3},
                   {"c", "Empty", 0, 0},
                   {"d", "A very long workflow name here", 12, 0}});
  ASSERT_EQ(library.Rows().size(), 4u);
  EXPECT_EQ(library.EmptyLabel()->Text(), "");
  const auto& one = *library.Rows()[0].second;
  EXPECT_EQ(one.MetaText(), "1 step");
  EXPECT_EQ(one.ErrorText(), "");
  EXPECT_FALSE(one.Selected());
  const auto& broken = *library.Rows()[1].second;
  EXPECT_EQ(broken.MetaText(), "");
  EXPECT_EQ(broken.ErrorText(), "3 errors");
  EXPECT_TRUE(broken.Selected());
  EXPECT_EQ(library.Rows()[2].second->MetaText(), "0 steps");
  // k = 23 - 8 = 15: fourteen characters and the ellipsis.
  EXPECT_EQ(library.Rows()[3].second->Name(), "A very long wo\u2026");
  EXPECT_EQ(WorkflowLibraryPanel::ShortName("\u00e9t\u00e9 workflow name is long", "1 error"),
            "\u00e9t\u00e9 workflow na\u2026");

  std::vector<std::string> events;
  library.WorkflowSelected.Subscribe([&](const std::string& id) { events.push_back("open " + id); });
  library.RowActionRequested.Subscribe([&](const std::string& id, WorkflowRowAction action) {
    events.push_back(base::EnumToString(action) + " " + id);
  });
  library.Rows()[0].second->OnClick();
  const auto& menu = library.Rows()[1].second->ContextMenu();
  ASSERT_EQ(menu.size(), 4u);
  EXPECT_TRUE(menu[2]->IsSeparator);
  menu[0]->Clicked.Invoke();
  menu[3]->Clicked.Invoke();
  EXPECT_EQ(events, (std::vector<std::string>{"open a", "Rename b", "Delete b"}));
}

TEST(WorkflowLibraryTest, DrawnNameIsShortenedToTheRow) {
  LibraryRowView row("Quarterly container audit", "3 steps", "", false);
  EXPECT_EQ(row.FittedName(1000), "Quarterly container audit");
  const std::string fitted = row.FittedName(120);
  EXPECT_LT(fitted.size(), row.Name().size());
  EXPECT_TRUE(fitted.ends_with("\u2026"));
  EXPECT_NE(fitted[fitted.size() - 4], ' ');
}

// Tab walks the rows of a library longer than its pane: each row it reaches is scrolled into view and
// ringed, as every Tab stop shows where the keys are.
TEST(WorkflowLibraryTest, EveryRowTabbedToIsInViewAndRinged) {
  auto library = std::make_shared<WorkflowLibraryPanel>();
  std::vector<WorkflowLibraryRow> rows;
  for (int i = 0; i < 30; ++i)
    rows.push_back({"w" + std::to_string(i), "Workflow " + std::to_string(i), 2, 0});
  library->SetRows(rows);
  tirsane::UiScene scene;
  scene.SetRoot(library);
  library->SetBounds(Rect::FromXYWH(0, 0, 180, 400));
  auto surface = tirsane::gfx::Surface::Create(180, 400);
  scene.Render(surface->Canvas(), 0);
  scene.SetFocusByKeyboard(library->NewButton().get());
  const Rect viewport = library->Scroll()->Bounds();
  const auto accent = tirsane::Theme::Current()->Colors.Accent;
  for (const auto& [row, view] : library->Rows()) {
    scene.KeyDown({tirsane::Key::Tab});
    scene.Render(surface->Canvas(), 0);
    ASSERT_EQ(scene.Focused(), view.get()) << row.Name;
    const Rect b = view->Bounds();
    EXPECT_GE(b.Top, viewport.Top - 0.5f) << row.Name;
    EXPECT_LE(b.Bottom, viewport.Bottom + 0.5f) << row.Name;
    // The ring's left side, 2 px outside the row, halfway down it.
    EXPECT_EQ(surface->ReadPixel(static_cast<int>(b.Left) - 2, static_cast<int>(b.MidY())), accent)
        << row.Name;
  }
}

// The selected row takes its fill from the theme in both: in Light it is no black bar.
TEST(WorkflowLibraryTest, TheSelectedRowIsFilledFromTheTheme) {
  const auto kept = tirsane::Theme::Current();
  for (const auto& theme : {tirsane::ThemeData::Dark(), tirsane::ThemeData::Light()}) {
    tirsane::Theme::SetCurrent(theme);
    auto row = std::make_shared<LibraryRowView>("Triage", "3 steps", "", true);
    tirsane::UiScene scene;
    scene.SetRoot(row);
    auto surface = tirsane::gfx::Surface::Create(180, 30);
    row->SetBounds(Rect::FromXYWH(0, 0, 180, 30));
    scene.Render(surface->Canvas(), 0);
    // Above the name and the step count, clear of the rounded corners.
    EXPECT_EQ(surface->ReadPixel(90, 3), theme->Colors.SurfacePressed) << (theme->IsLight ? "Light" : "Dark");
  }
  tirsane::Theme::SetCurrent(kept);
}

TEST(WorkflowNewDialogTest, PathForNamesTheFile) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"triage a sales-report!", "Workflows/TriageASalesreport.workflow.json"},
      {"my API flow", "Workflows/MyAPIFlow.workflow.json"},
      {"release 3 notes", "Workflows/Release3Notes.workflow.json"},
      {" !? -- ", "Workflows/Untitled.workflow.json"},
      {"\u00e9clair run", "Workflows/\u00c9clairRun.workflow.json"},
  };
  for (const auto& [name, path] : cases) EXPECT_EQ(WorkflowNewDialogBody::PathFor(name), path) << name;
}

TEST(WorkflowNewDialogTest, PreviewHeightAndChoiceFollowTheControls) {
  WorkflowNewDialogBody body;
  EXPECT_FLOAT_EQ(body.PreferredHeight(), 192);
  body.SetBounds(Rect::FromXYWH(0, 0, 440, 200));
  body.NameBox()->SetText("   ");
  EXPECT_EQ(body.PathLabel()->Text(), "");
  // The sample's hint wraps at this width: the body asks for room down to the second card's bottom.
  const auto cardsBottom = [&] { return body.Children()[1]->Bounds().Bottom - body.Bounds().Top; };
  const float bare = body.PreferredHeight();
  EXPECT_GE(bare, 192);
  EXPECT_GE(bare, cardsBottom());
  body.NameBox()->SetText("  Bug triage ");
  EXPECT_EQ(body.PathLabel()->Text(), "Workflows/BugTriage.workflow.json will be created");
  EXPECT_FLOAT_EQ(body.PreferredHeight(), std::max(214.0f, bare + 22));
  EXPECT_GE(body.PreferredHeight(), cardsBottom());
  EXPECT_EQ(body.Choice(), std::make_pair(std::string("Bug triage"), false));
  body.SampleChoice()->SetIsChecked(true);
  EXPECT_EQ(body.Choice(), std::make_pair(std::string("Bug triage"), true));
  EXPECT_FALSE(body.BlankChoice()->IsChecked());
}

// The height the body asks for is the same wherever it stands: the dialog centres itself on that height,
// so a height that moved with the body's top by a rounding made the dialog step between two places
// frame after frame, and the page under it was drawn again each time.
TEST(WorkflowNewDialogTest, ThePreferredHeightDoesNotDependOnWhereTheBodyStands) {
  for (const bool path : {false, true}) {
    WorkflowNewDialogBody body;
    if (path) body.NameBox()->SetText("Bug triage");
    body.SetBounds(Rect::FromXYWH(0, 0, 448, 250));
    body.Layout();
    const float atZero = body.PreferredHeight();
    for (const float top : {225.4f, 285.4f, 1.0f / 3.0f, 100000.7f, -37.3f}) {
      body.SetBounds(Rect::FromXYWH(16, top, 448, atZero));
      body.Layout();
      EXPECT_EQ(body.PreferredHeight(), atZero) << "top " << top << (path ? " with the path" : "");
    }
  }
}

// A choice's card is pressed where a user aims at it: its hint and its padding choose it, not only the
// radio's own row.
TEST(WorkflowNewDialogTest, APressAnywhereOnACardChoosesIt) {
  auto body = std::make_shared<WorkflowNewDialogBody>();
  tirsane::UiScene scene;
  scene.SetRoot(body);
  body->SetBounds(Rect::FromXYWH(0, 0, 440, 240));
  body->Layout();
  const Rect blankCard = body->Children()[0]->Bounds();
  const Rect sampleCard = body->Children()[1]->Bounds();
  scene.PointerDown({{sampleCard.MidX(), sampleCard.Bottom - 4}});
  scene.PointerUp({{sampleCard.MidX(), sampleCard.Bottom - 4}});
  EXPECT_TRUE(body->SampleChoice()->IsChecked());
  scene.PointerDown({{blankCard.Left + 4, blankCard.Top + 3}});
  scene.PointerUp({{blankCard.Left + 4, blankCard.Top + 3}});
  EXPECT_TRUE(body->BlankChoice()->IsChecked());
  EXPECT_FALSE(body->SampleChoice()->IsChecked());
}

TEST(WorkflowsPageTest, DrawsTheDesigner) {
  PageHarness h(1400, 820);
  auto& page = *h.Page;
  page.Library()->SetSelectedId("t");
  page.Library()->SetRows({{"t", "Triage a bug report", 9, 0},
                           {"b", "Broken flow", 3, 2},
                           {"l", "A workflow with a rather long name", 4, 0}});
  page.SetFilePath("Workflows/TriageABugReport.workflow.json");
  page.SetGraph(TwoSteps(), "Triage a bug report");
  page.SetValidation({});
  h.Frame();
  h.Frame();
  h.Save("chat-workflows-page.png");
}

}  // namespace
}  // namespace modules::chat
