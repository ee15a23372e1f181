#include "modules/chat/screens/ChatCompositionState.h"

#include <exception>
#include <utility>

#include "base/CancellationToken.h"
#include "base/ErrorSentence.h"
#include "base/TimeProvider.h"
#include "modules/chat/contracts/IExternalLauncher.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/HomeWiring.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace modules::chat {

std::shared_ptr<tirsane::ThemeData> ChatCompositionState::ResolveTheme(
    const std::optional<std::string>& theme) {
  if (theme == "light") return tirsane::ThemeData::Light();
  // "system" would ask the platform's appearance; this platform has no such probe, which counts as a
  // probe that could not run: dark.
  return tirsane::ThemeData::Dark();
}

void ChatCompositionState::ApplyTheme() const {
  auto theme = ResolveTheme(Settings.Theme);
  // The toolkit's motion preference never asks for reduced motion; only the settings can.
  if (Settings.ReduceMotion.value_or(false)) theme->Motion = tirsane::MotionTokens::None();
  tirsane::Theme::SetCurrent(std::move(theme));
}

ChatInteractionMode ChatCompositionState::ParseMode(const std::optional<std::string>& text) {
  if (text == "auto") return ChatInteractionMode::Auto;
  if (text == "plan") return ChatInteractionMode::Plan;
  return ChatInteractionMode::Manual;
}

std::int32_t ChatCompositionState::RailIndex(const std::string& key) const {
  const auto& items = Rail->Items();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i]->Text == key) return static_cast<std::int32_t>(i);
  return -1;
}

void ChatCompositionState::Route(std::int32_t index) {
  const auto& items = Rail->Items();
  const std::string key =
      index >= 0 && static_cast<std::size_t>(index) < items.size() ? items[index]->Text : std::string();
  if (key == "New Chat") {
    Workbench->NewChat();
    Shell->ShowPage(Workbench);
    Rail->SetSelectedIndex(RailIndex("Chats"));
    return;
  }
  const markup::PageTable::Route* route = Pages ? Pages->Find(key) : nullptr;
  if (!route) return;
  // The pages refresh at once, so what the refresh returns is already complete and not tracked.
  if (route->Reload) route->Reload();
  Shell->ShowPage(route->Page);
}

void ChatCompositionState::Release() {
  if (HomeWire) HomeWire->Release();
  // Moved out and destroyed on the way out, once the state no longer reaches any of it.
  ChatCompositionState released = std::move(*this);
  *this = ChatCompositionState{};
}

void ChatCompositionState::FinishForClose() {
  // Reads are no work of the close's: the list's and Home's stop rather than keep it waiting.
  if (HomeWire) HomeWire->StopReading();
  for (const auto& read : {AgentScopeRead, AgentDeleteRead, DiagnosticsRead, ProjectContextRead, SkillsRead,
                           SkillOpenRead, JsonRead})
    if (read) read->Cancel();
  // A message waiting for its project's memory is not sent after the close.
  if (ProjectContextSettling) ProjectContextSettling->TrySetCanceled();
  if (Workbench) Workbench->StopListing();
  if (Workbench)
    for (const auto& pane : {Workbench->FirstPane(), Workbench->SecondPane()})
      if (pane) pane->StopForClose();
  if (WorkflowRunCancellation) WorkflowRunCancellation->Cancel();
}

base::DateTime ChatCompositionState::UtcNow() const {
  return (Clock ? Clock : base::TimeProvider::System())->UtcNow();
}

void ChatCompositionState::OpenExternal(const std::string& target) const {
  if (!Launcher) return;
  try {
    Launcher->Open(target);
  } catch (const std::exception&) {
    tirsane::UiScene* scene = Shell ? Shell->Scene() : nullptr;
    if (scene)
      tirsane::MessageBox::Show(*scene, "Couldn't open it",
                                target + "\n\n" + base::ErrorSentence::Of(std::current_exception()), {},
                                {"OK"});
  }
}

}  // namespace modules::chat
