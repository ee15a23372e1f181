/*
 * Builds the Projects page, the dialog that edits a project and the dialog that edits a chat's
 * linked folders, and connects their buttons to the project and session services. Projects and
 * chats are read through ReadThenLandInPart, and the landing builds the rows or opens the dialog,
 * so the functions that start a read return before anything is shown. Both dialogs edit a shared
 * working list of folders that FillFolderRows draws and that goes to a service only on Save. After
 * a change is stored, the Projects page is rebuilt through the Dispatcher. The last part checks
 * the links a chat pane activates, hands them to the opener and brings a refusal back to the pane
 * that asked.
 */
#include "modules/chat/screens/ChatProjectsWiring.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "application/FrameReads.h"
#include "application/OpenerRefusal.h"
#include "application/PendingWork.h"
#include "base/DateTime.h"
#include "base/ErrorSentence.h"
#include "base/Files.h"
#include "base/Task.h"
#include "base/Text.h"
#include "base/http/Uri.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatStreamers.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/CountedNoun.h"
#include "modules/chat/screens/HeldDeletion.h"
#include "modules/chat/screens/IProjectContext.h"
#include "modules/chat/screens/ProjectDocumentNames.h"
#include "modules/chat/screens/ProjectListRow.h"
#include "modules/chat/screens/XdgOpenLauncher.h"
#include "modules/chat/services/ProjectEdit.h"
#include "modules/chat/services/ProjectService.h"
#include "modules/chat/services/SessionService.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/WindowedStack.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/ElementFrame.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/IFileDialogService.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/theme/Theme.h"

namespace modules::chat {
namespace {

// What the projects wiring alone keeps: why a project's deletion did not happen, by id (said beside it
// until it is asked again), and the page's read, a project's read before its dialog shows and a chat's
// before its folders' dialog shows, each dropped by the next of its kind.
struct ProjectsWiringPart {
  // ProjectRow and the page's row heights both depend on this map, so a change to it has to be
  // followed by RefreshProjectsPage.
  std::map<std::string, std::string> DeletionNotes;
  std::shared_ptr<base::CancellationTokenSource> PageRead;
  std::shared_ptr<base::CancellationTokenSource> EditRead;
  std::shared_ptr<base::CancellationTokenSource> FoldersRead;
};

using tirsane::ButtonVariant;

// Gives the element a size at the origin and returns the same element, so that the call can stand
// inside AddChild.
template <class T>
std::shared_ptr<T> Sized(std::shared_ptr<T> element, float width, float height) {
  element->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, width, height));
  return element;
}

std::shared_ptr<tirsane::TextBlock> Text(std::string text, float fontSize, float width, float height) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetText(std::move(text));
  block->SetFontSize(fontSize);
  block->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, width, height));
  return block;
}

// A vertical stack as tall as its children: a dialog takes its content's height as it stands.
void FitHeight(tirsane::StackPanel& stack, float width) {
  // Three children that ask for 26 each, with a spacing of 4, give 78 + 8 = 86. The gap is added
  // only from two children on: shown is unsigned, and with an empty stack shown - 1 would wrap to
  // a huge number.
  float height = 0;
  std::size_t shown = 0;
  for (const auto& child : stack.Children()) {
    height += child->SizeRequest().Height;
    ++shown;
  }
  if (shown > 1) height += stack.Spacing() * static_cast<float>(shown - 1);
  stack.SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, width, height));
}

// A project's row in the list.
constexpr float ProjectRowHeight = 32;
// A row that says why its project was not deleted is as tall as three lines of that sentence.
constexpr float ProjectNoteHeight = 48;

// The width of a dialog's content: the dialog's width without its padding.
constexpr float ProjectContentWidth = 560 - 32;
// The 540 here and the 560 above are written again in the SetWidth calls of the two dialogs; a
// change to one has to be made in both places.
constexpr float FoldersContentWidth = 540 - 32;

std::shared_ptr<tirsane::Button> MakeButton(std::string text, ButtonVariant variant, float width,
                                            float height) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(variant);
  return Sized(std::move(button), width, height);
}

std::shared_ptr<tirsane::StackPanel> Stack(tirsane::Orientation orientation, float spacing) {
  auto stack = std::make_shared<tirsane::StackPanel>();
  stack->SetOrientation(orientation);
  stack->SetSpacing(spacing);
  return stack;
}

// A borrowed pointer, null both without a scene and without a dialog service. The callers treat
// the two alike and leave the click without effect.
tirsane::IFileDialogService* FileDialogsOf(tirsane::UiScene* scene) {
  return scene ? scene->FileDialogs().get() : nullptr;
}

