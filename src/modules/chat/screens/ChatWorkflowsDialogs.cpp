/*
 * Shows the dialogs that create, rename and delete a workflow, and starts the task behind each
 * confirmed choice. Creating and renaming open at once, from the form or from the name in the
 * library's rows; deleting first reads the store for what the deletion touches and opens its
 * confirmation when that read lands. The dialogs need the workflows page to be in a scene, and
 * nothing opens without one. The buttons' handlers hold the composition state weakly and hand the
 * task to its Work, so the task runs on after the dialog has closed.
 */
#include "modules/chat/screens/ChatWorkflowsWiring.h"

#include <algorithm>
#include <optional>
#include <string>

#include "application/FrameReads.h"
#include "application/PendingWork.h"
#include "base/CancellationToken.h"
#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatWorkflowsWiringParts.h"
#include "modules/chat/screens/workflows/ChatWorkflowsPage.h"
#include "modules/chat/screens/workflows/WorkflowLibraryPanel.h"
#include "modules/chat/screens/workflows/WorkflowNewDialogBody.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/ElementFrame.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat::workflows_wiring {
namespace {

constexpr float RenameDialogWidth = 420;

std::shared_ptr<tirsane::Button> WorkflowDialogButton(std::string text, tirsane::ButtonVariant variant) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(variant);
  return button;
}

// What a workflow's deletion would touch: its name, the runs it made and the workflows naming it as a
// sub-workflow. No name when the workflow is not stored any more.
struct WorkflowUses {
  std::optional<std::string> Name;
  int Runs = 0;
  std::vector<std::string> Referencing;
};

// The store and the id are taken by value because a coroutine outlives the call that starts it:
// references could dangle once it suspends.
base::Task<WorkflowUses> ReadWorkflowUsesAsync(std::shared_ptr<IChatStore> store, std::string workflowId,
                                               base::CancellationToken stop) {
  WorkflowUses uses;
  auto listing = store->ListWorkflowsAsync(stop);
  const auto stored = co_await std::move(listing);
  // A null listing leaves Name unset, the same outcome as a workflow that is gone.
  if (stored)
    for (const auto& workflow : *stored) {
      // An unnamed workflow yields an empty Name, not an absent one, so it still counts as stored.
      // Other workflows are matched by finding the id as plain text in their document; one without
      // a document is passed over, and the workflow never lists itself.
      if (workflow.Id == workflowId && !uses.Name)
        uses.Name = workflow.Name.value_or("");
      else if (workflow.Id != workflowId && workflow.Document &&
               workflow.Document->find(workflowId) != std::string::npos)
        uses.Referencing.push_back(workflow.Name.value_or(""));
    }
  // Without a name there is nothing to confirm, so the runs are not read.
  if (!uses.Name) co_return uses;
  auto listingRuns = store->ListRunsAsync(stop);
  const auto runs = co_await std::move(listingRuns);
  // Runs stays 0 when the store gives no list of runs.
  if (runs)
    uses.Runs = static_cast<int>(std::count_if(
        runs->begin(), runs->end(), [&](const auto& run) { return run.WorkflowId == workflowId; }));
  co_return uses;
}

// Needs uses.Name to be set, since the title and the handler dereference it; the caller checks
// that first.
void ShowDeleteConfirmation(const WorkflowsState& state, tirsane::UiScene& shownOn,
                            const std::string& workflowId, const WorkflowUses& uses) {
  tirsane::UiScene* scene = &shownOn;
  auto text = std::make_shared<tirsane::TextBlock>();
  text->SetText(ChatWorkflowsWiring::DeleteMessage(uses.Runs, uses.Referencing));
  text->SetFontSize(12.5f);
  text->SetLineSpacing(1.5f);
  text->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 80));
  auto dialog = std::make_shared<tirsane::Dialog>();
  dialog->SetTitle("Delete \u201c" + *uses.Name + "\u201d?");
  dialog->SetContent(text);
  dialog->SetWidth(460);
  auto cancel = WorkflowDialogButton("Cancel", tirsane::ButtonVariant::Secondary);
  auto remove = WorkflowDialogButton("Delete", tirsane::ButtonVariant::Primary);
  // The handlers take the dialog as a raw pointer: the dialog holds its buttons and they hold the
  // handlers, so a shared pointer here would be a cycle that keeps the dialog alive for good.
  tirsane::Dialog* raw = dialog.get();
  std::weak_ptr<ChatCompositionState> weak = state;
  cancel->Clicked.Subscribe([raw] { raw->Close(); });
  remove->Clicked.Subscribe([raw, weak, workflowId, name = *uses.Name] {
    raw->Close();
    // With the state gone the press only closes the dialog, and nothing is deleted.
    if (auto held = weak.lock())
      held->Work->Track(DeleteWorkflowAsync(held, workflowId),
                        "the deletion of the workflow \u201c" + name + "\u201d");
  });
  dialog->Buttons() = {cancel, remove};
  scene->ShowDialog(dialog);
}

}  // namespace

}  // namespace modules::chat::workflows_wiring

