/*
 * Runs the notebooks page: a searchable tree and the snippets on the left, the notebook with its
 * toolbar in the middle, and an inspector on the right. RefreshAsync reads the tree, snippets and
 * connections and makes the rows for them. The run commands only put cells into the notebook's
 * queue or change the queue's state, and the queue's Changed event leads back to Rebind. Rebind
 * rewrites the inspector's facts from the present queue, selection and notebook and ends in
 * Layout, so whatever alters one of these has to be followed by it.
 */
#include "modules/datafactory/screens/NotebooksPage.h"

#include <algorithm>
#include <exception>

#include "application/relay/FailureSentence.h"
#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "modules/datafactory/contracts/INotebookStore.h"
#include "modules/datafactory/screens/InspectorStack.h"
#include "modules/datafactory/screens/PageParts.h"
#include "modules/datafactory/services/ListItems.h"
#include "modules/datafactory/services/NotebookService.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TabItem.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/FactsGrid.h"
#include "tirsane/data/Notebook.h"
#include "tirsane/data/NotebookCell.h"
#include "tirsane/data/NotebookQueue.h"
#include "tirsane/scene/UiScene.h"

namespace modules::datafactory {

namespace {

using tirsane::gfx::Rect;

constexpr float FactsHeight = 96;
constexpr float NoteHeight = 40;

}  // namespace

NotebooksPage::NotebooksPage(std::shared_ptr<NotebookService> notebooks) : notebooks_(std::move(notebooks)) {
  using V = tirsane::ButtonVariant;
  using G = tirsane::IconGlyph;
  search_ = std::make_shared<tirsane::SearchBox>();
  search_->SetPlaceholder("Search notebooks\u2026");
  treeMessage_ = PageText(12.5f);
  snippetsHeading_ = PageText(11, "SNIPPETS", true);
  notebook_ = std::make_shared<tirsane::Notebook>();
  runAll_ = PageButton("Run all", V::Secondary, G::Play);
  stop_ = PageButton("Stop", V::Subtle, G::Pause);
  overflow_ = PageButton("", V::Subtle, G::More);
  connection_ = std::make_shared<tirsane::ComboBox>();
  connection_->SetPlaceholder("Connection");
  resume_ = PageButton("Resume", V::Secondary);
  cancel_ = PageButton("Cancel queued", V::Subtle);

  sessionFacts_ = std::make_shared<tirsane::FactsGrid>();
  cellFacts_ = std::make_shared<tirsane::FactsGrid>();
  cellNote_ = PageText(12.5f);
  notebookFacts_ = std::make_shared<tirsane::FactsGrid>();
  // Each inspector tab is a stack of blocks with fixed heights, so a block's content can be
  // rewritten by Rebind without moving the ones below it.
  auto session = std::make_shared<InspectorStack>();
  session->Add(sessionFacts_, FactsHeight);
  auto cell = std::make_shared<InspectorStack>();
  cell->Add(cellFacts_, FactsHeight);
  cell->Add(cellNote_, NoteHeight);
  auto notebook = std::make_shared<InspectorStack>();
  notebook->Add(notebookFacts_, FactsHeight);
  notebook->Add(PageText(12.5f, "A notebook run never writes to a sink and never appears in Monitoring."),
                NoteHeight);
  inspector_ = std::make_shared<tirsane::TabControl>();
  inspector_->Tabs().push_back(std::make_shared<tirsane::TabItem>("Session", session));
  inspector_->Tabs().push_back(std::make_shared<tirsane::TabItem>("Cell", cell));
  inspector_->Tabs().push_back(std::make_shared<tirsane::TabItem>("Notebook", notebook));

  for (const std::shared_ptr<tirsane::UiElement>& child :
       std::initializer_list<std::shared_ptr<tirsane::UiElement>>{search_, treeMessage_, snippetsHeading_,
                                                                  notebook_, runAll_, stop_, overflow_,
                                                                  connection_, resume_, cancel_, inspector_})
    AddChild(child);

  runAll_->Clicked.Subscribe([this] { RunAll(); });
  stop_->Clicked.Subscribe([this] { Stop(); });
  resume_->Clicked.Subscribe([this] { Resume(); });
  cancel_->Clicked.Subscribe([this] { CancelQueued(); });
  overflow_->Clicked.Subscribe([this] {
    // Without a scene there is nowhere to open a menu, and the click does nothing. Otherwise the
    // menu hangs from the button's lower left corner.
    if (tirsane::UiScene* scene = Scene())
      scene->OpenContextMenu(overflowItems_, {overflow_->Bounds().Left, overflow_->Bounds().Bottom});
  });
  subscriptions_.push_back(connection_->SelectionChanged.SubscribeScoped([this](int) { Rebind(); }));
  // Typing only marks the search as changed; the tree is not read again here. SearchRequested
  // marks it too and passes the query on to whoever listens, and RefreshAsync takes the mark away.
  subscriptions_.push_back(
      search_->TextChanged.SubscribeScoped([this](const std::string&) { Assign(searchChanged_, true); }));
  subscriptions_.push_back(search_->SearchRequested.SubscribeScoped([this](const std::string& query) {
    CheckDrawThread();
    searchChanged_ = true;
    searchRequested_.Invoke(query);
  }));
  subscriptions_.push_back(notebook_->SelectionChanged.SubscribeScoped([this](const auto&) { Rebind(); }));
  subscriptions_.push_back(
      notebook_->RunCellRequested.SubscribeScoped([this](const std::shared_ptr<tirsane::NotebookCell>& cell) {
        notebook_->Queue()->Enqueue({cell});
        Rebind();
      }));
  // Catches changes the queue makes on its own, such as a cell finishing. The commands below call
  // Rebind as well; a second pass does no harm, since it sets everything from current state.
  subscriptions_.push_back(notebook_->Queue()->Changed.SubscribeScoped([this] {
    CheckDrawThread();
    Rebind();
  }));
  BuildOverflow();
}

NotebooksPage::~NotebooksPage() = default;

// Appends to overflowItems_ without clearing it, so it is called once, from the constructor;
// another call would double the menu.
void NotebooksPage::BuildOverflow() {
  const auto item = [this](std::string text, std::function<void()> action) {
    CheckDrawThread();
    auto menuItem = std::make_shared<tirsane::MenuItem>(std::move(text));
    menuItem->Clicked.Subscribe(std::move(action));
    overflowItems_.push_back(std::move(menuItem));
  };
  item("Run selected cell", [this] {
    CheckDrawThread();
    RunSelected();
  });
  item("Run above", [this] {
    CheckDrawThread();
    RunAbove();
  });
  item("Run below", [this] {
    CheckDrawThread();
    RunBelow();
  });
  item("Restart kernel", [this] {
    CheckDrawThread();
    RestartKernel();
  });
  item("Clear all outputs", [this] {
    CheckDrawThread();
    ClearAllOutputs();
  });
  item("Add code cell", [this] {
    CheckDrawThread();
    AddCell(tirsane::NotebookCellKind::Code);
  });
  item("Add markdown cell", [this] {
    CheckDrawThread();
    AddCell(tirsane::NotebookCellKind::Markdown);
  });
  overflowItems_.push_back(tirsane::MenuItem::Separator());
  item("Save as snippet\u2026", [this] {
    CheckDrawThread();
    notBuiltRequested_.Invoke(
        "Save as snippet", "The save-to-folder picker is not drawn yet. Snippets can be inserted meanwhile.");
  });
}

// Reads the tree twice, once with the search text and once without, so that an empty result can be
// told apart from an install with no notebooks. Failures of these two reads are caught, noted and
// thrown on, so the caller still learns of them.
base::Task<> NotebooksPage::RefreshAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  // Cleared before the read begins, so that text typed while it is under way sets the mark again
  // and is not lost.
  searchChanged_ = false;
  base::wire::List<NotebookTreeNode> all;
  try {
    auto reading = notebooks_->TreeAsync(search_->Text(), cancellation);
    tree_ = co_await reading;
    auto readingAll = notebooks_->TreeAsync(std::nullopt, cancellation);
    all = co_await readingAll;
    // Reset only once both reads have succeeded. Until then an earlier refusal stays, and RunAll
    // goes on giving it as the reason.
    refusal_.reset();
  } catch (const application::RelayException& e) {
    // Only a relay fault is kept as a refusal; the general handler below composes a message but
    // leaves refusal_ alone.
    refusal_ = e.Fault().Message;
    ShowUnread(std::current_exception());
    throw;
  } catch (const base::OperationCanceledException&) {
    // Cancellation is not a failure to report, so it passes through with no message. This handler
    // has to stand before the general one, which would otherwise catch it.
    throw;
  } catch (...) {
    ShowUnread(std::current_exception());
    throw;
  }