// "Link folder…": the chosen folder joins without write access.
std::shared_ptr<tirsane::Button> LinkFolderButton(tirsane::UiScene& scene, std::string title, float height,
                                                  std::shared_ptr<tirsane::StackPanel> rows,
                                                  ChatProjectsWiring::FolderList folders) {
  auto link = MakeButton("Link folder\u2026", ButtonVariant::Secondary, 130, height);
  // The handler shares rows and folders with the dialog, so a folder chosen later lands in the
  // same list that Save reads.
  link->Clicked.Subscribe([scene = &scene, title = std::move(title), rows, folders] {
    auto* dialogs = FileDialogsOf(scene);
    if (!dialogs) return;
    // The folder joins when the dialog answers and the path is found to be a folder, on the frame; the
    // window draws meanwhile.
    tirsane::IFileDialogService::WhenChosen(dialogs->PickFolderAsync(title), [rows, folders](
                                                                                 const std::string& path) {
      // One row per folder: a second row would carry a second Write box for the same folder.
      for (const LinkedFolder& linked : *folders)
        if (ChatProjectsWiring::SameFolder(linked.Path.value_or(""), path)) {
          // The list is left as it is; the rows are only drawn again with the sentence under them.
          ChatProjectsWiring::FillFolderRows(
              rows, folders, path + " is linked already; its row above keeps its own Write box.");
          return;
        }
      // What the path is, asked on the pool without opening it: a FIFO or a device (or a link to
      // one) is no folder, and a look at a stalled network folder would stall the frame.
      application::LandOnFrame(tirsane::FrameOf(*rows), std::make_shared<base::CancellationTokenSource>(),
                               base::Run([path] { return ChatProjectsWiring::FolderRefusal(path); }),
                               [rows, folders, path](const base::Task<std::optional<std::string>>& looked) {
                                 // A value here is the reason for refusing the path. The list
                                 // stays unchanged and the reason is shown under its rows.
                                 if (const std::optional<std::string>& refusal = looked.Result()) {
                                   ChatProjectsWiring::FillFolderRows(rows, folders, *refusal);
                                   return;
                                 }
                                 // Only Path is filled in; the user turns on Write afterwards with
                                 // the row's own check box.
                                 LinkedFolder folder;
                                 folder.Path = path;
                                 folders->push_back(std::move(folder));
                                 ChatProjectsWiring::FillFolderRows(rows, folders);
                               });
    });
  });
  return link;
}

// The file as a project document; none inside when it is over the cap (refused unread). A file that is
// not a regular file, or cannot be read, is an IOException naming it.
std::optional<ProjectDocument> ReadProjectDocumentFile(const std::string& path, base::DateTime now) {
  std::optional<std::string> bytes;
  try {
    // This gives three outcomes that callers tell apart: a document, an empty result for a file
    // over MaxBytes, and an exception for the rest.
    bytes = base::Files::ReadRegularFile(path, ProjectDocument::MaxBytes);
  } catch (const base::FileRefusedException& refused) {
    // Only the size refusal becomes an empty result. Other refusals go on to the caller, which
    // words them for the user.
    if (refused.OverLimit()) return std::nullopt;
    throw;
  }
  // The reader's own empty result is raised as "no such file" here. Returned as it is, it would be
  // taken for a file over the cap.
  if (!bytes) throw base::FileRefusedException(path, ENOENT);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
  // The document is named by the last part of the path: "/srv/docs/notes.md" becomes "notes.md".
  // The span only borrows bytes, which lives until this function returns.
  return ProjectDocument::FromFile(std::filesystem::path(path).filename().string(),
                                   std::span<const std::uint8_t>(data, bytes->size()), now);
}

// A list that is absent counts as zero, the same as an empty one.
std::size_t CountOf(const auto& list) {
  return list ? list->size() : 0;
}

