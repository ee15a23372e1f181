/*
 * Makes writes of the chat settings fail and checks that the user is told in the right place.
 * UnwritableSettings composes the module while its store folder is still usable, then replaces
 * that folder with a plain file. A case makes one change, Settle waits for the write to fail and
 * draws a frame, and the message is read from a dialog or from the pane's notice.
 */
#include "modules/chat/screens/ChatSettingsSaving.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "ChatModuleFixture.h"
#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "modules/chat/formats/LocalChatCache.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/settings/ChatSettingsPage.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/shell/NavigationView.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace modules::chat {
namespace {

using module_test::ChatFolder;
using module_test::ChatHost;
using module_test::Utc;

// The chat module composed over a folder whose settings file can no longer be written: a file stands
// where the chat's store folder was.
struct UnwritableSettings {
  // The order matters: building the module, showing the page and drawing come before the folder is
  // replaced, so the write that fails is the one a case causes.
  explicit UnwritableSettings(const char* page) : host(folder.Path(), Utc(6)) {
    // Starting in dark makes the later switch to light a real change.
    tirsane::Theme::SetCurrent(tirsane::ThemeData::Dark());
    state = host.Build();
    state->Shell->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    state->Rail->SetSelectedIndex(state->RailIndex(page));
    Frame();
    const auto cache = std::dynamic_pointer_cast<LocalChatCache>(state->Store);
    EXPECT_TRUE(cache);
    root = cache->Root().string();
    std::filesystem::remove_all(root);
    std::ofstream(root) << "not a folder";
  }
  // The current theme outlives this object, and one case leaves it light, so it is put back for
  // whatever runs next.
  ~UnwritableSettings() { tirsane::Theme::SetCurrent(tirsane::ThemeData::Dark()); }

  // Lets the failed write end, then draws what it posted.
  void Settle() {
    try {
      host.app.Work->WhenIdleAsync().Wait();
    } catch (const std::exception&) {
      // The write's fault, which the tracker still reports.
    }
    Frame();
  }
  void Frame() { host.app.Scene->Render(surface->Canvas(), 0.016f); }
  // Gives the first dialog whose content is a text block as "title | text", or an empty string
  // when there is none, which then fails the caller's search.
  std::string DialogText() {
    for (const auto& entry : host.app.Scene->Dialogs())
      if (auto dialog = std::dynamic_pointer_cast<tirsane::Dialog>(entry.Element))
        if (auto text = std::dynamic_pointer_cast<tirsane::TextBlock>(dialog->Content()))
          return dialog->Title() + " | " + text->Text();
    return {};
  }

  // The host is constructed from the folder's path, so the folder has to be declared first.
  ChatFolder folder;
  ChatHost host;
  std::shared_ptr<ChatCompositionState> state;
  std::string root;
  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(1280, 820);
};

TEST(ChatSettingsSaving, EveryWriterOfTheChatSettingsSaysAFailedWriteWhereItWasAsked) {
  struct Case {
    const char* name;
    const char* page;
    std::function<void(UnwritableSettings&)> change;
    bool onTheSettingsPage;
  };
  const Case cases[] = {
      {"the appearance rows", "Settings",
       [](UnwritableSettings& h) { h.state->SettingsPage->AppearanceChanged.Invoke(); }, true},
      {"the app bar's theme switch", "Chats",
       [](UnwritableSettings&) { tirsane::Theme::SetCurrent(tirsane::ThemeData::Light()); }, false},
      {"the rail's width", "Chats",
       [](UnwritableSettings& h) {
         // Flips whichever mode the rail is in, so the width changes from either start.
         h.state->Rail->SetDisplayMode(h.state->Rail->DisplayMode() ==
                                               tirsane::NavigationDisplayMode::Expanded
                                           ? tirsane::NavigationDisplayMode::Compact
                                           : tirsane::NavigationDisplayMode::Expanded);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnwritableSettings h(c.page);
    // The change itself must not throw; the failure is reported later, once the write has ended.
    ASSERT_NO_THROW(c.change(h));
    h.Settle();
    const std::string said =
        c.onTheSettingsPage ? h.DialogText() : h.state->PrimaryPane->Notice().value_or("");
    EXPECT_NE(said.find("The chat settings couldn't be saved: "), std::string::npos) << said;
    // The message has to name the path that could not be written and must not carry an exception's
    // type name.
    EXPECT_NE(said.find(h.root), std::string::npos) << said;
    EXPECT_EQ(said.find("Exception"), std::string::npos) << said;
  }
}

TEST(ChatSettingsSaving, TheSentenceOpensWithWhatWasNotKept) {
  const auto failure = std::make_exception_ptr(base::IOException("The disk is full."));
  // The first letter is raised to a capital, and the exception's own message follows the colon.
  EXPECT_EQ(ChatSettingsSaving::NotSaved("the chat settings and accounts", failure),
            "The chat settings and accounts couldn't be saved: The disk is full.");
}

}  // namespace
}  // namespace modules::chat