  Drop(treeRows_);
  // Only the rows the tree's area has room for are made: the rest would be hidden, and an install of
  // many notebooks would otherwise cost a text block each.
  const auto add = [this](std::string text, bool folder) {
    CheckDrawThread();
    if (treeRows_.size() >= TreeRowsShown) return false;
    treeRows_.push_back(PageText(12.5f, std::move(text), folder));
    return true;
  };
  // The inner break leaves only the current folder. Once the limit is reached, adding the next
  // folder's heading fails as well, and that ends the outer loop.
  for (const NotebookTreeNode& folder : ItemsOf(tree_)) {
    if (!add(folder.Folder, true)) break;
    for (const NotebookSummary& notebook : ItemsOf(folder.Notebooks))
      if (!add("   " + notebook.Title + (notebook.Owner == NotebookOwner::Agent ? "   agent" : ""), false))
        break;
  }
  for (const auto& row : treeRows_) AddChild(row);
  // Empty when there are rows to show. Otherwise the unfiltered read decides between an install
  // without notebooks and a search that matched none.
  treeMessage_->SetText(!ItemsOf(tree_).empty() ? ""
                        : ItemsOf(all).empty()  ? "No notebooks yet"
                                                : "No notebook matches this search.");

  for (const auto& [row, snippet] : snippetRows_) RemoveChild(row.get());
  snippetRows_.clear();
  auto grouping = notebooks_->SnippetGroupsAsync(cancellation);
  const base::wire::List<SnippetGroup> groups = co_await grouping;
  for (const SnippetGroup& group : ItemsOf(groups)) {
    // Headings and snippets share one list so that Layout can run down it in order. A heading's
    // entry carries a snippet with only the group filled in, as a place holder for the pair.
    snippetRows_.emplace_back(PageText(11, base::ToUpperInvariant(group.first), true),
                              NotebookSnippet{.Group = group.first});
    for (const NotebookSnippet& snippet : ItemsOf(group.second))
      snippetRows_.emplace_back(PageText(12.5f, "   " + snippet.Label), snippet);
  }
  for (const auto& [row, snippet] : snippetRows_) AddChild(row);