// A project's row: its name, what it holds, Edit and "Add doc\u2026", and its documents' names.
std::shared_ptr<tirsane::UiElement> ProjectRow(const ChatProjectsWiring::State& state,
                                               const ChatProjectData& project) {
  // Copied because the handlers below run long after the reference to project has ended. A project
  // without an id is handled under the empty string.
  const std::string id = project.Id.value_or("");
  constexpr float spacing = 10;
  auto row = std::make_shared<ProjectListRow>(spacing);
  // Opening the row and clicking Edit raise the same event, so both lead to the same dialog.
  row->Opened.Subscribe([state, id] { state->Workbench->ProjectEditRequested.Invoke(id); });
  row->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, ProjectRowHeight));
  row->AddChild(Text(project.Name.value_or(""), 14, 220, 24));
  row->AddChild(Text(CountedNoun(static_cast<std::int64_t>(CountOf(project.Folders)), "folder") + " \u00b7 " +
                         CountedNoun(static_cast<std::int64_t>(CountOf(project.Documents)), "document"),
                     11.5f, 160, 24));
  const HeldDeletion::Notes& notes = state->PartOf<ProjectsWiringPart>()->DeletionNotes;
  if (const auto note = notes.find(id); note != notes.end()) {
    auto said = Text(note->second, 11.5f, 360, ProjectNoteHeight);
    said->SetColor(tirsane::Theme::Current()->Colors.StatusWarnText);
    // The tooltip repeats the whole sentence for the case where it does not fit the 360 by 48 box.
    said->SetTooltip(note->second);
    row->AddChild(said);
  }
  auto edit = MakeButton("Edit", ButtonVariant::Secondary, 60, 26);
  edit->Clicked.Subscribe([state, id] { state->Workbench->ProjectEditRequested.Invoke(id); });
  row->AddChild(edit);
  auto add = MakeButton("Add doc\u2026", ButtonVariant::Secondary, 90, 26);
  add->Clicked.Subscribe([state, id, name = project.Name.value_or("")] {
    // The scene is looked up at the click, not when the row is built, so the dialog opens on the
    // window that shows the page at that time.
    auto* dialogs = FileDialogsOf(state->Shell->ProjectsHost()->Scene());
    if (!dialogs) return;
    // Two pieces of work are tracked: the outer one lasts while the file dialog is open, the inner
    // one starts with the user's choice and covers reading and storing. The callback holds the
    // state weakly, so an unanswered dialog does not itself keep the composition alive.
    state->Work->Track(tirsane::IFileDialogService::WhenChosen(
                           dialogs->OpenFileAsync("Add a document to " + name, std::string()),
                           [weak = std::weak_ptr<ChatCompositionState>(state), id](const std::string& path) {
                             if (auto s = weak.lock())
                               s->Work->Track(ChatProjectsWiring::AddDocumentFromFileAsync(s, id, path),
                                              "the document added");
                           }),
                       "the document added");
  });
  row->AddChild(add);
  if (CountOf(project.Documents) > 0)
    row->AddChild(std::make_shared<ProjectDocumentNames>(project.Documents));
  // As wide as what it holds: a row of no width would hide its buttons' focus ring, which is drawn
  // only inside what every ancestor leaves in view.
  float width = 0;
  // Without a note or documents the children are 220 + 160 + 60 + 90 = 530 wide, and three gaps of
  // 10 make 560. At least these four children are present, so the count minus one cannot wrap
  // below zero.
  for (const auto& child : row->Children()) width += child->Bounds().Width();
  width += spacing * static_cast<float>(row->Children().size() - 1);
  // The height has to agree with the height callback in RefreshProjectsPage, which answers for a
  // row before it is built: 48 + 8 = 56 with a note, 32 without.
  row->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, width,
                                              state->PartOf<ProjectsWiringPart>()->DeletionNotes.contains(id)
                                                  ? ProjectNoteHeight + 8
                                                  : ProjectRowHeight));
  return row;
}

}  // namespace

std::optional<std::string> ChatProjectsWiring::FolderRefusal(const std::string& path) {
  std::error_code unknown;
  // status follows symbolic links, so a link to a folder is accepted. A path that is missing or
  // cannot be examined sets the error code instead of throwing, has no folder type and gets the
  // same refusal as a plain file.
  if (std::filesystem::is_directory(std::filesystem::status(path, unknown))) return std::nullopt;
  return path + " is not a folder; only a folder can be linked.";
}

void ChatProjectsWiring::RefreshProjectsPage(const State& state) {
  ChatCompositionState& s = *state;
  const std::shared_ptr<tirsane::WindowedStack>& page = s.Shell->ProjectsList();
  page->ClearChildren();
  // The heading and the button are children while the projects are items, so both sets are
  // emptied. The page then shows its heading and button at once, and the old rows do not linger
  // while the new read runs.
  page->SetItems(0, {}, {});
  page->AddChild(Text("Projects", 18, 400, 28));
  auto create = MakeButton("New project", ButtonVariant::Primary, 140, 32);
  create->SetHorizontalAlignment(tirsane::Alignment::Start);
  // No id stands for a new project; OpenProject then shows an empty dialog without reading the
  // store.
  create->Clicked.Subscribe([state] { state->Workbench->ProjectEditRequested.Invoke(std::nullopt); });
  page->AddChild(create);
  // Every project is read with its documents: on the pool, the rows added when the latest refresh's
  // read lands. One that fails says why under the button. Only the rows around the view are built.
  ChatCompositionState::ReadThenLandInPart<base::wire::List<ChatProjectData>>(
      state, &ProjectsWiringPart::PageRead,
      {tirsane::FrameOf(*page, s.Dispatcher), s.Work.get(), "the projects"},
      [store = s.Store](base::CancellationToken stop) { return store->ListProjectsAsync(stop); },
      [page](const State& held, const base::Task<base::wire::List<ChatProjectData>>& landed) {
        // The page already holds its heading and button here, so the failure is added below them
        // and New project stays usable.
        if (!landed.IsCompletedSuccessfully()) {
          page->AddChild(Text(base::ErrorSentence::Of("The projects could not be read", landed.Exception()),
                              12, 560, 24));
          return;
        }
        const base::wire::List<ChatProjectData> projects = landed.Result();
        // An absent list adds no rows and no message.
        if (!projects) return;
        // The row callbacks stay with the page for as long as it shows this list, so they hold the
        // state weakly and build no row once it is gone.
        std::weak_ptr<ChatCompositionState> weak = held;
        // The first callback gives the height of row i, the second builds it. They share one
        // projects list, so an index means the same project in both. The notes are copied at
        // landing: a note that comes later changes the heights only through another refresh.
        page->SetItems(
            projects->size(),
            [projects, notes = held->PartOf<ProjectsWiringPart>()->DeletionNotes](std::size_t i) {
              return notes.contains((*projects)[i].Id.value_or("")) ? ProjectNoteHeight + 8
                                                                    : ProjectRowHeight;
            },
            [weak, projects](std::size_t i,
                             std::shared_ptr<tirsane::UiElement>) -> std::shared_ptr<tirsane::UiElement> {
              auto state = weak.lock();
              return state ? ProjectRow(state, (*projects)[i]) : nullptr;
            });
      });
}

