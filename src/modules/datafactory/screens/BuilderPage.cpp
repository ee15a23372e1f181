/*
 * Lays out the pipeline builder around one GraphEditor: an activity palette, the flow canvas, an
 * inspector and a lower tab panel. Buttons, menu items, keys and flow events change the graph
 * through the editor, and Rebind then copies the result into the palette, facts, notebook and
 * validation text. Show installs an editor; until then, and after ShowWithoutGraph, edits and
 * Rebind do nothing. The notebook's run queue also leads back to Rebind, which guards itself
 * against being entered twice. Layout places the parts by width and is run again at the end of a
 * rebind.
 */
#include "modules/datafactory/screens/BuilderPage.h"

#include <algorithm>
#include <cstdint>

#include "base/NumberFormat.h"
#include "modules/datafactory/contracts/GraphEditor.h"
#include "modules/datafactory/screens/ActivityNotebookBody.h"
#include "modules/datafactory/screens/InsetTabBody.h"
#include "modules/datafactory/screens/PageParts.h"
#include "modules/datafactory/screens/PipelineFlow.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TabItem.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/FactsGrid.h"
#include "tirsane/data/Notebook.h"
#include "tirsane/data/NotebookCell.h"
#include "tirsane/data/NotebookQueue.h"
#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/scene/KeyEvent.h"