  auto listing = notebooks_->Store()->ConnectionsAsync(std::move(cancellation));
  const base::wire::List<std::string> connections = co_await listing;
  // Filled only while the box has no items, so later refreshes leave the list, and the choice made
  // in it, as they are.
  if (connection_->Items().empty()) connection_->Items() = ItemsOf(connections);
  Rebind();
}

// Takes the failure as an exception pointer because it is called from inside the catch handlers,
// which then throw the same exception on.
void NotebooksPage::ShowUnread(const std::exception_ptr& failure) {
  CheckDrawThread();
  treeMessage_->SetText("The notebooks could not be read, so there is no tree to show. " +
                        application::FailureSentence(failure));
  Layout();
}

// RemoveChild gets raw pointers, so the rows are taken out while the vector still owns them and
// released afterwards.
void NotebooksPage::Drop(std::vector<std::shared_ptr<tirsane::TextBlock>>& rows) {
  for (const auto& row : rows) RemoveChild(row.get());
  rows.clear();
}

// Empty when nothing is selected, and also when the selected cell is not in the notebook's list,
// so callers may use the index without checking its range.
std::optional<std::size_t> NotebooksPage::SelectedIndex() const {
  const auto& cells = notebook_->Cells();
  const auto found = std::find(cells.begin(), cells.end(), notebook_->Selected());
  if (!notebook_->Selected() || found == cells.end()) return std::nullopt;
  return static_cast<std::size_t>(found - cells.begin());
}

// Needs at least one code cell. Without one the queue is left alone and a notice is raised
// instead, which names the install's refusal if one is held, as that is then the likelier reason
// for an empty notebook.
void NotebooksPage::RunAll() {
  CheckDrawThread();
  const auto& cells = notebook_->Cells();
  const bool anyCode = std::any_of(cells.begin(), cells.end(), [](const auto& cell) {
    return cell->Kind() == tirsane::NotebookCellKind::Code;
  });
  if (!anyCode) {
    notBuiltRequested_.Invoke("Run all",
                              refusal_ ? "Nothing to run: the install refused the notebooks: " + *refusal_
                                       : std::string("Nothing to run: this notebook has no code cell."));
    return;
  }
  notebook_->Queue()->Enqueue(cells);
  Rebind();
}