// The refresh comes first: the page is already emptied of its old rows when it is shown, and the
// new ones follow when the read lands.
void ChatProjectsWiring::ShowProjects(const State& state) {
  RefreshProjectsPage(state);
  state->Shell->ShowPage(state->Shell->ProjectsHost());
  state->Rail->SetSelectedIndex(state->RailIndex("Projects"));
}

// State and strings are taken by value because a coroutine keeps its parameters across a
// suspension; references could outlive what they refer to while the file is being read.
base::Task<> ChatProjectsWiring::AddDocumentFromFileAsync(State state, std::string projectId,
                                                          std::string path) {
  // The file is the user's and of any size: it is read on the pool, never on the frame.
  const base::DateTime now = state->UtcNow();
  // The lambda copies path and the time taken beforehand, so the pool thread does not touch the
  // state.
  auto reading = base::Run([path, now] { return ReadProjectDocumentFile(path, now); });
  std::optional<ProjectDocument> read;
  std::string refusal;
  try {
    read = co_await std::move(reading);
  } catch (...) {
    // The exception is put into words inside the handler, where it is still the current one; the
    // message box is posted after the handler has ended.
    refusal = base::ErrorSentence::Of(std::current_exception());
  }
  if (read) {
    // With the document read, the rest is the same as for one that comes from elsewhere: it is
    // stored first, then the page and the agent are renewed.
    auto adding = AddProjectDocumentAsync(state, std::move(projectId), std::move(*read));
    co_await std::move(adding);
    co_return;
  }
  // No document and no sentence means that the read ended without throwing, which is how
  // ReadProjectDocumentFile reports a file over the cap.
  const bool tooLarge = refusal.empty();
  // The box is posted to the frame because the coroutine may go on elsewhere after the read. If
  // the Projects page is on no scene by then, nothing is shown.
  state->Dispatcher->Post([state, tooLarge, refusal] {
    if (auto* scene = state->Shell->ProjectsHost()->Scene())
      tirsane::MessageBox::Show(*scene, tooLarge ? TooLargeTitle : NotAddedTitle,
                                tooLarge ? ProjectDocument::TooLargeSentence("Project documents") : refusal,
                                {}, {"OK"});
  });
}

base::Task<> ChatProjectsWiring::AddProjectDocumentAsync(State state, std::string projectId,
                                                         ProjectDocument document) {
  auto adding = state->Projects->AddDocumentAsync(std::move(projectId), std::move(document));
  // If storing fails, the exception leaves here for whoever awaits the task, and neither the page
  // refresh nor the agent's rebuild is posted.
  co_await std::move(adding);
  state->Dispatcher->Post([state] {
    RefreshProjectsPage(state);
    ChatStreamers::RebuildAgent(state);
  });
}

