#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ChatModuleFixture.h"
#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "modules/chat/contracts/IExternalLauncher.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatProjectsWiring.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/CommandDrawer.h"
#include "modules/chat/screens/XdgOpenLauncher.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat {
namespace {

using module_test::ChatFolder;
using module_test::ChatHost;

TEST(ChatConversationLinks, OnlyAbsoluteWebAndMailLinksAreOpenable) {
  struct Case {
    std::string Link;
    bool Openable;
  };
  const std::vector<Case> cases{
      {"https://example.com/docs?q=1#top", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"http://127.0.0.1:8080/x", true},
      {"mailto:ops@example.com", true},
      {"MailTo:ops@example.com?subject=Hi", true},
      {"", false},
      {"mailto:", false},
      {"ftp://example.com/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      // Four letters of the scheme are not the scheme.
      {"httpx://example.com", false},
      {"http-evil:run", false},
      {"https:relative/path", false},
      {"https://", false},
      {"/docs/page", false},
      {"--help", false},
      {"https://exa mple.com/", false},
      {"https://example.com/\nsecond line", false},
      {"mailto:ops@example.com\t--reply", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ChatProjectsWiring::IsOpenableLink(c.Link), c.Openable) << c.Link;
}

// Remembers what it was asked to open; with a failure, throws it instead.
class RecordingLauncher final : public IExternalLauncher {
 public:
  void Open(const std::string& target) override {
    if (!Failure.empty()) throw std::runtime_error(Failure);
    Opened.push_back(target);
  }
  std::vector<std::string> Opened;
  std::string Failure;
};

struct LinksHost {
  LinksHost() : host(folder.Path()) {
    host.services.AddSingleton<IExternalLauncher>(std::shared_ptr<IExternalLauncher>(launcher));
    state = host.Build();
    state->Shell->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    state->Shell->ShowPage(state->Workbench);
    Frame();
  }
  ~LinksHost() { host.app.Work->WhenIdleAsync().Wait(); }
  void Frame() { host.app.Scene->Render(surface->Canvas(), 0.016f); }

  ChatFolder folder;
  ChatHost host;
  std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
  std::shared_ptr<ChatCompositionState> state;
  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(1280, 820);
};

TEST(ChatConversationLinks, EveryPaneOpensWebLinksAndRefusesTheRestInItsDrawer) {
  LinksHost h;
  h.state->Workbench->ToggleSplit();
  ASSERT_NE(h.state->Workbench->SecondPane(), nullptr);
  h.Frame();
  for (const auto& pane : {h.state->Workbench->FirstPane(), h.state->Workbench->SecondPane()}) {
    h.launcher->Opened.clear();
    pane->LinkActivated.Invoke("https://example.com/a?b=c");
    EXPECT_EQ(h.launcher->Opened, std::vector<std::string>{"https://example.com/a?b=c"});
    EXPECT_FALSE(pane->Drawer()->IsOpen());

    pane->LinkActivated.Invoke("file:///etc/passwd");
    EXPECT_EQ(h.launcher->Opened.size(), 1u);
    ASSERT_TRUE(pane->Drawer()->IsOpen());
    EXPECT_EQ(pane->Drawer()->Labels(), std::vector<std::string>{ChatProjectsWiring::LinkRefused});
    h.Frame();
    if (pane == h.state->Workbench->FirstPane())
      h.surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/chat-link-refused.png");
    pane->Drawer()->Activate(0);
    EXPECT_FALSE(pane->Drawer()->IsOpen());
  }
  EXPECT_TRUE(h.host.app.Scene->Dialogs().empty());
}

TEST(ChatConversationLinks, ALauncherThatFailsSaysSoWithTheLink) {
  LinksHost h;
  h.launcher->Failure = "no opener here";
  h.state->PrimaryPane->LinkActivated.Invoke("mailto:ops@example.com");
  const auto& dialogs = h.host.app.Scene->Dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  auto dialog = std::dynamic_pointer_cast<tirsane::Dialog>(dialogs[0].Element);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Title(), "Couldn't open it");
  auto text = std::dynamic_pointer_cast<tirsane::TextBlock>(dialog->Content());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text(), "mailto:ops@example.com\n\nno opener here");
}

TEST(XdgOpenLauncher, AnOpenerThatCannotStartIsASentence) {
  XdgOpenLauncher launcher("/nonexistent/xdg-open");
  try {
    launcher.Open("https://example.com/");
    FAIL() << "opened without an opener";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_EQ(std::string(e.what()),
              "The desktop's opener '/nonexistent/xdg-open' could not be started (No such file or "
              "directory). Install xdg-utils, or open it yourself.");
  }
}

}  // namespace
}  // namespace modules::chat