namespace modules::datafactory {

namespace {

using tirsane::gfx::Rect;

constexpr float PaletteWidth = 212;
constexpr float PaletteRowHeight = 26;
constexpr float LowerPanelHeight = 180;

std::shared_ptr<tirsane::FactsGrid> BuilderFacts(float labelWidth) {
  auto facts = std::make_shared<tirsane::FactsGrid>();
  facts->SetLabelWidth(labelWidth);
  return facts;
}

std::string OrDash(const std::optional<std::string>& value) {
  return value ? *value : "\u2014";
}

}  // namespace

BuilderPage::BuilderPage() {
  using V = tirsane::ButtonVariant;
  caption_ = PageText(11, "ACTIVITIES", true);
  askChat_ = PageButton("Ask Chat", V::Secondary);
  askChat_->SetGlyph(tirsane::IconGlyph::Chat);
  undo_ = PageButton("Undo", V::Subtle);
  redo_ = PageButton("Redo", V::Subtle);
  zoomOut_ = PageButton("\u2212", V::Subtle);
  zoomIn_ = PageButton("+", V::Subtle);
  fit_ = PageButton("Fit", V::Subtle);
  paletteToggle_ = PageButton("Activities", V::Subtle);
  paletteToggle_->SetGlyph(tirsane::IconGlyph::List);
  zoomLabel_ = PageText(12);
  title_ = PageText(13, "", true);
  emptyNote_ = PageText(12.5f);
  emptyNote_->SetTextAlignment(tirsane::Alignment::Center);
  emptyNote_->SetIsVisible(false);
  flow_ = std::make_shared<PipelineFlow>();
  // The flow does not scroll itself: a long chain continues below the viewport, so it sits in a
  // scroll view at the height of its last row.
  scroll_ = std::make_shared<tirsane::ScrollView>();
  scroll_->SetContent(flow_);
  collapse_ = PageButton("\u203A", V::Subtle);

  notebookBody_ = std::make_shared<ActivityNotebookBody>();
  ioFacts_ = BuilderFacts(120);
  settingsFacts_ = BuilderFacts(140);
  inspector_ = std::make_shared<tirsane::TabControl>();
  inspector_->Tabs().push_back(std::make_shared<tirsane::TabItem>("Notebook", notebookBody_));
  inspector_->Tabs().push_back(
      std::make_shared<tirsane::TabItem>("Input / output", std::make_shared<InsetTabBody>(ioFacts_)));
  inspector_->Tabs().push_back(
      std::make_shared<tirsane::TabItem>("Settings", std::make_shared<InsetTabBody>(settingsFacts_)));

  parameterFacts_ = BuilderFacts(140);
  variables_ = PageText(12.5f, "No variables declared.");
  validation_ = PageText(12.5f);
  lower_ = std::make_shared<tirsane::TabControl>();
  lower_->Tabs().push_back(
      std::make_shared<tirsane::TabItem>("Parameters", std::make_shared<InsetTabBody>(parameterFacts_)));
  lower_->Tabs().push_back(
      std::make_shared<tirsane::TabItem>("Variables", std::make_shared<InsetTabBody>(variables_)));
  lower_->Tabs().push_back(
      std::make_shared<tirsane::TabItem>("Validation", std::make_shared<InsetTabBody>(validation_)));

  for (const std::shared_ptr<tirsane::UiElement>& child :
       std::initializer_list<std::shared_ptr<tirsane::UiElement>>{
           caption_, askChat_, undo_, redo_, zoomOut_, zoomIn_, fit_, zoomLabel_, scroll_, collapse_,
           inspector_, lower_, paletteToggle_, title_, emptyNote_})
    AddChild(child);

  // Clicks can come with no editor in place; Rebind then returns at once too. Undo and redo skip
  // Edit but follow its order, change first and rebind second.
  undo_->Clicked.Subscribe([this] {
    if (editor_) editor_->Undo();
    Rebind();
  });
  redo_->Clicked.Subscribe([this] {
    if (editor_) editor_->Redo();
    Rebind();
  });
  zoomIn_->Clicked.Subscribe([this] {
    flow_->ZoomIn();
    UpdateZoomLabel();
  });
  zoomOut_->Clicked.Subscribe([this] {
    flow_->ZoomOut();
    UpdateZoomLabel();
  });
  fit_->Clicked.Subscribe([this] {
    flow_->SetZoom(100);
    flow_->Layout();
    UpdateZoomLabel();
  });
  collapse_->Clicked.Subscribe([this] {
    CheckDrawThread();
    inspectorCollapsed_ = !inspectorCollapsed_;
    Layout();
  });
  askChat_->Clicked.Subscribe([this] { askChatRequested_.Invoke(flow_->SelectedId()); });
  paletteToggle_->Clicked.Subscribe([this] {
    CheckDrawThread();
    paletteOpened_ = !paletteOpened_;
    Layout();
  });

  subscriptions_.push_back(flow_->SelectionChanged().SubscribeScoped([this](const auto&) { Rebind(); }));
  subscriptions_.push_back(flow_->TriggerRequested().SubscribeScoped([this] { triggerRequested_.Invoke(); }));
  subscriptions_.push_back(flow_->InsertRequested().SubscribeScoped([this](const std::string& id) {
    Edit([&](GraphEditor& editor) { editor.InsertBefore(id, "New activity"); });
  }));
  subscriptions_.push_back(
      flow_->RenameCommitted().SubscribeScoped([this](const std::string& id, const std::string& title) {
        Edit([&](GraphEditor& editor) { editor.Rename(id, title); });
      }));

  auto& notebook = *notebookBody_->Notes();
  const auto& queue = notebook.Queue();
  notebookBody_->RunAll()->Clicked.Subscribe([this, &notebook] {
    CheckDrawThread();
    notebook.Queue()->Enqueue(notebook.Cells());
    Rebind();
  });
  notebookBody_->Interrupt()->Clicked.Subscribe([this, &notebook] {
    CheckDrawThread();
    notebook.Queue()->Stop();
    Rebind();
  });
  // Restart also resets the run queue, while Clear outputs below empties the cells' outputs and
  // leaves the queue as it is.
  notebookBody_->RestartKernel()->Clicked.Subscribe([this, &notebook] {
    CheckDrawThread();
    notebook.Queue()->Reset();
    ForEachCell([](tirsane::NotebookCell& cell) { cell.ClearOutput(); });
    Rebind();
  });
  notebookBody_->ClearOutputs()->Clicked.Subscribe([this] {
    CheckDrawThread();
    ForEachCell([](tirsane::NotebookCell& cell) { cell.Outputs().clear(); });
    Rebind();
  });
  subscriptions_.push_back(notebook.RunCellRequested.SubscribeScoped(
      [this, &notebook](const std::shared_ptr<tirsane::NotebookCell>& cell) {
        notebook.Queue()->Enqueue({cell});
        Rebind();
      }));
  // The queue may report a change while a rebind is under way or with no editor; Rebind returns
  // early in both cases.
  subscriptions_.push_back(queue->Changed.SubscribeScoped([this] {
    CheckDrawThread();
    Rebind();
  }));

  BuildMenu();
  UpdateZoomLabel();
}

BuilderPage::~BuilderPage() = default;

// The shortcut texts name the keys that HandleKey answers, so a change to one needs the same
// change in the other. "Add activity at the end" needs no selection; the other three do nothing
// without one.
void BuilderPage::BuildMenu() {
  auto item = [](std::string text, std::optional<std::string> shortcut) {
    auto menuItem = std::make_shared<tirsane::MenuItem>(std::move(text));
    menuItem->ShortcutText = std::move(shortcut);
    return menuItem;
  };
  auto rename = item("Rename", "F2");
  rename->Clicked.Subscribe([this] {
    CheckDrawThread();
    if (const auto& id = flow_->SelectedId()) flow_->BeginRename(*id);
  });
  auto duplicate = item("Duplicate", "Ctrl+D");
  duplicate->Clicked.Subscribe([this] {
    CheckDrawThread();
    if (const auto id = flow_->SelectedId()) Edit([&](GraphEditor& editor) { editor.Duplicate(*id); });
  });
  auto remove = item("Delete", "Delete");
  remove->Clicked.Subscribe([this] {
    CheckDrawThread();
    DeleteSelected();
  });
  auto addAtEnd = item("Add activity at the end", std::nullopt);
  addAtEnd->Clicked.Subscribe([this] {
    CheckDrawThread();
    Edit([](GraphEditor& editor) { editor.AddAtEnd("New activity"); });
  });
  flow_->SetContextMenu({rename, duplicate, remove, tirsane::MenuItem::Separator(), addAtEnd});
}

void BuilderPage::Show(PipelineGraph graph, std::optional<PipelineDetail> detail) {
  CheckDrawThread();
  // The detail is kept when it belongs to this graph's pipeline and dropped otherwise, so the
  // Settings facts do not mix two pipelines. This and the two lines after it read `graph`, so they
  // must come before it is moved into the editor.
  detail_ = detail && detail->Id == graph.PipelineId ? std::move(detail) : std::nullopt;
  shownPipeline_ = graph.PipelineId;
  title_->SetText(graph.PipelineId);
  emptyNote_->SetIsVisible(false);
  editor_ = std::make_unique<GraphEditor>(std::move(graph));
  // Every Show makes a new editor, so the handler is attached again. It just passes the edited
  // graph on to the page's listeners; redrawing is left to whoever made the edit.
  editor_->Changed().Subscribe([this] {
    CheckDrawThread();
    graphEdited_.Invoke(editor_->Graph());
  });
  flow_->Select(std::nullopt);
  Rebind();
}

// Rebind does nothing without an editor, so the parts it would fill are set to their empty state
// by hand here. A part added to Rebind needs its empty state added here as well.
void BuilderPage::ShowWithoutGraph(std::string pipelineId) {
  CheckDrawThread();
  detail_.reset();
  // Dropped before the selection and the notebook are cleared, because both can lead back to
  // Rebind, which then finds no editor and leaves this empty state alone.
  editor_.reset();
  flow_->Select(std::nullopt);
  flow_->SetGraph(std::nullopt);
  undo_->SetIsEnabled(false);
  redo_->SetIsEnabled(false);
  for (const auto& row : paletteRows_) RemoveChild(row.get());
  paletteRows_.clear();
  ioFacts_->Show({{"Input", "\u2014"}, {"Output", "\u2014"}});
  settingsFacts_->Show({{"Name", "\u2014"}});
  BindNotebook(nullptr);
  validation_->SetText("No graph to check.");
  title_->SetText(pipelineId);
  emptyNote_->SetText(pipelineId + " has no graph yet.");
  emptyNote_->SetIsVisible(true);
  shownPipeline_ = std::move(pipelineId);
  Layout();
}

void BuilderPage::ShowNothingOpen(const std::string& why) {
  CheckDrawThread();
  // Once a pipeline has been shown, with or without a graph, this message no longer applies and
  // must not overwrite it.
  if (shownPipeline_) return;
  for (const auto& row : paletteRows_) RemoveChild(row.get());
  paletteRows_.clear();
  // The message is stored as a palette row, so the next rebind removes it along with the rest.
  auto row = PageText(12.5f, "No pipeline is open.");
  AddChild(row);
  paletteRows_.push_back(std::move(row));
  validation_->SetText("No graph to check.");
  emptyNote_->SetText(why);
  emptyNote_->SetIsVisible(true);
  Layout();
}

// Common path for graph changes: nothing happens without an editor, and the rebind follows because
// the editor's Changed handler does not redraw.
void BuilderPage::Edit(const std::function<void(GraphEditor&)>& change) {
  if (!editor_) return;
  change(*editor_);
  Rebind();
}

void BuilderPage::DeleteSelected() {
  const auto id = flow_->SelectedId();
  if (!editor_ || !id) return;
  editor_->Delete(*id);
  // The selection would otherwise still name the activity just deleted.
  flow_->Select(std::nullopt);
  Rebind();
}

void BuilderPage::ForEachCell(const std::function<void(tirsane::NotebookCell&)>& action) {
  for (const auto& cell : notebookBody_->Notes()->Cells()) action(*cell);
}

// True means the key was used here; false leaves it to the caller. Without an editor no key is
// used.
bool BuilderPage::HandleKey(const tirsane::KeyEvent& e) {
  CheckDrawThread();
  if (!editor_) return false;
  using tirsane::Key;
  const std::optional<std::string> selected = flow_->SelectedId();
  switch (e.Key) {
    case Key::Backspace:
    case Key::Delete:
      // During a rename, Delete and Backspace belong to the text being typed, so they are not
      // taken as deleting the activity.
      if (!selected || flow_->RenamingId()) return false;
      DeleteSelected();
      return true;
    case Key::Escape:
      if (!flow_->RenamingId()) return false;
      flow_->SetRenamingId(std::nullopt);
      flow_->Layout();
      return true;
    case Key::D:
      if (!e.IsShortcut() || !selected) return false;
      Edit([&](GraphEditor& editor) { editor.Duplicate(*selected); });
      return true;
    case Key::Z:
      // With the shortcut modifier, Z undoes and Shift+Z redoes; either counts as used even when
      // there is nothing left to undo or redo.
      if (!e.IsShortcut()) return false;
      if (e.Shift())
        editor_->Redo();
      else
        editor_->Undo();
      Rebind();
      return true;
    case Key::F2:
      if (!selected) return false;
      flow_->BeginRename(*selected);
      return true;
    default:
      return false;
  }
}

// Builds the page's contents again from the editor's graph and the flow's selection, so callers
// need not say what changed. The flag stays up until the notebook is bound and comes down before
// Layout.
void BuilderPage::Rebind() {
  CheckDrawThread();
  // A queue reset inside BindNotebook reports a change; the rebind under way covers it.
  if (!editor_ || rebinding_) return;
  rebinding_ = true;
  const PipelineGraph& graph = editor_->Graph();
  flow_->SetGraph(graph);
  undo_->SetIsEnabled(editor_->CanUndo());
  redo_->SetIsEnabled(editor_->CanRedo());

  // The rows leave the panel while paletteRows_ still owns them, since RemoveChild gets a bare
  // pointer.
  for (const auto& row : paletteRows_) RemoveChild(row.get());
  paletteRows_.clear();
  std::int32_t drafts = 0;
  for (const ActivityNode& node : graph.NodeList()) {
    if (node.IsDraft()) ++drafts;
    auto row = PageText(12.5f, node.Title + (node.IsDraft() ? "   draft" : "   " + node.ClassName));
    AddChild(row);
    paletteRows_.push_back(std::move(row));
  }

  // Points into the editor's graph, so it is good for this rebind and must not be kept past the
  // next edit.
  const ActivityNode* selected = flow_->SelectedId() ? graph.Node(*flow_->SelectedId()) : nullptr;
  const std::string dash = "\u2014";
  if (selected) {
    ioFacts_->Show({{"Class", selected->ClassName},
                    {"Kind", selected->Kind},
                    {"Owner", selected->IsDraft() ? "draft" : "agent"},
                    {"Input", OrDash(selected->InputDataset)},
                    {"Output", OrDash(selected->OutputDataset)},
                    {"Lines", selected->IsDraft() ? dash : base::Format(selected->Lines, "N0")}});
    const bool target = detail_ && !detail_->Container.empty();
    settingsFacts_->Show({{"Name", selected->Title},
                          {"Type", selected->Kind},
                          {"Referral target", target ? detail_->Container : dash},
                          {"Referral timeout", detail_ ? Duration(detail_->Timeout) : dash}});
  } else {
    ioFacts_->Show({{"Input", dash}, {"Output", dash}});
    settingsFacts_->Show({{"Name", dash}});
  }
  parameterFacts_->Show({});
  BindNotebook(selected);
  // One draft gives "1 draft activity awaiting review.", three give "3 draft activities awaiting
  // review."
  validation_->SetText(drafts > 0 ? std::to_string(drafts) + " draft " +
                                        (drafts == 1 ? "activity" : "activities") + " awaiting review."
                                  : "No problems found.");
  rebinding_ = false;
  Layout();
}

void BuilderPage::BindNotebook(const ActivityNode* activity) {
  CheckDrawThread();
  const std::optional<std::string> id = activity ? std::optional(activity->Id) : std::nullopt;
  // A rebind with the same activity stops here. Queue changes lead to rebinds; without this check
  // such a rebind would reset the queue in the middle of a run and swap the cells.
  if (id == notebookId_) return;
  notebookId_ = id;
  tirsane::Notebook& notebook = *notebookBody_->Notes();
  notebook.Queue()->Reset();
  notebook.Cells().clear();
  if (!activity) {
    // Header text makes ActivityNotebookBody hide its buttons and notebook; the empty text further
    // down brings them back.
    notebookBody_->Header()->SetText("Select an activity to see its notebook.");
  } else if (activity->IsDraft()) {
    notebookBody_->Header()->SetText(
        "This activity is a draft. It has never run, so there is nothing to show.");
  } else {
    notebookBody_->Header()->SetText("");
    // Cells are kept by activity id and filled on the first visit, with a Markdown heading and a
    // code line. A later visit gets the same cell objects, so their sources and outputs are still
    // there.
    auto& cells = cells_[activity->Id];
    if (cells.empty()) {
      auto markdown = std::make_shared<tirsane::NotebookCell>();
      markdown->SetKind(tirsane::NotebookCellKind::Markdown);
      markdown->SetSource("## " + activity->Title);
      auto code = std::make_shared<tirsane::NotebookCell>();
      code->SetSource("// " + activity->ClassName + " \u2014 " + std::to_string(activity->Lines) + " lines");
      cells = {markdown, code};
    }
    notebook.Cells() = cells;
  }
  notebookBody_->Layout();
}

void BuilderPage::UpdateZoomLabel() {
  CheckDrawThread();
  // A half goes to the even neighbour in the default rounding mode: a zoom of 112.5 shows "112%".
  zoomLabel_->SetText(base::Format(static_cast<std::int32_t>(std::nearbyint(flow_->Zoom())), "0") + "%");
  Layout();
}

std::string BuilderPage::Duration(const base::TimeSpan& span) {
  // Minutes are a total and do not roll over into hours: 7,384 seconds give 123 minutes and 4
  // seconds, "123m 04s".
  const std::int64_t minutes = span.Ticks() / base::TimeSpan::TicksPerMinute;
  const std::int64_t seconds = span.Ticks() / base::TimeSpan::TicksPerSecond % 60;
  return std::to_string(minutes) + "m " + base::Format(seconds, "00") + "s";
}

float BuilderPage::CollapseWidth() const {
  return collapseWidth_ > 0 ? collapseWidth_ : Bounds().Width();
}

// A width of zero does not rail the inspector. At 1200 the inspector is railed while the palette
// still shows; below 1100 the palette folds as well unless it was opened.
bool BuilderPage::RailedByWidth() const {
  const float width = CollapseWidth();
  return width > 0 && width < 1400;
}

bool BuilderPage::PaletteShown() const {
  return CollapseWidth() >= 1100 || paletteOpened_;
}

void BuilderPage::OnDraw(tirsane::gfx::Canvas& canvas) {
  Panel::OnDraw(canvas);
  if (!PaletteShown()) tirsane::gfx::DrawRecorder::Folded(canvas, "Activities", paletteToggle_->Bounds());
}

void BuilderPage::Layout() {
  const Rect& b = Bounds();
  const float y0 = b.Top + 12;
  float contentLeft = b.Left;
  const bool palette = PaletteShown();
  const Rect askChat = Rect::FromXYWH(b.Left + 12, b.Bottom - 12 - 28, PaletteWidth, 28);
  Place(*caption_, palette ? Rect::FromXYWH(b.Left + 12, y0, PaletteWidth, 16) : Rect());
  Place(*askChat_, palette ? askChat : Rect());
  float rowTop = y0 + 22;
  for (const auto& row : paletteRows_) {
    // Rows that would run into Ask Chat stay hidden rather than drawing over it.
    const bool fits = palette && rowTop + PaletteRowHeight <= askChat.Top - 4;
    Place(*row, fits ? Rect::FromXYWH(b.Left + 12, rowTop, PaletteWidth, PaletteRowHeight) : Rect());
    // With a top of 0 and a height of 600, rows start at 34 and must end by 556, so 20 of them
    // fit: the twentieth ends at 554.
    rowTop += PaletteRowHeight;
  }
  // A 12 margin, the 212 palette and another 12.
  if (palette) contentLeft = b.Left + 236;

  // Either cause is enough, so below 1400 the inspector stays railed whatever the collapse button
  // was set to.
  const bool railed = inspectorCollapsed_ || RailedByWidth();
  // The rail's 44 holds the collapse button: 6 before it, 28 for it and 10 after.
  const float contentRight = b.Right - (railed ? 44 : 380);
  Place(*collapse_, Rect::FromXYWH(contentRight + 6, y0, 28, 28));
  Place(*inspector_,
        railed ? Rect() : Rect::FromLTRB(contentRight, y0 + 34, b.Right, std::max(y0 + 34, b.Bottom - 12)));

  const float x = contentLeft + 12;
  Place(*undo_, Rect::FromXYWH(x, y0, 64, 28));
  Place(*redo_, Rect::FromXYWH(x + 72, y0, 64, 28));
  Place(*zoomOut_, Rect::FromXYWH(x + 144, y0, 40, 28));
  Place(*zoomIn_, Rect::FromXYWH(x + 192, y0, 40, 28));
  Place(*fit_, Rect::FromXYWH(x + 240, y0, 40, 28));
  Place(*zoomLabel_, Rect::FromXYWH(x + 288, y0 + 6, 56, 18));
  // Goes by width and not by PaletteShown, so the button remains while the palette is open and can
  // fold it again.
  const bool toggle = CollapseWidth() < 1100;
  Place(*paletteToggle_, toggle ? Rect::FromXYWH(x + 352, y0, 120, 28) : Rect());
  const float titleLeft = x + (toggle ? 480 : 352);
  Place(*title_, Rect::FromLTRB(titleLeft, y0 + 5, std::max(titleLeft, contentRight - 12), y0 + 23));

  const float lowerTop = b.Bottom - LowerPanelHeight;
  Place(*lower_, Rect::FromLTRB(contentLeft, lowerTop, contentRight, b.Bottom));
  // The max holds the height at zero or more when the page is too short for the toolbar and the
  // lower panel.
  const Rect canvas = Rect::FromLTRB(contentLeft, y0 + 36, contentRight, std::max(y0 + 36, lowerTop - 8));
  Place(*scroll_, canvas);
  Place(*emptyNote_, Rect::FromXYWH(canvas.Left + 12, canvas.Top + std::max(0.0f, canvas.Height() / 2 - 30),
                                    std::max(0.0f, canvas.Width() - 24), 20));
  // The flow is as tall as its rows (at least the viewport); the scroll view then shifts it by its offset.
  Place(*flow_, Rect::FromXYWH(canvas.Left, canvas.Top, canvas.Width(),
                               std::max(canvas.Height(), flow_->ExtentHeight())));
  Panel::Layout();
}

}  // namespace modules::datafactory