namespace {

// The project dialog for `project`, or for a new one.
std::shared_ptr<tirsane::Dialog> ShowProjectDialog(const ChatProjectsWiring::State& state,
                                                   tirsane::UiScene& shownOn,
                                                   const std::optional<ChatProjectData>& project) {
  ChatCompositionState& s = *state;
  tirsane::UiScene* scene = &shownOn;

  constexpr float W = ProjectContentWidth;
  auto content = Stack(tirsane::Orientation::Vertical, 6);
  content->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, W, 0));
  content->AddChild(Text("Name", 12, W, 18));
  auto name = std::make_shared<tirsane::TextBox>();
  name->SetText(project ? project->Name.value_or("") : std::string());
  name->SetPlaceholder("Project name");
  content->AddChild(Sized(name, W, 34));
  content->AddChild(Text("Project memory", 12, W, 18));
  auto memory = std::make_shared<tirsane::TextArea>();
  memory->SetText(project ? project->Memory.value_or("") : std::string());
  memory->SetPlaceholder("Project memory \u2014 instructions injected into every session in this project");
  content->AddChild(Sized(memory, W, 90));
  content->AddChild(
      Text("Linked folders \u2014 read is automatic, Write is opt-in per folder", 11.5f, W, 18));
  // A working copy shared by the rows, the link button and Save. Cancel only closes the dialog, so
  // edits made to the copy are dropped with it.
  auto folders = std::make_shared<std::vector<LinkedFolder>>();
  if (project && project->Folders) folders->assign(project->Folders->begin(), project->Folders->end());
  auto rows = Stack(tirsane::Orientation::Vertical, 4);
  content->AddChild(rows);
  content->AddChild(
      LinkFolderButton(*scene, "Link a folder (read access; Write is a separate toggle)", 30, rows, folders));
  // Filled only after rows and the link button have joined content. FillFolderRows finds the
  // dialog body through the parent of rows and sets its height from the children present; filled
  // earlier, the body would keep its height of zero or miss the button.
  ChatProjectsWiring::FillFolderRows(rows, folders);

  auto dialog = std::make_shared<tirsane::Dialog>();
  dialog->SetTitle(project ? "Project \u2014 " + project->Name.value_or("") : std::string("New project"));
  dialog->SetWidth(560);
  dialog->SetContent(content);
  dialog->Buttons().push_back(
      ChatProjectsWiring::Dismiss(dialog, MakeButton("Cancel", ButtonVariant::Secondary, 90, 32)));
  // Called once the store has the change: Home and the chats list pick it up at their next refresh;
  // the Projects page, which may be the one that asked, is rebuilt on the frame thread at once.
  auto refresh = [workbench = s.Workbench, weak = std::weak_ptr(state)] {
    workbench->RequestRefresh();
    // The state is held weakly both here and in the posted step, so neither a service still
    // working nor a queued frame call is what keeps it alive through this callback.
    if (auto held = weak.lock())
      held->Dispatcher->Post([weak] {
        if (auto again = weak.lock()) ChatProjectsWiring::RefreshProjectsPage(again);
      });
  };
  // Deleting and scheduling need a stored project's id, so a new project's dialog has neither
  // button.
  if (project) {
    const std::string id = project->Id.value_or("");
    auto remove = MakeButton("Delete project", ButtonVariant::Secondary, 130, 32);
    // The dialog owns this button and the button owns the handler; a strong reference back to the
    // dialog would form a cycle that keeps them alive.
    remove->Clicked.Subscribe(
        [state, weak = std::weak_ptr(dialog), id, refresh, named = project->Name.value_or("")] {
          if (auto open = weak.lock()) open->Close();
          // The dialog is closed before the outcome is known, so a failure is told in the
          // project's row through DeletionNotes. The pointer passed here aims at that map but
          // shares ownership of the whole ProjectsWiringPart, which keeps the map valid until the
          // deletion has ended.
          HeldDeletion::Track(
              {state->Work, state->Dispatcher,
               std::shared_ptr<HeldDeletion::Notes>(state->PartOf<ProjectsWiringPart>(),
                                                    &state->PartOf<ProjectsWiringPart>()->DeletionNotes)},
              state->Projects->DeleteAsync(id, refresh), id,
              "the deletion of the project \u201c" + named + "\u201d",
              [state] { ChatProjectsWiring::RefreshProjectsPage(state); });
        });
    auto schedule = MakeButton("Schedule\u2026", ButtonVariant::Subtle, 110, 32);
    schedule->SetGlyph(tirsane::IconGlyph::Clock);
    schedule->Clicked.Subscribe([state, weak = std::weak_ptr(dialog), id] {
      if (auto open = weak.lock()) open->Close();
      // The schedule editor is an optional hook; where it is not set, the click only closes the
      // dialog.
      if (state->OpenScheduleEditor) state->OpenScheduleEditor(id);
    });
    dialog->LeftButtons().push_back(remove);
    dialog->LeftButtons().push_back(schedule);
  }
  auto save = MakeButton("Save", ButtonVariant::Primary, 90, 32);
  save->Clicked.Subscribe([state, weak = std::weak_ptr(dialog), project, name, memory, folders, refresh] {
    auto open = weak.lock();
    // A name of blanks alone counts as none, and the dialog stays open with the problem shown at
    // the name box. The trimming serves this check only: the edit below receives the text as
    // typed.
    if (base::Trim(name->Text()).empty()) {
      if (open) open->ShowProblem("Give the project a name.", name.get());
      return;
    }
    if (open) open->Close();
    // The edit carries the complete state of the dialog, including the whole folder list, not just
    // what the user changed.
    ProjectEdit edit;
    edit.Name = name->Text();
    edit.Memory = memory->Text();
    edit.Folders = base::wire::MakeList(*folders);
    // Prepare combines the project as it was read, or none for a new one, with the edit. When it
    // returns nothing, no save is started.
    if (std::optional<ChatProjectData> prepared = state->Projects->Prepare(project, edit))
      state->Work->Track(state->Projects->SaveAsync(std::move(*prepared), refresh));
    // Applied for the workbench's current project scope, which need not be the project just
    // edited.
    if (state->ProjectContext) state->ProjectContext->ApplyProjectContext(state->Workbench->ProjectScope());
  });
  dialog->Buttons().push_back(save);
  // The buttons were pushed straight into the dialog's lists, so this call follows the last push
  // and comes before the dialog is shown.
  dialog->SyncChildren();
  scene->ShowDialog(dialog);
  // The name is what a user types first.
  scene->SetFocus(name.get());
  return dialog;
}

}  // namespace

