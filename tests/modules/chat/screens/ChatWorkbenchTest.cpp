#include "modules/chat/screens/ChatWorkbench.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>

#include "base/Task.h"

#include "modules/chat/screens/ChatPanel.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/editor/TextArea.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiScene.h"

namespace modules::chat {
namespace {

using tirsane::gfx::Rect;

// A workbench over three saved chats, two of them in project "p".
struct Bench {
  std::shared_ptr<ChatWorkbench> bench = std::make_shared<ChatWorkbench>();
  std::vector<ChatSessionSummary> stored{
      {"a", "First", "p"}, {"b", "Second", "p"}, {"c", "Third", std::nullopt}};
  std::vector<std::string> deleted;
  std::vector<std::pair<std::string, std::string>> renamed;

  Bench() {
    bench->SessionSource = [this] { return stored; };
    bench->ProjectSource = [] { return std::vector<ChatWorkbench::ProjectPair>{{"p", "Plans"}}; };
    // A loader that holds every chat already answers at once.
    bench->TranscriptLoader = [](const std::string& id, base::CancellationToken) {
      using Opened = ChatWorkbench::OpenedTranscript;
      if (id == "gone") return base::FromResult(std::shared_ptr<const Opened>());
      auto opened = std::make_shared<Opened>();
      opened->Messages = {ChatMessage{ChatRole::User, "said in " + id, nullptr}};
      return base::FromResult(std::shared_ptr<const Opened>(opened));
    };
    bench->SessionDeleted = [this](const std::string& id) { deleted.push_back(id); };
    bench->SessionRenamed = [this](const std::string& id, const std::string& title) {
      renamed.emplace_back(id, title);
    };
    bench->RefreshSessions();
  }