namespace modules::chat {

void ChatWorkflowsWiring::ShowNewWorkflowDialog(const std::shared_ptr<ChatCompositionState>& state) {
  tirsane::UiScene* scene = state->WorkflowsPage->Scene();
  if (!scene) return;
  auto body = std::make_shared<WorkflowNewDialogBody>();
  auto dialog = std::make_shared<tirsane::Dialog>();
  dialog->SetTitle("New workflow");
  dialog->SetContent(body);
  dialog->SetWidth(480);
  auto cancel = workflows_wiring::WorkflowDialogButton("Cancel", tirsane::ButtonVariant::Secondary);
  auto create = workflows_wiring::WorkflowDialogButton("Create", tirsane::ButtonVariant::Primary);
  tirsane::Dialog* raw = dialog.get();
  WorkflowNewDialogBody* form = body.get();
  std::weak_ptr<ChatCompositionState> weak = state;
  cancel->Clicked.Subscribe([raw] { raw->Close(); });
  create->Clicked.Subscribe([raw, form, weak] {
    // The choice is copied out of the form before the dialog closes, so the task does not depend
    // on the form's boxes.
    const auto [name, fromSample] = form->Choice();
    // A missing name is reported at its box and the dialog stays open, with nothing created.
    if (name.empty()) {
      raw->ShowProblem("Give the workflow a name.", form->NameBox().get());
      return;
    }
    raw->Close();
    if (auto held = weak.lock()) held->Work->Track(CreateWorkflowAsync(held, name, fromSample));
  });
  dialog->Buttons() = {cancel, create};
  scene->ShowDialog(dialog);
  // The name is what a user types first.
  scene->SetFocus(form->NameBox().get());
}

void ChatWorkflowsWiring::ShowRenameWorkflowDialog(const std::shared_ptr<ChatCompositionState>& state,
                                                   const std::string& workflowId) {
  tirsane::UiScene* scene = state->WorkflowsPage->Scene();
  if (!scene) return;
  // The name as the library lists it: reading every stored workflow for one name cost the frame as much
  // as the largest of them. A rename is asked from the workflow's row, so the row is there.
  std::optional<std::string> name;
  for (const auto& [row, view] : state->WorkflowsPage->Library()->Rows())
    if (row.Id == workflowId) name = row.Name;
  // With no row for the id there is no name to start from, and no dialog opens.
  if (!name) return;
  auto box = std::make_shared<tirsane::TextBox>();
  box->SetText(*name);
  box->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 30));
  auto dialog = std::make_shared<tirsane::Dialog>();
  dialog->SetTitle("Rename workflow");
  dialog->SetContent(box);
  dialog->SetWidth(workflows_wiring::RenameDialogWidth);
  auto cancel = workflows_wiring::WorkflowDialogButton("Cancel", tirsane::ButtonVariant::Secondary);
  auto rename = workflows_wiring::WorkflowDialogButton("Rename", tirsane::ButtonVariant::Primary);
  tirsane::Dialog* raw = dialog.get();
  // The rename can finish after the dialog is gone. The raw pointers are used in its answer only
  // once this weak pointer shows that the dialog, which holds the box and the button, is still
  // there.
  std::weak_ptr<tirsane::Dialog> weakDialog = dialog;
  tirsane::TextBox* field = box.get();
  std::weak_ptr<ChatCompositionState> weak = state;
  tirsane::Button* renaming = rename.get();
  // Why the name was refused stays under the box, the dialog open for another try. While the rename runs
  // its button waits, so that a second press does not rename over the first.
  rename->Clicked.Subscribe([raw, weakDialog, field, weak, workflowId, renaming] {
    // Trimmed first, so a name of spaces alone is refused as empty and "  Build " is stored as
    // "Build".
    const std::string name = base::Trim(field->Text());
    if (name.empty()) {
      raw->ShowProblem("Give the workflow a name.", field);
      return;
    }
    auto held = weak.lock();
    if (!held) return;
    // Disabled only after the checks above: their early returns would otherwise leave a button
    // that nothing enables again.
    renaming->SetIsEnabled(false);
    held->Work->Track(workflows_wiring::RenameWorkflowAsync(
        held, workflowId, name, [raw, weakDialog, field, renaming](std::optional<std::string> refusal) {
          if (!weakDialog.lock()) return;
          // Enabled before the answer is looked at, so a refused name can be corrected and sent
          // again. No refusal means the rename went through, and the dialog closes.
          renaming->SetIsEnabled(true);
          if (refusal)
            raw->ShowProblem(*refusal, field);
          else
            raw->Close();
        }));
  });
  // This closes the dialog but does not stop a rename already under way.
  cancel->Clicked.Subscribe([raw] { raw->Close(); });
  dialog->Buttons() = {cancel, rename};
  scene->ShowDialog(dialog);
  // Typing goes into the name at once.
  scene->SetFocus(field);
}