// Returns the dialog only for a new project. For a stored one the result is null even when all
// goes well, because its dialog appears later; callers cannot read null as a failure.
std::shared_ptr<tirsane::Dialog> ChatProjectsWiring::OpenProject(const State& state,
                                                                 std::optional<std::string> projectId) {
  ChatCompositionState& s = *state;
  tirsane::UiScene* scene = s.Shell->Scene();
  if (!scene) return nullptr;
  if (!projectId) return ShowProjectDialog(state, *scene, std::nullopt);
  // The project is read with its documents: on the pool, its dialog shown when the read lands.
  ChatCompositionState::ReadThenLandInPart<std::optional<ChatProjectData>>(
      state, &ProjectsWiringPart::EditRead,
      {tirsane::FrameOf(*s.Shell, s.Dispatcher), s.Work.get(), "the project"},
      [store = s.Store, id = *projectId](base::CancellationToken stop) {
        return store->LoadProjectAsync(id, stop);
      },
      [](const State& held, const base::Task<std::optional<ChatProjectData>>& landed) {
        // The scene is asked for again at landing: the shell may have left its window while the
        // read ran, and then there is nowhere to show a dialog or a message.
        tirsane::UiScene* shown = held->Shell ? held->Shell->Scene() : nullptr;
        if (!shown) return;
        // Three endings are kept apart: the read failed, the read worked but the project is no
        // longer there, and the project was found.
        if (!landed.IsCompletedSuccessfully())
          tirsane::MessageBox::Show(
              *shown, "Project",
              base::ErrorSentence::Of("The project could not be read", landed.Exception()));
        else if (!landed.Result())
          tirsane::MessageBox::Show(*shown, "Project", ProjectGone);
        else
          ShowProjectDialog(held, *shown, landed.Result());
      });
  return nullptr;
}

namespace {

// The folders' dialog of the pane's chat `sessionId`, as `session` holds them.
std::shared_ptr<tirsane::Dialog> ShowSessionFolders(const ChatProjectsWiring::State& state,
                                                    tirsane::UiScene& shownOn,
                                                    const std::shared_ptr<ChatPanel>& pane,
                                                    const std::string& sessionId,
                                                    const ChatSessionData& stored) {
  tirsane::UiScene* scene = &shownOn;
  const ChatSessionData* session = &stored;
  // The same kind of working copy as in the project dialog. A chat's stored list may hold empty
  // entries; they are skipped, so the rows and Save deal with real folders only. Nothing refers to
  // the stored chat after this function returns.
  auto folders = std::make_shared<std::vector<LinkedFolder>>();
  if (session->Folders)
    for (const auto& folder : *session->Folders)
      if (folder) folders->push_back(*folder);
  auto rows = Stack(tirsane::Orientation::Vertical, 4);
  auto content = Stack(tirsane::Orientation::Vertical, 6);
  content->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, FoldersContentWidth, 0));
  content->AddChild(Text("Folders linked to this chat \u2014 read is automatic, Write is opt-in per folder",
                         11.5f, FoldersContentWidth, 18));
  content->AddChild(rows);
  content->AddChild(LinkFolderButton(*scene, "Link a folder to this chat (read auto; Write is the toggle)",
                                     32, rows, folders));
  // As in the project dialog, this comes after the link button is in place, so that the body's
  // height includes it.
  ChatProjectsWiring::FillFolderRows(rows, folders);

  auto dialog = std::make_shared<tirsane::Dialog>();
  dialog->SetTitle("Chat folders");
  dialog->SetWidth(540);
  dialog->SetContent(content);
  dialog->Buttons().push_back(
      ChatProjectsWiring::Dismiss(dialog, MakeButton("Cancel", ButtonVariant::Secondary, 90, 32)));
  auto save = MakeButton("Save", ButtonVariant::Primary, 90, 32);
  // The pane is held weakly and the chat's id by value: if the pane closes while the dialog is
  // open, the folders are still saved to the chat and only the pane's update is skipped.
  save->Clicked.Subscribe([state, weak = std::weak_ptr(dialog), weakPane = std::weak_ptr(pane),
                           id = sessionId, folders] {
    if (auto open = weak.lock()) open->Close();
    state->Work->Track(state->Sessions->SetFoldersAsync(id, base::wire::MakeList(*folders)));
    if (auto target = weakPane.lock()) {
      // The pane shows the folders just saved, without reading the chat back.
      ChatSessionData saved;
      // The chat's list type holds optional entries, so the plain folders are wrapped again to fit
      // it.
      saved.Folders =
          base::wire::MakeList(std::vector<std::optional<LinkedFolder>>(folders->begin(), folders->end()));
      // The saved folders have to be passed along: without them RefreshPaneFolders would set the
      // pane's list to empty. The badges are synced after it, once the new list is in place.
      ChatProjectsWiring::RefreshPaneFolders(state, *target, &saved);
      target->SyncFolderBadges();
    }
    // Comes last, so the agent is rebuilt when the pane's folder list already holds the new
    // choice.
    ChatStreamers::RebuildAgent(state);
  });
  dialog->Buttons().push_back(save);
  dialog->SyncChildren();
  scene->ShowDialog(dialog);
  return dialog;
}

}  // namespace