  void Lay(float width) {
    tirsane::UiElement::Place(*bench, Rect::FromXYWH(0, 0, width, 700));
    bench->Layout();
  }
};

TEST(ChatWorkbench, DraftsFollowTheirSession) {
  Bench b;
  auto& composer = *b.bench->FirstPane()->Composer();
  composer.SetText("  \n ");
  b.bench->OpenSession("a");
  EXPECT_TRUE(b.bench->Drafts().empty());  // blank text is not kept
  composer.SetText("half a thought ");
  b.bench->NewChat();
  EXPECT_EQ(b.bench->Drafts().at("a"), "half a thought ");
  EXPECT_EQ(composer.Text(), "");
  composer.SetText("for the new chat");
  b.bench->OpenSession("b");
  EXPECT_EQ(b.bench->Drafts().at(ChatWorkbench::NewDraftKey), "for the new chat");
  b.bench->OpenSession("a");
  EXPECT_EQ(composer.Text(), "half a thought ");
  b.bench->NewChat();
  EXPECT_EQ(composer.Text(), "for the new chat");
  EXPECT_EQ(b.bench->FirstSessionId(), std::nullopt);
}

TEST(ChatWorkbench, OpeningLoadsTheTranscriptUnlessThereIsNone) {
  Bench b;
  b.bench->OpenSession("b");
  EXPECT_EQ(b.bench->FirstSessionId(), "b");
  ASSERT_EQ(b.bench->FirstPane()->Messages().size(), 1u);
  EXPECT_EQ(b.bench->FirstPane()->Messages()[0].Text, "said in b");
  b.bench->OpenSession("gone");
  EXPECT_EQ(b.bench->FirstSessionId(), "b");
  EXPECT_EQ(b.bench->FirstPane()->Messages()[0].Text, "said in b");
  EXPECT_EQ(b.bench->FirstPane()->Notice(), ChatWorkbench::UnopenableNotice);
}

std::shared_ptr<const ChatWorkbench::OpenedTranscript> Said(const std::string& text) {
  auto opened = std::make_shared<ChatWorkbench::OpenedTranscript>();
  opened->Messages = {ChatMessage{ChatRole::User, text, nullptr}};
  return opened;
}

// Drains the frame until `done` holds or a few seconds pass: the reads' answers come back from the pool.
template <class Done>
bool DrainUntil(tirsane::FrameDispatcher& frame, Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    frame.Drain({});
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

// A transcript read that takes its time: the pane says it is opening, a newer open wins over the one
// still being read, and the answer that lands last but was asked first is dropped.
TEST(ChatWorkbench, ASlowOpenSaysSoAndTheLatestOpenWins) {
  Bench b;
  std::map<std::string, base::TaskCompletionSource<std::shared_ptr<const ChatWorkbench::OpenedTranscript>>>
      reads;
  b.bench->TranscriptLoader = [&](const std::string& id, base::CancellationToken) {
    return reads[id].GetTask();
  };
  auto frame = std::make_shared<tirsane::FrameDispatcher>();
  tirsane::FrameContextScope onTheFrame(frame);
  ChatPanel& pane = *b.bench->FirstPane();

  b.bench->OpenSession("a");
  EXPECT_TRUE(b.bench->IsOpening());
  b.bench->Update(0.05f);
  EXPECT_EQ(pane.Notice(), std::nullopt);  // a quick open says nothing
  b.bench->Update(ChatWorkbench::OpeningNoticeAfter);
  EXPECT_EQ(pane.Notice(), ChatWorkbench::OpeningNotice);

  b.bench->OpenSession("b");
  reads["b"].SetResult(Said("said in b"));
  reads["a"].SetResult(Said("said in a"));
  ASSERT_TRUE(DrainUntil(*frame, [&] { return b.bench->FirstSessionId() == "b"; }));
  EXPECT_FALSE(b.bench->IsOpening());
  EXPECT_EQ(pane.Notice(), std::nullopt);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  frame->Drain({});
  EXPECT_EQ(b.bench->FirstSessionId(), "b");
  ASSERT_EQ(pane.Messages().size(), 1u);
  EXPECT_EQ(pane.Messages()[0].Text, "said in b");

  // A new chat wins over an open still being read; a read that fails says so in its pane.
  b.bench->OpenSession("c");
  b.bench->NewChat();
  reads["c"].SetResult(Said("said in c"));
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  frame->Drain({});
  EXPECT_EQ(b.bench->FirstSessionId(), std::nullopt);
  EXPECT_TRUE(pane.Messages().empty());
  b.bench->OpenSession("torn");
  reads["torn"].SetException(std::make_exception_ptr(std::runtime_error("torn file")));
  ASSERT_TRUE(DrainUntil(*frame, [&] { return pane.Notice() == ChatWorkbench::UnopenableNotice; }));
  EXPECT_EQ(b.bench->FirstSessionId(), std::nullopt);
}

TEST(ChatWorkbench, RenamingToBlankStaysInRenameMode) {
  Bench b;
  b.bench->StartRename("c");
  b.bench->RenameSession("c", "   ");
  EXPECT_EQ(b.bench->RenamingId(), "c");
  EXPECT_TRUE(b.renamed.empty());
  b.bench->RenameSession("c", "  Better ");
  EXPECT_EQ(b.bench->RenamingId(), std::nullopt);
  EXPECT_EQ(b.renamed, (std::vector<std::pair<std::string, std::string>>{{"c", "Better"}}));
  EXPECT_EQ(b.bench->Sessions()[2].Title, "Better");
}

TEST(ChatWorkbench, ASessionShownInTheOtherPaneActivatesThatPane) {
  Bench b;
  b.bench->OpenSession("a");
  b.bench->ToggleSplit();
  ASSERT_EQ(b.bench->ActivePane(), b.bench->SecondPane());
  b.bench->OpenSession("a");
  EXPECT_EQ(b.bench->ActivePane(), b.bench->FirstPane());
  EXPECT_EQ(b.bench->SecondSessionId(), std::nullopt);
  EXPECT_TRUE(b.bench->SecondPane()->Messages().empty());
}

TEST(ChatWorkbench, DeletingASessionShownInBothPanesClearsBoth) {
  Bench b;
  b.bench->ToggleSplit();
  b.bench->OpenSession("a");
  b.bench->SetPaneSession(b.bench->FirstPane(), "a");
  b.bench->FirstPane()->LoadTranscript({ChatMessage{ChatRole::User, "x", nullptr}});
  b.bench->DeleteSession("a");
  EXPECT_EQ(b.deleted, std::vector<std::string>{"a"});
  EXPECT_EQ(b.bench->FirstSessionId(), std::nullopt);
  EXPECT_EQ(b.bench->SecondSessionId(), std::nullopt);
  EXPECT_TRUE(b.bench->FirstPane()->Messages().empty());
  EXPECT_TRUE(b.bench->SecondPane()->Messages().empty());
  EXPECT_EQ(b.bench->Sessions().size(), 2u);
}

TEST(ChatWorkbench, TheProjectFilterAndTheEmptyList) {
  Bench b;
  EXPECT_EQ(b.bench->SessionList()->Children().size(), 3u);
  std::vector<std::optional<std::string>> changes;
  b.bench->ProjectChanged.Subscribe([&](const std::optional<std::string>& id) { changes.push_back(id); });
  b.bench->ScopeToProject("p");
  EXPECT_EQ(b.bench->ProjectPicker()->SelectedIndex(), 1);
  EXPECT_EQ(b.bench->SessionList()->Children().size(), 2u);
  b.bench->ScopeToProject("p");
  EXPECT_EQ(changes.size(), 1u);
  b.stored.clear();
  b.bench->RefreshSessions();
  EXPECT_TRUE(b.bench->SessionList()->Children().empty());  // no invitation under a filter
  b.bench->ScopeToProject(std::nullopt);
  ASSERT_EQ(b.bench->SessionList()->Children().size(), 1u);
  auto empty = std::dynamic_pointer_cast<tirsane::TextBlock>(b.bench->SessionList()->Children()[0]);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->Text(), "No chats yet — your conversations save here automatically.");
}

TEST(ChatWorkbench, NarrowWidthsShrinkTheSidebarAndShowOnePane) {
  Bench b;
  b.Lay(599);
  EXPECT_EQ(b.bench->Sidebar()->Bounds().Width(), 44);
  EXPECT_EQ(b.bench->NewChatButton()->Text(), "");
  EXPECT_EQ(b.bench->ChatSearchBox()->Bounds().Width(), 0);
  b.Lay(600);
  EXPECT_EQ(b.bench->Sidebar()->Bounds().Width(), 220);
  EXPECT_EQ(b.bench->NewChatButton()->Text(), "New chat");
  b.bench->ToggleSplit();
  EXPECT_EQ(b.bench->SplitToggle()->Text(), "Unsplit");
  b.Lay(899);
  EXPECT_EQ(b.bench->SecondPane()->Bounds().Left, 220);
  EXPECT_EQ(b.bench->FirstPane()->Parent(), nullptr);
  b.Lay(900);
  EXPECT_NE(b.bench->FirstPane()->Parent(), nullptr);
  EXPECT_NE(b.bench->SecondPane()->Parent(), nullptr);
  b.bench->ToggleSplit();
  EXPECT_EQ(b.bench->SplitToggle()->Text(), "Split");
  EXPECT_EQ(b.bench->ActivePane(), b.bench->FirstPane());
}

// At the smallest window the workbench is about 754 wide: its list is there, the wheel brings the oldest
// of seventeen chats into view and a press on its title opens it.
TEST(ChatWorkbench, EveryChatIsReachedAtTheSmallestWindow) {
  Bench b;
  b.stored.clear();
  for (int i = 1; i <= 17; ++i)
    b.stored.push_back({"s" + std::to_string(i), "Chat " + std::to_string(i), {}});
  b.bench->RefreshSessions();
  tirsane::UiScene scene;
  scene.SetRoot(b.bench);
  tirsane::UiElement::Place(*b.bench, Rect::FromXYWH(0, 0, 754, 560));
  auto surface = tirsane::gfx::Surface::Create(754, 560);
  scene.Render(surface->Canvas(), 0.016f);
  ASSERT_EQ(b.bench->SessionList()->Children().size(), 17u);
  const auto& oldest = b.bench->SessionList()->Children().back();
  const Rect list = b.bench->SessionList()->Parent()->Bounds();
  ASSERT_GT(list.Width(), 0);
  EXPECT_GT(oldest->Bounds().Top, list.Bottom);  // below the list's view at first
  for (int i = 0; i < 40 && oldest->Bounds().Bottom > list.Bottom; ++i) {
    scene.PointerScroll({list.MidX(), list.MidY()}, -1, 0, tirsane::KeyModifiers::None);
    scene.Render(surface->Canvas(), 0.016f);
  }
  ASSERT_LE(oldest->Bounds().Bottom, list.Bottom);
  const tirsane::gfx::Point title{oldest->Bounds().Left + 20, oldest->Bounds().MidY()};
  scene.PointerMove(title);
  scene.PointerDown({title});
  scene.PointerUp({title});
  EXPECT_EQ(b.bench->FirstSessionId(), std::optional<std::string>("s17"));
}

TEST(ChatWorkbench, LongTitlesAreCutAfterTwentySixCharacters) {
  Bench b;
  b.stored = {{"a", std::string(27, 'x'), std::nullopt}, {"b", std::string(26, 'y'), std::nullopt}};
  b.bench->RefreshSessions();
  auto titleOf = [&](std::size_t row) {
    auto& panel = *b.bench->SessionList()->Children()[row];
    return std::static_pointer_cast<tirsane::HyperlinkButton>(panel.Children()[0])->Text();
  };
  EXPECT_EQ(titleOf(0), std::string(26, 'x') + "…");
  EXPECT_EQ(titleOf(1), std::string(26, 'y'));
}

}  // namespace
}  // namespace modules::chat
