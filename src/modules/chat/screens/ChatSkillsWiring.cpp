/*
 * Connects the events of the settings page's skills section to the skill service and brings the
 * results back to the section. Opening, saving and scanning go through ReadThenLand, whose work
 * captures the service and copies of its arguments, while its landing step gets the state back;
 * removing and creating run directly in the click handler. Refresh is where changes meet: it shows
 * the kept scan, joins or starts a newer one, and holds callbacks in SkillsLanded until a current
 * scan is shown. Attach has to run before a request is handled, since it creates the service the
 * handlers use.
 */
#include "modules/chat/screens/ChatSkillsWiring.h"

#include "application/FrameReads.h"
#include "base/ErrorSentence.h"
#include "base/Text.h"
#include "modules/chat/agents/skills/SkillFrontmatter.h"
#include "modules/chat/agents/skills/SkillService.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "modules/chat/screens/skills/ChatSkillsSection.h"
#include "modules/chat/screens/skills/SkillNewDialogBody.h"
#include "modules/chat/screens/skills/SkillText.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/ElementFrame.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat {
namespace {

std::shared_ptr<tirsane::Button> SkillDialogButton(std::string text, tirsane::ButtonVariant variant) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(variant);
  return button;
}

using State = std::shared_ptr<ChatCompositionState>;

void SayFailure(const ChatCompositionState& state, const std::string& title, const std::string& lead,
                const std::exception_ptr& error) {
  // The scene is looked up when the failure is reported, since a read may land long after its
  // click. Without a scene the message is dropped.
  if (tirsane::UiScene* shown = state.SettingsPage->Scene())
    tirsane::MessageBox::Show(*shown, title, base::ErrorSentence::Of(lead, error), {}, {"OK"});
}

// A skill's files are read on the pool; its editor shows when they land.
void OpenSkill(const State& state, const SkillEntry& entry) {
  ChatCompositionState& s = *state;
  // The work holds the service and its own copy of the entry, so it neither touches the state nor
  // depends on the caller's reference.
  application::ReadThenLand<SkillDraft>(
      state, &ChatCompositionState::SkillOpenRead,
      {tirsane::FrameOf(*s.SettingsPage, s.Dispatcher), s.Work.get(), "the skill's files"},
      [skills = s.Skills, entry](base::CancellationToken) { return skills->Open(entry); },
      [entry](const State& held, const base::Task<SkillDraft>& landed) {
        if (!landed.IsCompletedSuccessfully()) {
          SayFailure(*held, "Couldn't open the skill", "The skill's files could not be read",
                     landed.Exception());
          return;
        }
        held->SettingsPage->Skills()->ShowEditor(entry, landed.Result());
      });
}

// A skill's files are read and written on the pool; the list shows again once they are.
void SaveSkill(const State& state, const SkillEntry& entry, const SkillDraft& draft) {
  ChatCompositionState& s = *state;
  application::ReadThenLand<bool>(
      state, &ChatCompositionState::SkillSaveRead,
      {tirsane::FrameOf(*s.SettingsPage, s.Dispatcher), s.Work.get(), "the skill's save"},
      [skills = s.Skills, entry, draft](base::CancellationToken) { return skills->Save(entry, draft); },
      [](const State& held, const base::Task<bool>& landed) {
        if (!landed.IsCompletedSuccessfully()) {
          SayFailure(*held, "Couldn't save the skill", "The skill could not be saved", landed.Exception());
          return;
        }
        // The list does not wait for the new scan: Refresh shows the kept one at once, ShowLibrary
        // leaves the editor, and the rows change again when the scan lands. After a failed save
        // neither runs, so the editor stays with the draft.
        ChatSkillsWiring::Refresh(held);
        held->SettingsPage->Skills()->ShowLibrary();
      });
}

// The section shows a scan once: a scan already shown is not copied into it again.
void ShowScan(ChatCompositionState& state, const SkillService::Scan& scan) {
  // A missing scan leaves the section as it is instead of emptying it.
  if (!scan || state.SkillsShown == scan) return;
  state.SkillsShown = scan;
  state.SettingsPage->Skills()->SetSkills(scan->Skills, state.Skills->Root());
}

}  // namespace

