/*
 * Assembles the workflow editor page: a header, the library on the left, the canvas with its
 * validation footer in the middle, and a tabbed pane on the right. The page is the hub between
 * them: it wires their events in the constructor, keeps the inspector, footer and status line in
 * step with the canvas's graph, and passes requests and edits on through its own events. Layout
 * derives the whole arrangement from the width, the dragged pane sizes and whether a narrow page
 * has its panes opened, so code that changes one of these calls Layout afterwards.
 */
#include "modules/chat/screens/workflows/ChatWorkflowsPage.h"

#include <algorithm>

#include "base/NumberFormat.h"
#include "modules/chat/contracts/WorkflowSelection.h"
#include "modules/chat/screens/ChatTextWidth.h"
#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowEventsPane.h"
#include "modules/chat/screens/workflows/WorkflowInspector.h"
#include "modules/chat/screens/workflows/WorkflowLibraryPanel.h"
#include "modules/chat/screens/workflows/WorkflowRunPane.h"
#include "modules/chat/screens/workflows/WorkflowValidationFooter.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Label.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Paint.h"
#include "tirsane/scene/PointerEvent.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {

using tirsane::gfx::Rect;

namespace {

constexpr float HeaderBottom = 62;
// Shared by the Fit button and SetGraph, so a graph opens just as Fit would show it.
constexpr float FitMargin = 80;
constexpr float WorkflowLibraryNarrowest = 160;

std::shared_ptr<tirsane::Label> HeaderLabel(std::string text, float size) {
  auto label = std::make_shared<tirsane::Label>();
  label->SetText(std::move(text));
  label->SetFontSize(size);
  return label;
}

}  // namespace

ChatWorkflowsPage::PaneSplitter::PaneSplitter(std::function<void(float)> dragged)
    : dragged_(std::move(dragged)) {
  SetCursor(tirsane::CursorType::ResizeHorizontal);
}

// Reports the pointer's x position, not a distance moved; the page turns it into a pane width
// measured from its own edge.
void ChatWorkflowsPage::PaneSplitter::OnPointerMove(const tirsane::PointerEvent& e) {
  if (IsPressed() && dragged_) dragged_(e.Position.X);
}

// A grip 2 wide and 24 high in the middle of the strip. Pressed is tested before hovered, so the
// accent colour holds during a drag.
void ChatWorkflowsPage::PaneSplitter::OnDraw(tirsane::gfx::Canvas& canvas) {
  const auto& colors = tirsane::Theme::Current()->Colors;
  const Rect b = Bounds();
  const float cx = b.Left + b.Width() / 2, cy = b.Top + b.Height() / 2;
  const auto colour = IsPressed() ? colors.Accent : IsHovered() ? colors.TextMuted : colors.Border;
  canvas.DrawRoundRect(Rect{cx - 1, cy - 12, cx + 1, cy + 12}, 1, 1, tirsane::gfx::FillPaint(colour));
}

