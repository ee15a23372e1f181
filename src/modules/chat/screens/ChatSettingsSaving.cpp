#include "modules/chat/screens/ChatSettingsSaving.h"

#include <exception>
#include <memory>
#include <utility>

#include "application/PendingWork.h"
#include "base/ErrorSentence.h"
#include "base/Task.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/services/SettingsService.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/layout/PageHost.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat {
namespace {

struct SaidAt {
  std::shared_ptr<tirsane::FrameDispatcher> Frame;
  std::weak_ptr<ChatAppShell> Shell;
  std::weak_ptr<ChatPanel> Pane;
};

void Say(const SaidAt& at, const std::string& sentence) {
  auto shell = at.Shell.lock();
  if (shell && shell->Scene() && shell->CurrentPage() == shell->SettingsHost()) {
    tirsane::MessageBox::Show(*shell->Scene(), "Not saved", sentence, {}, {"OK"});
    return;
  }
  if (auto pane = at.Pane.lock()) pane->ShowNotice(sentence);
}

base::Task<> SaveAsync(std::shared_ptr<SettingsService> saver, ChatSettingsData edited, SaidAt at,
                       std::string what) {
  std::exception_ptr failure;
  try {
    // The rest needs no element (the sentence is posted to the frame), so it goes on where the save
    // ends: a tracked save that waited for a frame to finish would hold whatever waits for it to end.
    base::Task<> saving = saver->SaveAsync(std::move(edited));
    co_await saving.ConfigureAwait(false);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  if (at.Frame)
    at.Frame->Post([at, sentence = ChatSettingsSaving::NotSaved(what, failure)] { Say(at, sentence); });
  // Still a fault of the tracked work: the log keeps it, and a close waiting on it names it.
  std::rethrow_exception(failure);
}

}  // namespace

void ChatSettingsSaving::Save(ChatCompositionState& s, ChatSettingsData edited, std::string what) {
  s.Settings = edited;
  SaidAt at{s.Dispatcher, s.Shell, s.PrimaryPane};
  s.Work->Track(SaveAsync(s.SettingsSaver, std::move(edited), std::move(at), what), what);
}

std::string ChatSettingsSaving::NotSaved(const std::string& what, const std::exception_ptr& failure) {
  std::string lead = what;
  if (!lead.empty() && lead[0] >= 'a' && lead[0] <= 'z') lead[0] = static_cast<char>(lead[0] - 'a' + 'A');
  return base::ErrorSentence::Of(lead + " couldn't be saved", failure);
}

}  // namespace modules::chat
