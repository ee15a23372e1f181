#include "modules/chat/screens/ChatSkillsWiring.h"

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
#include "tirsane/scene/UiScene.h"

namespace modules::chat {
namespace {

std::shared_ptr<tirsane::Button> SkillDialogButton(std::string text, tirsane::ButtonVariant variant) {
  auto button = std::make_shared<tirsane::Button>();
  button->SetText(std::move(text));
  button->SetVariant(variant);
  return button;
}

void OpenSkill(ChatCompositionState& state, const SkillEntry& entry) {
  state.SettingsPage->Skills()->ShowEditor(entry, state.Skills->Open(entry));
}

}  // namespace

void ChatSkillsWiring::Attach(const std::shared_ptr<ChatCompositionState>& state) {
  SkillDescriptionLimit = SkillFrontmatter::Limits().DescriptionMax;
  state->Skills = std::make_shared<SkillService>(state->SkillsDir);
  ChatCompositionState* s = state.get();
  state->RefreshSkills = [s] { Refresh(*s); };
  const auto& section = state->SettingsPage->Skills();
  section->OpenRequested.Subscribe([s](const SkillEntry& entry) { OpenSkill(*s, entry); });
  section->SaveRequested.Subscribe([s](const SkillEntry& entry, const SkillDraft& draft) {
    if (!s->Skills->Save(entry, draft)) return;
    Refresh(*s);
    s->SettingsPage->Skills()->ShowLibrary();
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

void ChatSkillsWiring::Refresh(ChatCompositionState& state) {
  SkillScanResult scan = state.Skills->Library();
  state.SettingsPage->Skills()->SetSkills(std::move(scan.Skills), state.Skills->Root());
}

void ChatSkillsWiring::RequestDelete(const std::shared_ptr<ChatCompositionState>& state,
                                     const SkillEntry& entry) {
  tirsane::UiScene* scene = state->SettingsPage->Scene();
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
  tirsane::Dialog* raw = dialog.get();
  cancel->Clicked.Subscribe([raw] { raw->Close(); });
  ChatCompositionState* s = state.get();
  remove->Clicked.Subscribe([raw, s, entry] {
    raw->Close();
    s->Skills->Remove(entry);
    Refresh(*s);
  });
  dialog->Buttons() = {cancel, remove};
  scene->ShowDialog(dialog);
}

void ChatSkillsWiring::RequestNew(const std::shared_ptr<ChatCompositionState>& state) {
  tirsane::UiScene* scene = state->SettingsPage->Scene();
  if (!scene) return;
  auto body = std::make_shared<SkillNewDialogBody>();
  body->SetNameProblem([](const std::string& name) { return SkillFrontmatter::ValidateName(name); });
  auto dialog = std::make_shared<tirsane::Dialog>();
  dialog->SetTitle("New skill");
  dialog->SetContent(body);
  dialog->SetWidth(500);
  auto cancel = SkillDialogButton("Cancel", tirsane::ButtonVariant::Secondary);
  auto create = SkillDialogButton("Create skill", tirsane::ButtonVariant::Primary);
  tirsane::Dialog* raw = dialog.get();
  SkillNewDialogBody* form = body.get();
  ChatCompositionState* s = state.get();
  cancel->Clicked.Subscribe([raw] { raw->Close(); });
  create->Clicked.Subscribe([raw, form, s] {
    if (const auto problem = form->Problem()) {
      raw->ShowProblem(problem->first, problem->second);
      return;
    }
    const std::string name = form->TrimmedName();
    const std::string description = form->DescriptionBox()->Text();
    raw->Close();
    const SkillCreation created = s->Skills->Create(name, description);
    if (created.Error) {
      if (tirsane::UiScene* shown = s->SettingsPage->Scene())
        tirsane::MessageBox::Show(*shown, "Couldn't create the skill", *created.Error, {}, {"OK"});
      return;
    }
    Refresh(*s);
    for (const SkillEntry& entry : s->SettingsPage->Skills()->SkillList()) {
      if (entry.Name != name) continue;
      OpenSkill(*s, entry);
      break;
    }
  });
  dialog->Buttons() = {cancel, create};
  scene->ShowDialog(dialog);
}

}  // namespace modules::chat