void NotebooksPage::RunSelected() {
  CheckDrawThread();
  if (const auto& cell = notebook_->Selected()) notebook_->Queue()->Enqueue({cell});
  Rebind();
}

void NotebooksPage::RunAbove() {
  CheckDrawThread();
  const auto index = SelectedIndex();
  if (!index) return;
  const auto& cells = notebook_->Cells();
  // Stops short of the selected cell. With five cells and index 2 selected, cells 0 and 1 are
  // queued; with index 0 the range is empty.
  notebook_->Queue()->Enqueue({cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(*index)});
  Rebind();
}

void NotebooksPage::RunBelow() {
  CheckDrawThread();
  const auto index = SelectedIndex();
  if (!index) return;
  const auto& cells = notebook_->Cells();
  // Starts with the selected cell itself: with five cells and index 2, cells 2, 3 and 4 are
  // queued. Together with RunAbove this covers each cell exactly once.
  notebook_->Queue()->Enqueue({cells.begin() + static_cast<std::ptrdiff_t>(*index), cells.end()});
  Rebind();
}

void NotebooksPage::Stop() {
  CheckDrawThread();
  notebook_->Queue()->Stop();
  Rebind();
}

void NotebooksPage::Resume() {
  CheckDrawThread();
  notebook_->Queue()->Resume();
  Rebind();
}

void NotebooksPage::CancelQueued() {
  CheckDrawThread();
  notebook_->Queue()->Cancel();
  Rebind();
}

// Resets the queue and then empties every cell's output; the cells and their text remain.
// ClearAllOutputs does the second half only and leaves the queue as it is.
void NotebooksPage::RestartKernel() {
  CheckDrawThread();
  notebook_->Queue()->Reset();
  for (const auto& cell : notebook_->Cells()) cell->ClearOutput();
  Rebind();
}

void NotebooksPage::ClearAllOutputs() {
  CheckDrawThread();
  for (const auto& cell : notebook_->Cells()) cell->ClearOutput();
  Rebind();
}

void NotebooksPage::AddCell(tirsane::NotebookCellKind kind) {
  CheckDrawThread();
  auto cell = std::make_shared<tirsane::NotebookCell>();
  cell->SetKind(kind);
  // The new cell goes to the end of the notebook, whatever is selected, and is then selected so
  // that the Cell tab describes it.
  notebook_->Cells().push_back(cell);
  notebook_->Select(cell);
  Rebind();
}

void NotebooksPage::Rebind() {
  CheckDrawThread();
  const tirsane::NotebookQueue& queue = *notebook_->Queue();
  const std::string dash = "\u2014";
  stop_->SetIsEnabled(queue.RunningCell() != nullptr);
  std::string connection = dash;
  // A connection picked in the box goes before the current notebook's own, and a dash stands for
  // neither.
  if (auto chosen = connection_->SelectedItem())
    connection = *chosen;
  else if (current_)
    connection = current_->Connection;
  // A running cell counts before a hold, so a held queue whose cell is still running reads busy
  // and turns to held when that cell is done.
  sessionFacts_->Show({{"Kernel", "C# script \u00B7 .NET 10"},
                       {"State", queue.RunningCell() ? "busy"
                                 : queue.Held()      ? "held"
                                                     : "idle"},
                       {"Queued", std::to_string(queue.PendingCells().size())},
                       {"Connection", connection}});

  const auto& cell = notebook_->Selected();
  if (!cell) {
    cellFacts_->Show({{"Cell", dash}});
    cellNote_->SetText("");
  } else if (cell->Kind() == tirsane::NotebookCellKind::Markdown) {
    cellFacts_->Show({{"Language", "Markdown"}});
    cellNote_->SetText("A markdown cell does not run, so it has no connection, timeout or cache.");
  } else {
    // Fixed texts, the same for every code cell; nothing here is read from the cell.
    cellFacts_->Show(
        {{"Language", "C# script"}, {"Connection", "Inherit"}, {"Timeout", "120 s"}, {"Cache", "off"}});
    cellNote_->SetText("");
  }

  if (!current_) {
    notebookFacts_->Show({{"Notebook", dash}});
  } else {
    notebookFacts_->Show(
        {{"Folder", current_->Folder},
         {"Owner", current_->Owner == NotebookOwner::Agent ? "agent" : "you"},
         {"Connection", current_->Connection},
         {"Cells", std::to_string(notebook_->Cells().size())},
         {"Last run", current_->LastRunLabel()},
         {"Committed", current_->Committed ? current_->Committed->ToString("dd MMM HH:mm") : "never"}});
  }
  // Needed because the queue strip and the Resume button come and go with the queue's state, and
  // only Layout shows or hides them.
  Layout();
}