// Replaces what the state holds for this pane and does not read the store: the folders come from
// known alone. A pane without a session, or a call without known, ends with an empty list. The
// result says whether the pane has a saved session, not whether it has folders.
bool ChatProjectsWiring::RefreshPaneFolders(const State& state, ChatPanel& pane,
                                            const ChatSessionData* known) {
  ChatCompositionState& s = *state;
  const std::optional<std::string> sessionId = s.Workbench->SessionOf(pane);
  std::vector<LinkedFolder> folders;
  if (sessionId && known && known->Folders)
    for (const auto& folder : *known->Folders)
      if (folder) folders.push_back(*folder);
  // Stored even when empty, so that folders of a chat the pane showed before do not remain.
  s.PaneFolders[&pane] = std::move(folders);
  pane.SetHasSavedSession(sessionId.has_value());
  return sessionId.has_value();
}

std::shared_ptr<tirsane::Dialog> ChatProjectsWiring::OpenSessionFolders(
    const State& state, const std::shared_ptr<ChatPanel>& pane) {
  ChatCompositionState& s = *state;
  const std::optional<std::string> sessionId = s.Workbench->SessionOf(*pane);
  // A pane outside a scene, or one whose chat has no session yet, gets no dialog and starts no
  // read.
  if (!pane->Scene() || !sessionId) return nullptr;
  // The chat is read whole (its transcript is the user's, of any length): on the pool, the dialog
  // shown when the read lands.
  ChatCompositionState::ReadThenLandInPart<std::optional<ChatSessionData>>(
      state, &ProjectsWiringPart::FoldersRead,
      {tirsane::FrameOf(*pane, s.Dispatcher), s.Work.get(), "the chat's folders"},
      [store = s.Store, id = *sessionId](base::CancellationToken stop) {
        return store->LoadSessionAsync(id, stop);
      },
      [weakPane = std::weak_ptr(pane), id = *sessionId](
          const State& held, const base::Task<std::optional<ChatSessionData>>& landed) {
        // The pane may have been closed during the read; the result is then dropped without a
        // message.
        auto target = weakPane.lock();
        tirsane::UiScene* scene = target ? target->Scene() : nullptr;
        if (!scene) return;
        // A failed read is told in a box. A read that works but finds no chat shows nothing.
        if (!landed.IsCompletedSuccessfully())
          tirsane::MessageBox::Show(
              *scene, "Chat folders",
              base::ErrorSentence::Of("The chat could not be read", landed.Exception()));
        else if (landed.Result())
          ShowSessionFolders(held, *scene, target, id, *landed.Result());
      });
  // Null here means that the dialog is still to come, the same as for a stored project in
  // OpenProject.
  return nullptr;
}

bool ChatProjectsWiring::SameFolder(const std::string& a, const std::string& b) {
  const auto normal = [](const std::string& path) {
    // Compares the text of the paths without touching the disk: "/data/./src/" and
    // "/data/lib/../src" both become "/data/src". Normalising keeps a trailing slash, so it is cut
    // off afterwards, except from "/" itself, which must not become empty. Links are not resolved,
    // so a folder and a link to it count as two.
    std::string text = std::filesystem::path(path).lexically_normal().string();
    while (text.size() > 1 && text.ends_with('/')) text.pop_back();
    return text;
  };
  return normal(a) == normal(b);
}

// Draws the rows anew from the list, which is the single source of what is shown. The handlers
// remember a position in the list, so a change that adds or removes an entry has to end in another
// call here to give the rows fresh positions.
void ChatProjectsWiring::FillFolderRows(const std::shared_ptr<tirsane::StackPanel>& panel,
                                        const FolderList& folders, const std::optional<std::string>& note) {
  panel->ClearChildren();
  for (std::size_t i = 0; i < folders->size(); ++i) {
    const LinkedFolder& folder = (*folders)[i];
    auto row = Stack(tirsane::Orientation::Horizontal, 6);
    row->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 26));
    auto write = std::make_shared<tirsane::CheckBox>();
    write->SetText("Write");
    // Set before the handler is subscribed, so that showing the stored value does not count as a
    // change by the user.
    write->SetIsChecked(folder.Write);
    // The position is checked because the list is shared and may have become shorter than when
    // this row was drawn. No refill is needed: the box already shows its new state and the
    // positions stay the same.
    write->CheckedChanged.Subscribe([folders, i](bool on) {
      if (i >= folders->size()) return;
      LinkedFolder changed;
      changed.Path = (*folders)[i].Path;
      changed.Write = on;
      (*folders)[i] = std::move(changed);
    });
    // The toggle's caption and the path read at one size, centred on one line.
    write->SetFontSize(12);
    write->SetVerticalAlignment(tirsane::Alignment::Center);
    row->AddChild(Sized(write, 64, 22));
    auto path = Text(folder.Path.value_or(""), 12, 310, 17);
    path->SetVerticalAlignment(tirsane::Alignment::Center);
    row->AddChild(path);
    auto remove = MakeButton("\u00d7", ButtonVariant::Subtle, 24, 22);
    // Weak because the panel owns the row, the row its button and the button this handler; a
    // strong pointer would close the circle.
    std::weak_ptr<tirsane::StackPanel> weakPanel = panel;
    remove->Clicked.Subscribe([weakPanel, folders, i] {
      auto rows = weakPanel.lock();
      if (!rows || i >= folders->size()) return;
      // The folders behind the removed one move up: with three entries, removing position 1 puts
      // the third at position 1. The refill gives its row that new position.
      folders->erase(folders->begin() + static_cast<std::ptrdiff_t>(i));
      FillFolderRows(rows, folders);
    });
    row->AddChild(remove);
    panel->AddChild(row);
  }
  // The note lasts until the next fill, since it is a child like the rows and goes with them at
  // ClearChildren.
  if (note) {
    // The sentence names a path and wraps: it takes the lines it needs before the list is measured, or
    // its second line runs under what follows the list.
    auto said = Text(*note, 12, 400, 17);
    tirsane::UiElement::Place(*said, tirsane::gfx::Rect::FromXYWH(0, 0, 400, 17));
    said->Layout();
    said->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 400, said->Bounds().Height()));
    panel->AddChild(said);
  }
  // The rows and the dialog body around them grow and shrink with the list.
  auto* body = dynamic_cast<tirsane::StackPanel*>(panel->Parent());
  // Inside a dialog the panel's parent is the content stack, whose width was fixed when it was
  // made. A panel without such a parent keeps its own width and is fitted alone.
  const float width = body ? body->Bounds().Width() : panel->Bounds().Width();
  // The panel comes first because the body's height is the sum of its children, the panel among
  // them; the other way round the body would be sized by the panel's old height.
  FitHeight(*panel, width);
  if (body) FitHeight(*body, width);
}