void ChatSkillsWiring::Attach(const std::shared_ptr<ChatCompositionState>& state) {
  SkillDescriptionLimit = SkillFrontmatter::Limits().DescriptionMax;
  state->Skills = std::make_shared<SkillService>(state->SkillsDir);
  // The state itself stores RefreshSkills, so a strong pointer in that function would keep the
  // state alive for good. The subscriptions below hold it weakly too and do nothing once it is
  // gone.
  std::weak_ptr<ChatCompositionState> weak = state;
  state->RefreshSkills = [weak] {
    if (auto s = weak.lock()) Refresh(s);
  };
  const auto& section = state->SettingsPage->Skills();
  section->OpenRequested.Subscribe([weak](const SkillEntry& entry) {
    if (auto s = weak.lock()) OpenSkill(s, entry);
  });
  section->SaveRequested.Subscribe([weak](const SkillEntry& entry, const SkillDraft& draft) {
    auto s = weak.lock();
    // A built-in skill has no folder to save to: its editor stays open, read-only.
    if (!s || !entry.FolderPath) return;
    SaveSkill(s, entry, draft);
  });
}

void ChatSkillsWiring::AttachDialogs(const std::shared_ptr<ChatCompositionState>& state) {
  const auto& section = state->SettingsPage->Skills();
  std::weak_ptr<ChatCompositionState> weak = state;
  section->DeleteRequested.Subscribe([weak](const SkillEntry& entry) {
    if (auto s = weak.lock()) RequestDelete(s, entry);
  });
  section->NewSkillRequested.Subscribe([weak] {
    if (auto s = weak.lock()) RequestNew(s);
  });
}

void ChatSkillsWiring::Refresh(const State& state, Landed then) {
  ChatCompositionState& s = *state;
  const std::shared_ptr<SkillService>& skills = s.Skills;
  ShowScan(s, skills->Cached());
  // With a current scan the callback runs before Refresh returns, so callers cannot count on it
  // being deferred.
  if (skills->Current()) {
    if (then) then(state);
    return;
  }
  // Queued before the check for a running scan, so a caller that joins that scan still has its
  // callback run.
  if (then) s.SkillsLanded.push_back(std::move(then));
  const std::uint64_t generation = skills->Generation();
  // A scan of the folder as it now stands is on its way: the click waits for it rather than scanning
  // every skill a second time.
  if (s.SkillsRead && s.SkillsReadAt == generation) return;
  // Records which generation the scan answers. With a scan started at 4 still running, a second
  // call at 4 only queues its callback, while a call at 5 starts another scan.
  s.SkillsReadAt = generation;
  application::ReadThenLand<SkillService::Scan>(
      state, &ChatCompositionState::SkillsRead,
      {tirsane::FrameOf(*s.SettingsPage, s.Dispatcher), s.Work.get(), "the skills"},
      [skills](base::CancellationToken) { return skills->Library(); },
      [](const State& held, const base::Task<SkillService::Scan>& landed) {
        if (!landed.IsCompletedSuccessfully()) {
          // Callbacks are dropped with the failed scan; kept, they would run after some later
          // refresh and open a skill nobody was waiting for any more.
          held->SkillsLanded.clear();
          SayFailure(*held, "Skills", "The skills folder could not be read", landed.Exception());
          return;
        }
        ShowScan(*held, landed.Result());
        // A change made while it scanned: what waits goes with the next scan.
        if (!held->Skills->Current()) {
          // Passes no callback, because the earlier ones are still in SkillsLanded and run when a
          // current scan lands.
          Refresh(held);
          return;
        }
        // The queue is emptied before the first callback runs, so a callback may call Refresh and
        // queue another without changing the vector being walked.
        for (const Landed& waiting : std::exchange(held->SkillsLanded, {})) waiting(held);
      });
}