ChatWorkflowsPage::ChatWorkflowsPage()
    : title_(HeaderLabel("Workflows", 18)),
      name_(HeaderLabel("", 11.5f)),
      status_(HeaderLabel("", 11.5f)),
      save_(std::make_shared<tirsane::Button>()),
      fit_(std::make_shared<tirsane::Button>()),
      newWorkflow_(std::make_shared<tirsane::Button>()),
      panes_(std::make_shared<tirsane::Button>()),
      zoom_(HeaderLabel("", 11)),
      canvas_(std::make_shared<WorkflowCanvas>()),
      library_(std::make_shared<WorkflowLibraryPanel>()),
      inspector_(std::make_shared<WorkflowInspector>()),
      runPane_(std::make_shared<WorkflowRunPane>()),
      eventsPane_(std::make_shared<WorkflowEventsPane>()),
      rightPane_(std::make_shared<tirsane::TabControl>()),
      footer_(std::make_shared<WorkflowValidationFooter>()) {
  save_->SetText("Save");
  save_->SetVariant(tirsane::ButtonVariant::Secondary);
  fit_->SetText("Fit");
  fit_->SetVariant(tirsane::ButtonVariant::Subtle);
  // The library's New goes with the library when a narrow page folds it away; this one stands in for it.
  newWorkflow_->SetText("New workflow");
  newWorkflow_->SetGlyph(tirsane::IconGlyph::Plus);
  newWorkflow_->SetVariant(tirsane::ButtonVariant::Secondary);
  // A narrow page folds the panes away; without them a run could be neither watched nor approved.
  panes_->SetText("Panes");
  panes_->SetGlyph(tirsane::IconGlyph::List);
  panes_->SetVariant(tirsane::ButtonVariant::Subtle);
  // The order matters: ShowRunTab selects the Run tab by its index, 1.
  rightPane_->Tabs().push_back(std::make_shared<tirsane::TabItem>("Properties", inspector_));
  rightPane_->Tabs().push_back(std::make_shared<tirsane::TabItem>("Run", runPane_));
  rightPane_->Tabs().push_back(std::make_shared<tirsane::TabItem>("Events", eventsPane_));
  // From the first drag on, Layout uses the dragged width instead of a share of the page. The raw
  // value is stored here and clamped in Layout, so a page that shrinks and grows again returns to
  // the size the user chose.
  leftSplitter_ = std::make_shared<PaneSplitter>([this](float x) {
    librarySized_ = true;
    libraryWidth_ = x - Bounds().Left;
    Layout();
  });
  rightSplitter_ = std::make_shared<PaneSplitter>([this](float x) {
    rightSized_ = true;
    rightWidth_ = Bounds().Right - x;
    Layout();
  });
  for (const auto& child : std::vector<std::shared_ptr<tirsane::UiElement>>{
           title_, name_, save_, fit_, newWorkflow_, panes_, zoom_, library_, canvas_, status_, rightPane_,
           footer_, leftSplitter_, rightSplitter_})
    AddChild(child);
  // Over the canvas when narrow, where it must not take the canvas's clicks.
  status_->SetIsHitTestVisible(false);

  save_->Clicked.Subscribe([this] { SaveWorkflowRequested.Invoke(); });
  fit_->Clicked.Subscribe([this] { canvas_->KeepFit(FitMargin); });
  newWorkflow_->Clicked.Subscribe([this] { NewWorkflowRequested.Invoke(); });
  // The flag has an effect just on a narrow page; a wide one shows its panes whatever it says.
  panes_->Clicked.Subscribe([this] {
    panesOpened_ = !panesOpened_;
    Layout();
  });
  // The Run tab is brought up first, so it is already showing when listeners start the run.
  footer_->RunRequested.Subscribe([this] {
    ShowRunTab();
    RunRequested.Invoke();
  });
  footer_->RunStopRequested.Subscribe([this] { RunStopRequested.Invoke(); });
  // An issue with a node selects it and brings it into view; one with just an edge selects the
  // edge without moving the canvas; one with neither does nothing.
  footer_->IssueSelected.Subscribe([this](const WorkflowIssue& issue) {
    if (issue.NodeId) {
      canvas_->SetSelection(WorkflowSelection{{*issue.NodeId}, {}});
      canvas_->CenterOn(*issue.NodeId);
    } else if (issue.EdgeId) {
      canvas_->SetSelection(WorkflowSelection{{}, {*issue.EdgeId}});
    }
  });
  runPane_->RunStateChanged.Subscribe([this](bool running) { footer_->SetBusy(running); });
  canvas_->SelectionChanged.Subscribe(
      [this](const WorkflowSelection& selection) { inspector_->Show(canvas_->Graph(), selection); });
  canvas_->ZoomChanged().Subscribe([this] { UpdateZoomLabel(); });
  // The status hint is brought up to date before listeners hear of the edit. The inspector's edits
  // below take the same path.
  canvas_->Edited.Subscribe([this](const WorkflowEdit& edit) {
    FollowGraph();
    Edited.Invoke(edit);
  });
  // A replaced graph refreshes the hint but is not announced as an edit.
  canvas_->GraphReplaced.Subscribe([this] { FollowGraph(); });
  inspector_->Edited.Subscribe([this](const WorkflowEdit& edit) {
    FollowGraph();
    Edited.Invoke(edit);
  });
  // The name and description are stored first because RefreshSummary builds the inspector's
  // summary from them.
  inspector_->WorkflowEdited.Subscribe([this](const WorkflowSummary& summary) {
    name_->SetText(summary.Name);
    description_ = summary.Description;
    RefreshSummary();
    FollowGraph();
    WorkflowEdited.Invoke(summary);
  });
  library_->WorkflowSelected.Subscribe([this](const std::string& id) { WorkflowOpenRequested.Invoke(id); });
  library_->NewWorkflowRequested.Subscribe([this] { NewWorkflowRequested.Invoke(); });
  library_->RowActionRequested.Subscribe(
      [this](const std::string& id, WorkflowRowAction action) { RowActionRequested.Invoke(id, action); });
  UpdateZoomLabel();
}

const std::string& ChatWorkflowsPage::Name() const {
  return name_->Text();
}

// Needs a Layout because a narrow page writes the name into the title, and that text is composed
// there.
void ChatWorkflowsPage::SetWorkflowName(std::string name) {
  CheckDrawThread();
  name_->SetText(std::move(name));
  RefreshSummary();
  Layout();
}

// Shown as a whole percentage: a zoom of 0.75 reads "75%".
void ChatWorkflowsPage::UpdateZoomLabel() {
  zoom_->SetText(base::Format(static_cast<double>(canvas_->Zoom()) * 100, "F0") + "%");
}