void NotebooksPage::Layout() {
  const Rect& b = Bounds();
  // A narrow window narrows the side columns before the notebook's own toolbar runs under the inspector.
  const float c = std::clamp(b.Width() * 0.24f, MinLeftColumn, LeftColumn);
  const float h = TreeArea;
  const float v = std::clamp(b.Width() * 0.3f, MinInspectorWidth, InspectorWidth);
  Place(*search_, Rect::FromXYWH(b.Left + 10, b.Top + 10, c - 20, 28));
  float y = b.Top + 46;
  for (const auto& row : treeRows_) {
    // A row that would cross the foot of the tree's area gets an empty rectangle, which hides it.
    // The snippet rows below do the same at the page's foot.
    Place(*row, y + RowHeight <= b.Top + h ? Rect::FromXYWH(b.Left + 10, y, c - 20, RowHeight) : Rect());
    y += RowHeight;
  }
  // A failure's sentence wraps over the tree's room.
  Place(*treeMessage_, treeRows_.empty() ? Rect::FromXYWH(b.Left + 10, b.Top + 46, c - 20, h - 54) : Rect());
  Place(*snippetsHeading_, Rect::FromXYWH(b.Left + 10, b.Top + h + 8, c - 20, 16));
  y = b.Top + h + 28;
  for (const auto& [row, snippet] : snippetRows_) {
    Place(*row, y + RowHeight <= b.Bottom - 10 ? Rect::FromXYWH(b.Left + 10, y, c - 20, RowHeight) : Rect());
    y += RowHeight;
  }
  Place(*inspector_, Rect::FromLTRB(b.Right - v, b.Top, b.Right, b.Bottom));

  const float x0 = b.Left + c + 7;
  // What is left between the side columns and a gap of 7 at each. A page 1000 wide with columns of
  // 240 and 300 leaves 446, too little for the connection box, which is drawn from 660 on. Clamped
  // so that a very narrow page gives zero and not a negative width.
  const float middle = std::max(0.0f, b.Right - v - 7 - x0);
  const float ty = b.Top + 10;
  Place(*runAll_, Rect::FromXYWH(x0 + 10, ty, 92, 28));
  Place(*stop_, Rect::FromXYWH(x0 + 110, ty, 80, 28));
  Place(*overflow_, Rect::FromXYWH(x0 + 198, ty, 36, 28));
  Place(*connection_, middle >= 660 ? Rect::FromXYWH(x0 + 242, ty, 180, 28) : Rect());
  Place(*notebook_, Rect::FromLTRB(x0, b.Top + 46, x0 + middle, std::max(b.Top + 46, b.Bottom)));
  // The banner's place is known once the notebook has laid out.
  notebook_->Layout();
  // The two buttons are the page's own children, laid over the strip the notebook draws. Cancel
  // stands whenever the strip does, 10 from its right edge; Resume sits 8 to the left of it and
  // only while the queue is held.
  if (notebook_->ShowsQueueStrip()) {
    const Rect& banner = notebook_->QueueStripBounds();
    const float top = banner.Top + 3;
    const float height = std::max(0.0f, banner.Height() - 6);
    Place(*cancel_, Rect::FromXYWH(banner.Right - 130, top, 120, height));
    Place(*resume_,
          notebook_->Queue()->Held() ? Rect::FromXYWH(banner.Right - 228, top, 90, height) : Rect());
  } else {
    Place(*cancel_, Rect());
    Place(*resume_, Rect());
  }
  Panel::Layout();
}

}  // namespace modules::datafactory
