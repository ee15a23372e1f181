/*
 * Drives link activations through a fully built chat app and checks where each one ends: at the
 * external launcher, in a notice inside the pane, or in a dialog. LinksHost registers a launcher,
 * builds the app, shows the workbench and renders once, so bounds can be read from the start.
 * Tests either invoke a pane's LinkActivated directly or click a point found in the rendered text.
 * They then compare the launcher's record with the pane's notice. Notices age through Update, and
 * what is visible follows on the next Frame, so the two are called in that order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ChatModuleFixture.h"
#include "application/PendingWork.h"
#include "base/Exceptions.h"
#include "modules/chat/contracts/IExternalLauncher.h"
#include "modules/chat/screens/BubbleRow.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatProjectsWiring.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "modules/chat/screens/CommandDrawer.h"
#include "modules/chat/screens/StickScrollView.h"
#include "modules/chat/screens/XdgOpenLauncher.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/RichTextBlock.h"
#include "tirsane/controls/RichTextBlockTestApi.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"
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
    // The throw comes before the push, so a failed open leaves nothing in Opened.
    if (!Failure.empty()) throw std::runtime_error(Failure);
    Opened.push_back(target);
  }
  std::vector<std::string> Opened;
  std::string Failure;
};

// Owns everything one test needs. Members are built in declaration order, and host takes
// folder.Path(), so folder has to stay declared before host.
struct LinksHost {
  explicit LinksHost(std::shared_ptr<IExternalLauncher> opener = nullptr) : host(folder.Path()) {
    // The launcher goes in before Build, so the app is composed with it. When a test passes its
    // own opener, the recording launcher is not registered and its Opened stays empty.
    host.services.AddSingleton<IExternalLauncher>(opener ? opener
                                                         : std::shared_ptr<IExternalLauncher>(launcher));
    state = host.Build();
    // The same size as the surface, so element bounds, pointer positions and saved pictures share
    // one set of coordinates.
    state->Shell->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 1280, 820));
    state->Shell->ShowPage(state->Workbench);
    Frame();
  }
  // The destructor's body runs before any member is destroyed, so pending work ends while the app,
  // the launcher and the folder still exist.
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
  // The sentence names what does open.
  EXPECT_STREQ(ChatProjectsWiring::LinkRefused,
               "That link was not opened: only http and https links with a host open from a chat.");
  LinksHost h;
  const auto& pane = h.state->PrimaryPane;
  for (const Case& c : cases) {
    // One launcher serves all the cases; without the clear, an earlier link would show up in this
    // case's comparison.
    h.launcher->Opened.clear();
    pane->LinkActivated.Invoke(c.Link);
    EXPECT_EQ(h.launcher->Opened, c.Opens ? std::vector<std::string>{c.Link} : std::vector<std::string>{})
        << c.Link;
    EXPECT_EQ(pane->Notice(),
              c.Opens ? std::nullopt : std::optional<std::string>(ChatProjectsWiring::LinkRefused))
        << c.Link;
    // Ages the notice to its end. Otherwise a refused case that said nothing could pass on the
    // notice left by the case before it.
    pane->Update(ChatPanel::NoticeSeconds);
  }
}

TEST(ChatConversationLinks, EveryPaneOpensWebLinksAndRefusesTheRestInANoticeThatGoes) {
  LinksHost h;
  h.state->Workbench->ToggleSplit();
  // The loop below uses the second pane, so the test stops here if the split made none.
  ASSERT_NE(h.state->Workbench->SecondPane(), nullptr);
  h.Frame();
  for (const auto& pane : {h.state->Workbench->FirstPane(), h.state->Workbench->SecondPane()}) {
    pane->LoadTranscript({{ChatRole::User, "Where are the docs?", nullptr},
                          {ChatRole::Assistant,
                           "See [the docs](https://example.com/a?b=c), or write to "
                           "[operations](mailto:ops@example.com).",
                           nullptr}});
    h.Frame();
    h.launcher->Opened.clear();
    pane->LinkActivated.Invoke("https://example.com/a?b=c");
    EXPECT_EQ(h.launcher->Opened, std::vector<std::string>{"https://example.com/a?b=c"});
    EXPECT_EQ(pane->Notice(), std::nullopt);

    pane->LinkActivated.Invoke("file:///etc/passwd");
    // Still the one entry from the web link above: the refused link never reached the launcher.
    EXPECT_EQ(h.launcher->Opened.size(), 1u);
    EXPECT_EQ(pane->Notice(), ChatProjectsWiring::LinkRefused);
    // The notice is set at once, but its text element is shown and placed by a frame.
    h.Frame();
    // The notice stands above the composer, below the transcript's last row.
    ASSERT_TRUE(pane->NoticeText()->IsVisible());
    EXPECT_EQ(pane->NoticeText()->Text(), ChatProjectsWiring::LinkRefused);
    EXPECT_GE(pane->NoticeText()->Bounds().Top, pane->Rows().back()->Bounds().Bottom);
    EXPECT_LE(pane->NoticeText()->Bounds().Bottom, pane->Composer()->Bounds().Top);
    EXPECT_FALSE(pane->Drawer()->IsOpen());
    if (pane == h.state->Workbench->FirstPane())
      h.surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/chat-link-refused.png");
    // It goes after a few seconds.
    pane->Update(ChatPanel::NoticeSeconds - 1);
    // This check falls about a second before the notice's end. The 1.5 seconds that follow carry
    // it about half a second past the end, so both sides of the limit are tested.
    EXPECT_EQ(pane->Notice(), ChatProjectsWiring::LinkRefused);
    pane->Update(1.5f);
    EXPECT_EQ(pane->Notice(), std::nullopt);
    h.Frame();
    EXPECT_FALSE(pane->NoticeText()->IsVisible());
    // And on the next send.
    pane->LinkActivated.Invoke("mailto:ops@example.com");
    // No time is passed here, so it is the send itself that clears the notice.
    pane->Send("next");
    EXPECT_EQ(pane->Notice(), std::nullopt);
    h.Frame();
  }
  // A refusal is said in the pane alone; a dialog is kept for a launcher that throws, as a later
  // test shows.
  EXPECT_TRUE(h.host.app.Scene->Dialogs().empty());
}

// Where `element`'s subtree shows `link`, scanning its rich text blocks; none when it is not in view.
std::optional<tirsane::gfx::Point> LinkPoint(const tirsane::UiElement& element, const std::string& link) {
  // Probes the block on a grid, starting 2 units inside its edges and stepping by 3, and returns
  // the first hit from the top, then from the left. The scan is fixed, so two calls over an
  // unmoved layout give the same point, which lets a caller detect movement by comparing them.
  if (const auto* rich = dynamic_cast<const tirsane::RichTextBlock*>(&element)) {
    const tirsane::gfx::Rect r = rich->Bounds();
    for (float y = r.Top + 2; y < r.Bottom; y += 3)
      for (float x = r.Left + 2; x < r.Right; x += 3)
        if (tirsane::RichTextBlockTestApi(*rich).LinkAt({x, y}) == link) return tirsane::gfx::Point{x, y};
  }
  // Goes depth first and stops at the first child that shows the link.
  for (const auto& child : element.Children())
    if (auto point = LinkPoint(*child, link)) return point;
  return std::nullopt;
}

// A refused link's notice covers no text, and its going moves none: with a long reply kept at its end,
// the https link stays in view above the notice, stays put when the notice goes in the middle of a
// click, and that one click opens it.
TEST(ChatConversationLinks, ANoticeCoversNoTextAndItsGoingLeavesTheNextClickOnItsLink) {
  LinksHost h;
  const auto& pane = h.state->PrimaryPane;
  std::vector<ChatMessage> transcript;
  for (int i = 0; i < 24; ++i)
    transcript.push_back({i % 2 ? ChatRole::Assistant : ChatRole::User,
                          "Line " + std::to_string(i) + " of an earlier exchange.", nullptr});
  transcript.push_back({ChatRole::Assistant,
                        "Read [the guide](https://example.com/guide) or [the file](file:///etc/passwd).",
                        nullptr});
  pane->LoadTranscript(transcript);
  h.Frame();
  h.Frame();
  auto& scene = *h.host.app.Scene;
  // Unlike the tests that invoke LinkActivated, this one clicks through the scene, so hit testing
  // on the drawn text takes part.
  const auto refused = LinkPoint(*pane, "file:///etc/passwd");
  ASSERT_TRUE(refused);
  scene.PointerDown({*refused});
  scene.PointerUp({*refused});
  EXPECT_EQ(pane->Notice(), ChatProjectsWiring::LinkRefused);
  h.Frame();
  ASSERT_TRUE(pane->NoticeText()->IsVisible());
  // Looked up only after the notice is up, since its arrival may have shifted the rows.
  const auto link = LinkPoint(*pane, "https://example.com/guide");
  ASSERT_TRUE(link);
  // A copy, kept as the baseline for the two later comparisons of the last row's place.
  const tirsane::gfx::Rect last = pane->Rows().back()->Bounds();
  EXPECT_LE(last.Bottom, pane->NoticeText()->Bounds().Top) << "the notice covers the reply";
  EXPECT_LE(pane->NoticeText()->Bounds().Bottom, pane->Composer()->Bounds().Top);

  // The frame between press and release takes the notice away.
  scene.PointerDown({*link});
  // Expires the notice while the pointer is still down. The release below uses the stored point,
  // so it would miss the link if the text had moved in between.
  pane->Update(ChatPanel::NoticeSeconds);
  h.Frame();
  EXPECT_EQ(pane->Notice(), std::nullopt);
  EXPECT_FALSE(pane->NoticeText()->IsVisible());
  EXPECT_EQ(LinkPoint(*pane, "https://example.com/guide"), link) << "the notice's going moved the text";
  EXPECT_EQ(pane->Rows().back()->Bounds(), last);
  scene.PointerUp({*link});
  // One entry only: neither the earlier click on the file link nor a repeat of this click is in
  // the record.
  EXPECT_EQ(h.launcher->Opened, std::vector<std::string>{"https://example.com/guide"});

  // The room the notice had is given back with the next change to the rows.
  pane->Send("thanks");
  h.Frame();
  h.Frame();
  // Compared with the place the row had while the notice was up: the last row now reaches further
  // down.
  EXPECT_GT(pane->Rows().back()->Bounds().Bottom, last.Bottom);
}

// xdg-open exits 3 when the desktop has no browser: the pane says so, in the words sign-in uses.
TEST(ChatConversationLinks, AnOpenerThatFindsNoBrowserIsSaidInThePaneThatOpenedTheLink) {
  // Declared before the LinksHost so that it is destroyed after it: the host's destructor waits
  // for pending work, which may still need the script on disk.
  ChatFolder scripts;
  const auto script = scripts.Path() / "opener";
  // The temporary stream closes at the end of this statement, so the script is complete and no
  // longer open for writing when it is run; Linux refuses to execute a file that is open for
  // writing.
  std::ofstream(script) << "#!/bin/sh\nexit 3\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  LinksHost h(std::make_shared<XdgOpenLauncher>(script.string()));
  h.state->Workbench->ToggleSplit();
  h.Frame();
  const auto& first = h.state->Workbench->FirstPane();
  first->LinkActivated.Invoke("https://example.com/a");
  // The exit code may be known only after Invoke has returned, so frames are run until the notice
  // appears. The sleeps add up to at most 500 × 5 ms = 2.5 seconds, after which the comparison
  // below fails instead of the test hanging.
  for (int i = 0; i < 500 && !first->Notice(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    h.Frame();
  }
  EXPECT_EQ(first->Notice(),
            "That link could not be opened: this computer has no web browser set up to open it (opener found "
            "none). Install a web browser or choose a default one, then open the link again.");
  // The split is there for this check: the failure is told to the pane whose link was activated
  // and not to its neighbour.
  EXPECT_EQ(h.state->Workbench->SecondPane()->Notice(), std::nullopt);
  h.surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/chat-link-no-browser.png");
}

TEST(ChatConversationLinks, ALauncherThatFailsSaysSoWithTheLink) {
  LinksHost h;
  // Makes Open throw, which has to end in a dialog and not escape from the Invoke below.
  h.launcher->Failure = "no opener here";
  h.state->PrimaryPane->LinkActivated.Invoke("https://example.com/a");
  const auto& dialogs = h.host.app.Scene->Dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  auto dialog = std::dynamic_pointer_cast<tirsane::Dialog>(dialogs[0].Element);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Title(), "Couldn't open it");
  auto text = std::dynamic_pointer_cast<tirsane::TextBlock>(dialog->Content());
  ASSERT_NE(text, nullptr);
  // The dialog's text is the link, a blank line, then the exception's own message.
  EXPECT_EQ(text->Text(), "https://example.com/a\n\nno opener here");
}

TEST(XdgOpenLauncher, AnOpenerThatCannotStartIsASentence) {
  XdgOpenLauncher launcher("/nonexistent/xdg-open");
  try {
    launcher.Open("https://example.com/");
    // Without this, an Open that returned quietly would let the test pass with nothing checked.
    FAIL() << "opened without an opener";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_EQ(std::string(e.what()),
              "The desktop's opener '/nonexistent/xdg-open' could not be started (no such file or "
              "directory). Install xdg-utils, or open it yourself.");
  }
}

}  // namespace
}  // namespace modules::chat