// The graph and the name go in before RefreshSummary, which counts nodes and edges from the canvas
// and takes the name from its label. The old selection is cleared since its ids belong to the
// previous graph, and the inspector is shown the empty selection directly.
void ChatWorkflowsPage::SetGraph(WorkflowGraph graph, const std::string& name) {
  CheckDrawThread();
  canvas_->SetGraph(std::move(graph));
  name_->SetText(name);
  canvas_->SetSelection(WorkflowSelection::Empty());
  // A graph opens whole, as "Fit" shows it, and stays whole while the page is resized until the user
  // pans or zooms; a wide one shows only its steps' titles until zoomed in. One with no steps has nothing
  // to fit: it opens at full size from the origin, not at the last graph's zoom.
  if (canvas_->Graph().Nodes.empty()) {
    canvas_->SetZoom(1.0f);
    canvas_->SetPan({0, 0});
  } else {
    canvas_->KeepFit(FitMargin);
  }
  RefreshSummary();
  inspector_->Show(canvas_->Graph(), WorkflowSelection::Empty());
  UpdateZoomLabel();
}

// Rebuilds the whole summary from the canvas, the name label and the stored fields, so it has to
// be called after a change to any of them.
void ChatWorkflowsPage::RefreshSummary() {
  CheckDrawThread();
  const WorkflowGraph& graph = canvas_->Graph();
  inspector_->SetSummary(WorkflowSummary{name_->Text(), description_, filePath_,
                                         static_cast<std::int32_t>(graph.Nodes.size()),
                                         static_cast<std::int32_t>(graph.Edges.size()), warningCount_});
  inspector_->Apply();
  inspector_->Layout();
}

void ChatWorkflowsPage::SetValidation(std::vector<WorkflowIssue> issues) {
  CheckDrawThread();
  // Counted before the list is moved into the footer. Issues of other severities are left out of
  // the summary's number but still reach the footer.
  warningCount_ =
      static_cast<std::int32_t>(std::count_if(issues.begin(), issues.end(), [](const auto& issue) {
        return issue.Severity == WorkflowIssueSeverity::Warning;
      }));
  footer_->SetIssues(std::move(issues));
  footer_->Apply();
  footer_->Layout();
  RefreshSummary();
}

// Opens folded panes too; on a narrow page, selecting the tab alone would show nothing.
void ChatWorkflowsPage::ShowRunTab() {
  CheckDrawThread();
  rightPane_->SetSelectedIndex(1);
  panesOpened_ = true;
  Layout();
}

// The flag is set before FollowGraph, which reads it to decide whether the hint for an empty graph
// may appear.
void ChatWorkflowsPage::SetNothingOpen(bool value) {
  CheckDrawThread();
  nothingOpen_ = value;
  inspector_->SetNothingOpen(value);
  inspector_->Apply();
  inspector_->Layout();
  footer_->SetGuidance(value);
  FollowGraph();
}

void ChatWorkflowsPage::FollowGraph() {
  // With nothing open the footer's guidance says how to begin.
  const bool empty = !nothingOpen_ && canvas_->Graph().Nodes.empty();
  const std::string text = empty ? FirstStepHint : std::string();
  // This runs on every edit, so it stops here unless the hint changes. A change needs a Layout,
  // because the text's width decides where the status goes.
  if (status_->Text() == text) return;
  status_->SetText(text);
  Layout();
}

