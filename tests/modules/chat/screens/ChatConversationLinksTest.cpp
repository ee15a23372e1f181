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

TEST(ChatConversationLinks, OnlyAbsoluteWebLinksWithAHostReachTheOpener) {
  struct Case {
    std::string Link;
    bool Opens;
  };
  const std::vector<Case> cases{
      {"https://example.com/docs?q=1#top", true},
      {"http://127.0.0.1:8080/x", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"HtTp://example.com", true},
      {"mailto:ops@example.com", false},
      {"MAILTO:ops@example.com", false},
      {"mailto:ops@example.com?attach=/home/user/.ssh/id_rsa", false},
      {"ftp://example.com/file", false},
      {"FTP://example.com/file", false},
      {"file:///etc/passwd", false},
      {"FILE:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"", false},
      // Four letters of the scheme are not the scheme.
      {"httpx://example.com", false},
      {"http-evil:run", false},
      // Relative, or with no host.
      {"/docs/page", false},
      {"docs/page.html", false},
      {"//example.com/x", false},
      {"https:relative/path", false},
      {"https://", false},
      {"http:///etc/passwd", false},
      {"https://:443/x", false},
      {"--help", false},
      {"https://exa mple.com/", false},
      {"https://example.com/\nsecond line", false},
  };
  LinksHost h;
  const auto& pane = h.state->PrimaryPane;
  for (const Case& c : cases) {
    h.launcher->Opened.clear();
    pane->LinkActivated.Invoke(c.Link);
    EXPECT_EQ(h.launcher->Opened, c.Opens ? std::vector<std::string>{c.Link} : std::vector<std::string>{})
        << c.Link;
    EXPECT_EQ(pane->Drawer()->IsOpen(), !c.Opens) << c.Link;
    if (pane->Drawer()->IsOpen()) {
      EXPECT_EQ(pane->Drawer()->Labels(), std::vector<std::string>{ChatProjectsWiring::LinkRefused});
      pane->Drawer()->Activate(0);
    }
  }
}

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
  h.state->PrimaryPane->LinkActivated.Invoke("https://example.com/a");
  const auto& dialogs = h.host.app.Scene->Dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  auto dialog = std::dynamic_pointer_cast<tirsane::Dialog>(dialogs[0].Element);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Title(), "Couldn't open it");
  auto text = std::dynamic_pointer_cast<tirsane::TextBlock>(dialog->Content());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text(), "https://example.com/a\n\nno opener here");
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