// Makes the button close the dialog and returns it, so that it can be pushed straight into the
// button list. The reference is weak because the dialog will own the button.
std::shared_ptr<tirsane::Button> ChatProjectsWiring::Dismiss(const std::shared_ptr<tirsane::Dialog>& dialog,
                                                             std::shared_ptr<tirsane::Button> button) {
  button->Clicked.Subscribe([weak = std::weak_ptr(dialog)] {
    if (auto open = weak.lock()) open->Close();
  });
  return button;
}

bool ChatProjectsWiring::IsOpenableLink(const std::string& link) {
  // Spaces and control characters belong in no address; refusing them keeps what reaches the opener
  // exactly what was checked.
  for (const char c : link)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  // Reached only when the loop has found no byte up to 0x20 and no 0x7f. The cast in that loop
  // matters: where char is signed, bytes from 0x80 up would be negative and be refused as control
  // characters. An empty link passes the loop, so the answer for it comes from the parser.
  return base::http::Uri::TryParseHttp(link).has_value();
}

void ChatProjectsWiring::WireLinks(const State& state, const std::shared_ptr<ChatPanel>& pane) {
  // The handlers below stay with the launcher and the pane, so they hold both the state and the
  // pane weakly and do nothing once these are gone.
  std::weak_ptr<ChatCompositionState> weak = state;
  std::weak_ptr<ChatPanel> weakPane = pane;
  // Links this pane handed to the opener whose answer has not come: the answer goes to the pane that
  // opened the link.
  auto opened = std::make_shared<std::pair<std::mutex, std::multiset<std::string>>>();
  // Refusals can be heard only from an XdgOpenLauncher; with another launcher, links are still
  // checked and opened but no refusal notice is wired.
  if (auto xdg = std::dynamic_pointer_cast<XdgOpenLauncher>(state->Launcher)) {
    std::weak_ptr<tirsane::FrameDispatcher> dispatcher = state->Dispatcher;
    xdg->Refused().Subscribe([opened, weakPane, dispatcher](std::string link, std::string opener, int code) {
      {
        // The set is changed by a click and by the launcher's answer, which need not come on the
        // same thread, so both sides take the lock. It is held only around the set, not while the
        // notice is made and posted.
        std::lock_guard lock(opened->first);
        auto found = opened->second.find(link);
        // Each pane wired here hears the launcher's refusals, so a link that this pane has not
        // recorded is left for another pane to report.
        if (found == opened->second.end()) return;
        // Erasing by iterator removes a single entry. Erasing by value would drop equal links
        // together, and the second refusal of a link opened twice would then find nothing and go
        // unsaid.
        opened->second.erase(found);
      }
      std::string sentence = application::OpenerRefusal(LinkNotOpened, opener, code, "open the link again");
      // The notice is posted because it changes the pane, which belongs to the frame. The pane is
      // looked up again when the post runs, as it may have closed in between.
      if (auto frames = dispatcher.lock())
        frames->Post([weakPane, sentence = std::move(sentence)] {
          if (auto p = weakPane.lock()) p->ShowNotice(sentence);
        });
    });
  }
  pane->LinkActivated.Subscribe([weak, weakPane, opened](const std::string& link) {
    auto s = weak.lock();
    auto target = weakPane.lock();
    if (!s || !target) return;
    // A link that fails the check is neither recorded nor passed on; the pane says so at once.
    if (!IsOpenableLink(link)) {
      target->ShowNotice(LinkRefused);
      return;
    }
    {
      // Recorded before the link is opened: a refusal may come back at once, and one that arrived
      // ahead of the entry would be taken for another pane's.
      std::lock_guard lock(opened->first);
      opened->second.insert(link);
    }
    s->OpenExternal(link);
  });
}

}  // namespace modules::chat