// Runs in dependent steps: header, pane widths, footer height, then the canvas in what remains.
// Children without a place get an empty rectangle.
void ChatWorkflowsPage::Layout() {
  const auto& colors = tirsane::Theme::Current()->Colors;
  name_->SetColor(colors.TextMuted);
  status_->SetColor(colors.TextMuted);
  zoom_->SetColor(colors.TextMuted);
  const Rect b = Bounds();
  const float W = b.Width();
  const bool narrow = W < NarrowBelow;
  const float x0 = b.Left + 24, y0 = b.Top + 24, C = std::max(0.0f, W - 48);

  // The header fills from the right, and each button is cut to what the ones before it left, with
  // gaps of 8. On a page 148 wide, C is 100: zoom takes 56, Fit gets 36 and Save 0.
  const float z = std::min(56.0f, C);
  const float f = std::min(52.0f, std::max(0.0f, C - z - 8));
  const float s = std::min(60.0f, std::max(0.0f, C - z - f - 16));
  const float zoomLeft = x0 + C - z;
  Place(*zoom_, Rect{zoomLeft, y0 + 3, x0 + C, y0 + 23});
  const float fitRight = zoomLeft - 8;
  Place(*fit_, Rect{fitRight - f, y0, fitRight, y0 + 26});
  const float saveRight = fitRight - f - 8;
  Place(*save_, Rect{saveRight - s, y0, saveRight, y0 + 26});
  const float nw = narrow ? std::min(NewWorkflowWidth, std::max(0.0f, C - z - f - s - 24)) : 0;
  const float newRight = saveRight - s - 8;
  Place(*newWorkflow_, nw > 0 ? Rect{newRight - nw, y0, newRight, y0 + 26} : Rect{});
  const float pw = narrow ? std::min(PanesWidth, std::max(0.0f, C - z - f - s - nw - 32)) : 0;
  const float panesRight = newRight - (nw > 0 ? nw + 8 : 0);
  Place(*panes_, pw > 0 ? Rect{panesRight - pw, y0, panesRight, y0 + 26} : Rect{});
  // A narrow page has no separate name label, so the name joins the title, as in "Workflows ›
  // Report".
  title_->SetText(narrow && !name_->Text().empty() ? "Workflows \u203a " + name_->Text() : "Workflows");
  Place(*title_, Rect::FromXYWH(x0, y0,
                                narrow ? std::max(0.0f, C - s - f - z - 24 - (nw > 0 ? nw + 8 : 0) -
                                                            (pw > 0 ? pw + 8 : 0))
                                       : std::min(160.0f, C),
                                26));
  // A status longer than the header's room is said whole along the canvas's top edge, as when narrow.
  bool statusBelow = narrow;
  if (narrow) {
    Place(*name_, Rect{});
  } else {
    // On a page 1000 wide, C is 952 and E is 584: the name takes 200 and leaves 376 for the
    // status.
    const float E = std::max(0.0f, C - 168 - s - f - z - 32);
    const float n = std::min(200.0f, E);
    Place(*name_, Rect::FromXYWH(x0 + 168, y0 + 3, n, 20));
    const float room = std::max(0.0f, E - n - 8);
    // The size must match the font size given to status_ in the constructor, or the choice between
    // header and canvas edge goes wrong.
    statusBelow = ChatTextWidth(status_->Text(), 11.5f) > room;
    Place(*status_, statusBelow ? Rect{} : Rect::FromXYWH(x0 + 168 + n + 8, y0 + 3, room, 20));
  }

  const float top = b.Top + HeaderBottom;
  // Undragged, a page 1200 wide gives the library 180 and the right pane 300, leaving 720 for the
  // middle. Dragged widths are clamped to leave the middle 320 where the page allows it. The inner
  // max keeps the upper bound from falling under the lower one, which std::clamp requires.
  float a = 0, r = 0;
  if (!narrow || panesOpened_) {
    // The library is never narrower than a drag may make it: below that its title and names are cut to
    // a few letters.
    a = librarySized_ ? std::clamp(libraryWidth_, WorkflowLibraryNarrowest,
                                   std::max(WorkflowLibraryNarrowest, W - lastRightWidth_ - 320))
                      : std::max(WorkflowLibraryNarrowest, std::min(180.0f, 0.18f * W));
    r = rightSized_ ? std::clamp(rightWidth_, 240.0f, std::max(240.0f, W - a - 320))
                    : std::max(240.0f, std::min(300.0f, 0.26f * W));
  }
  // The library's limit is worked out before r is known, so it uses the right pane's width from
  // the previous pass.
  lastRightWidth_ = r;
  Place(*library_, a > 0 ? Rect{b.Left, top, b.Left + a, std::max(top, b.Bottom)} : Rect{});
  Place(*rightPane_, r > 0 ? Rect{b.Right - r, top, b.Right, std::max(top, b.Bottom)} : Rect{});
  const float middleLeft = b.Left + a, middleRight = middleLeft + std::max(0.0f, W - a - r);
  // The footer's height depends on the middle's width, so it is asked for after the panes are
  // sized, and it may not grow past the space under the header.
  const float footerHeight =
      std::min(footer_->PreferredHeight(middleRight - middleLeft), std::max(0.0f, b.Bottom - top));
  Place(*footer_, Rect{middleLeft, b.Bottom - footerHeight, middleRight, b.Bottom});
  Place(*canvas_, Rect{middleLeft, top, middleRight, std::max(top, b.Bottom - footerHeight)});
  if (statusBelow)
    Place(*status_, status_->Text().empty() ? Rect{}
                                            : Rect{middleLeft + 12, top + 6,
                                                   std::max(middleLeft + 12, middleRight - 12), top + 26});
  // Each strip is 6 wide and straddles its pane's edge; a folded pane leaves nothing to drag.
  Place(*leftSplitter_, a > 0 ? Rect{b.Left + a - 3, top, b.Left + a + 3, b.Bottom} : Rect{});
  Place(*rightSplitter_, r > 0 ? Rect{b.Right - r - 3, top, b.Right - r + 3, b.Bottom} : Rect{});
  tirsane::Panel::Layout();
}

}  // namespace modules::chat