void ChatSkillsWiring::RequestDelete(const std::shared_ptr<ChatCompositionState>& state,
                                     const SkillEntry& entry) {
  tirsane::UiScene* scene = state->SettingsPage->Scene();
  // An entry without a folder has nothing on disk to remove, so no dialog is shown.
  if (!entry.FolderPath || !scene) return;
  auto text = std::make_shared<tirsane::TextBlock>();
  text->SetText(SkillService::RemovalMessage(entry));
  text->SetFontSize(12);
  text->SetLineSpacing(1.5f);
  text->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 60));
  auto content = std::make_shared<tirsane::StackPanel>();
  content->SetStretchCross(true);
  content->AddChild(text);
  content->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 60));
  auto dialog = std::make_shared<tirsane::Dialog>();
  dialog->SetTitle("Remove '" + entry.Name + "'?");
  dialog->SetContent(content);
  dialog->SetWidth(460);
  auto cancel = SkillDialogButton("Cancel", tirsane::ButtonVariant::Secondary);
  auto remove = SkillDialogButton("Remove skill", tirsane::ButtonVariant::Primary);
  // The dialog owns its buttons and they own these handlers, so a shared pointer captured here
  // would form a cycle and the dialog would never be freed.
  tirsane::Dialog* raw = dialog.get();
  cancel->Clicked.Subscribe([raw] { raw->Close(); });
  std::weak_ptr<ChatCompositionState> weak = state;
  // The entry is captured by value because the click comes after this method has returned and its
  // reference may be gone.
  remove->Clicked.Subscribe([raw, weak, entry] {
    raw->Close();
    auto s = weak.lock();
    if (!s) return;
    try {
      s->Skills->Remove(entry);
    } catch (const std::exception&) {
      SayFailure(*s, "Couldn't remove the skill", "The skill could not be moved aside",
                 std::current_exception());
    }
    // Runs after a failed removal as well, so the list follows what the folder really holds.
    Refresh(s);
  });
  dialog->Buttons() = {cancel, remove};
  scene->ShowDialog(dialog);
}

void ChatSkillsWiring::RequestNew(const std::shared_ptr<ChatCompositionState>& state) {
  tirsane::UiScene* scene = state->SettingsPage->Scene();
  if (!scene) return;
  auto body = std::make_shared<SkillNewDialogBody>();
  // The form gets the name rule as a function, so the rule itself stays in SkillFrontmatter.
  body->SetNameProblem([](const std::string& name) { return SkillFrontmatter::ValidateName(name); });
  auto dialog = std::make_shared<tirsane::Dialog>();
  dialog->SetTitle("New skill");
  dialog->SetContent(body);
  dialog->SetWidth(500);
  auto cancel = SkillDialogButton("Cancel", tirsane::ButtonVariant::Secondary);
  auto create = SkillDialogButton("Create skill", tirsane::ButtonVariant::Primary);
  tirsane::Dialog* raw = dialog.get();
  SkillNewDialogBody* form = body.get();
  std::weak_ptr<ChatCompositionState> weak = state;
  cancel->Clicked.Subscribe([raw] { raw->Close(); });
  create->Clicked.Subscribe([raw, form, weak] {
    auto s = weak.lock();
    if (!s) return;
    // A problem found in the form is shown inside the dialog, which stays open with what was
    // typed. Failures from Create come after it has closed and get a message box instead.
    if (const auto problem = form->Problem()) {
      raw->ShowProblem(problem->first, problem->second);
      return;
    }
    // Both texts are copied out before Close, as the form belongs to the dialog and may go with
    // it.
    const std::string name = form->TrimmedName();
    const std::string description = form->DescriptionBox()->Text();
    raw->Close();
    SkillCreation created;
    try {
      created = s->Skills->Create(name, description);
    } catch (const std::exception&) {
      SayFailure(*s, "Couldn't create the skill", "The skill's folder could not be made",
                 std::current_exception());
      return;
    }
    // Create reports failure in two ways: an exception, caught above, or a sentence in Error,
    // shown here as it stands. Either one ends the handler before the refresh.
    if (created.Error) {
      if (tirsane::UiScene* shown = s->SettingsPage->Scene())
        tirsane::MessageBox::Show(*shown, "Couldn't create the skill", *created.Error, {}, {"OK"});
      return;
    }
    // The new skill opens once the scan that finds it lands.
    Refresh(s, [name](const State& held) {
      // Searches the list the section now shows, by exact name. If the name is not there nothing
      // opens, and if two entries share it only the first does.
      for (const SkillEntry& entry : held->SettingsPage->Skills()->SkillList()) {
        if (entry.Name != name) continue;
        OpenSkill(held, entry);
        break;
      }
    });
  });
  dialog->Buttons() = {cancel, create};
  scene->ShowDialog(dialog);
}

}  // namespace modules::chat