// Builds up to two paragraphs, split by a blank line. With 3 runs and the names A and B it gives
// "3 runs keep their history…" and then "“A”, “B” reference this as a sub-workflow…"; with 0 runs
// and no names, only "Nothing else references it."
std::string ChatWorkflowsWiring::DeleteMessage(int runs, const std::vector<std::string>& referencingNames) {
  std::vector<std::string> lines;
  if (runs > 0)
    lines.push_back(std::to_string(runs) + " run" + (runs == 1 ? "" : "s") +
                    " keep their history \u2014 the workflow chip reads \"deleted\".");
  if (!referencingNames.empty()) {
    std::string names;
    for (const auto& name : referencingNames)
      names += (names.empty() ? "" : ", ") + ("\u201c" + name + "\u201d");
    // The verb takes its "s" with a single name: "“A” references", but "“A”, “B” reference".
    lines.push_back(names + " reference" + (referencingNames.size() == 1 ? "s" : "") +
                    " this as a sub-workflow and will fail validation until re-pointed.");
  }
  if (lines.empty()) lines.push_back("Nothing else references it.");
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : "\n\n") + line;
  return text;
}

// Every workflow (with its document) and every run are read for the confirmation: on the pool, the
// dialog shown when the read lands. A read that fails says why and deletes nothing.
void ChatWorkflowsWiring::ShowDeleteWorkflowDialog(const std::shared_ptr<ChatCompositionState>& state,
                                                   const std::string& workflowId) {
  // Checked before the read, so the store is not read for a dialog that has no scene to appear in.
  if (!state->WorkflowsPage->Scene()) return;
  application::ReadThenLand<workflows_wiring::WorkflowUses>(
      state, &ChatCompositionState::WorkflowDeleteRead,
      {tirsane::FrameOf(*state->WorkflowsPage, state->Dispatcher), state->Work.get(), "the workflow's uses"},
      [store = state->Store, workflowId](base::CancellationToken stop) {
        return workflows_wiring::ReadWorkflowUsesAsync(store, workflowId, stop);
      },
      [workflowId](const std::shared_ptr<ChatCompositionState>& held,
                   const base::Task<workflows_wiring::WorkflowUses>& landed) {
        // The scene is looked up again because the page may have left it during the read; the
        // answer is then dropped.
        tirsane::UiScene* scene = held->WorkflowsPage ? held->WorkflowsPage->Scene() : nullptr;
        if (!scene) return;
        // Result() is touched only after success. A read that succeeds without a name means the
        // workflow is already gone, and neither a message nor a confirmation appears.
        if (!landed.IsCompletedSuccessfully())
          tirsane::MessageBox::Show(
              *scene, "Delete workflow",
              base::ErrorSentence::Of("What the workflow is used by could not be read", landed.Exception()));
        else if (landed.Result().Name)
          workflows_wiring::ShowDeleteConfirmation(held, *scene, workflowId, landed.Result());
      });
}

}  // namespace modules::chat
