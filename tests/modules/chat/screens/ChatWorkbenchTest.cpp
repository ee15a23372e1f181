#include "modules/chat/screens/ChatWorkbench.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <map>
#include <stdexcept>
#include <thread>

#include "base/Exceptions.h"
#include "base/Task.h"

#include "FrameDrain.h"
#include "modules/chat/contracts/LinkedFolder.h"
#include "modules/chat/screens/BubbleRow.h"
#include "modules/chat/screens/ChatPaneFixture.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/StickScrollView.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/controls/MenuPopup.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/data/WindowedStack.h"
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
  std::deque<base::TaskCompletionSource<ChatWorkbench::SessionListing>> heldListings;

  Bench() {
    // A source that holds the list already answers at once.
    bench->SessionSource = [this](base::CancellationToken) {
      return base::FromResult(ChatWorkbench::SessionListing{stored, {}, {{"p", "Plans"}}});
    };
    // A loader that holds every chat already answers at once.
    bench->TranscriptLoader = [](const std::string& id, base::CancellationToken) {
      using Opened = ChatWorkbench::OpenedTranscript;
      if (id == "gone") return base::FromResult(std::shared_ptr<const Opened>());
      auto opened = std::make_shared<Opened>();
      opened->Messages = {
          std::make_shared<const ChatMessage>(ChatMessage{ChatRole::User, "said in " + id, nullptr})};
      return base::FromResult(std::shared_ptr<const Opened>(opened));
    };
    bench->SessionDeleted = [this](const std::string& id) { deleted.push_back(id); };
    bench->SessionRenamed = [this](const std::string& id, const std::string& title) {
      renamed.emplace_back(id, title);
    };
    bench->RefreshSessions();
  }

  // From here on each refresh's listing is answered by the test, in the order they were asked.
  std::deque<base::TaskCompletionSource<ChatWorkbench::SessionListing>>& HoldListings() {
    bench->SessionSource = [this](base::CancellationToken) {
      heldListings.emplace_back();
      return heldListings.back().GetTask();
    };
    return heldListings;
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
  EXPECT_EQ(b.bench->FirstPane()->Messages()[0]->Text, "said in b");
  b.bench->OpenSession("gone");
  EXPECT_EQ(b.bench->FirstSessionId(), "b");
  EXPECT_EQ(b.bench->FirstPane()->Messages()[0]->Text, "said in b");
  EXPECT_EQ(b.bench->FirstPane()->Notice(), ChatWorkbench::UnopenableNotice);
}

std::shared_ptr<const ChatWorkbench::OpenedTranscript> Said(const std::string& text) {
  auto opened = std::make_shared<ChatWorkbench::OpenedTranscript>();
  opened->Messages = {std::make_shared<const ChatMessage>(ChatMessage{ChatRole::User, text, nullptr})};
  return opened;
}

// An opened chat's messages are the ones its read made: neither the pane nor the bubble copies them, so
// an attached text of megabytes costs its chat's opening frame no copy of it.
TEST(ChatWorkbench, AnOpenedChatsBubbleHoldsTheMessageTheReadMade) {
  Bench b;
  auto opened = std::make_shared<ChatWorkbench::OpenedTranscript>();
  opened->Messages = {std::make_shared<const ChatMessage>(ChatMessage{
      ChatRole::User, "read this\n\n`big.txt`:\n```\n" + std::string(100000, 'x') + "\n```", nullptr})};
  b.bench->TranscriptLoader = [opened](const std::string&, base::CancellationToken) {
    return base::FromResult(std::shared_ptr<const ChatWorkbench::OpenedTranscript>(opened));
  };
  b.bench->OpenSession("a");
  ChatPanel& pane = *b.bench->FirstPane();
  ASSERT_EQ(pane.Messages().size(), 1u);
  EXPECT_EQ(pane.Messages()[0], opened->Messages[0]);
  const BubbleRow& row = *pane.Rows().at(0);
  EXPECT_EQ(&row.Message(), opened->Messages[0].get());
  EXPECT_EQ(row.Message().Text.data(), opened->Messages[0]->Text.data());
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
  EXPECT_EQ(pane.Messages()[0]->Text, "said in b");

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

std::vector<std::string> ListedTitles(const ChatWorkbench& bench) {
  std::vector<std::string> titles;
  for (const auto& session : bench.Sessions()) titles.push_back(session.Title);
  return titles;
}

// A listing reads every chat file, so a refresh only starts it: the rows stay until it lands, the latest
// refresh's listing is shown even when an older one lands after it, a search typed after a refresh keeps
// its finds, and a listing that fails says why and keeps the rows.
TEST(ChatWorkbench, TheLatestListingWinsAndAFailedOneSaysWhy) {
  Bench b;
  auto& reads = b.HoldListings();
  auto frame = std::make_shared<tirsane::FrameDispatcher>();
  tirsane::FrameContextScope onTheFrame(frame);
  auto landed = [&] { return DrainUntil(*frame, [&] { return !b.bench->IsListing(); }); };
  using Listing = ChatWorkbench::SessionListing;

  b.bench->RefreshSessions();
  b.bench->RefreshSessions();
  EXPECT_TRUE(b.bench->IsListing());
  EXPECT_EQ(ListedTitles(*b.bench), (std::vector<std::string>{"First", "Second", "Third"}));
  reads[1].SetResult(Listing{{{"n", "Newer", std::nullopt}}, {}, {{"p", "Plans"}, {"q", "Quay"}}});
  ASSERT_TRUE(landed());
  reads[0].SetResult(Listing{{{"o", "Older", std::nullopt}}, {}, {}});
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  frame->Drain({});
  EXPECT_EQ(ListedTitles(*b.bench), std::vector<std::string>{"Newer"});
  EXPECT_EQ(b.bench->ProjectPicker()->Items(), (std::vector<std::string>{"All chats", "Plans", "Quay"}));

  b.bench->RefreshSessions();
  reads[2].SetException(std::make_exception_ptr(base::IOException("the disk went away")));
  ASSERT_TRUE(landed());
  EXPECT_EQ(ListedTitles(*b.bench), std::vector<std::string>{"Newer"});
  const auto& rows = b.bench->SessionList()->Children();
  ASSERT_EQ(rows.size(), 2u);
  auto said = std::dynamic_pointer_cast<tirsane::TextBlock>(rows[0]);
  ASSERT_TRUE(said);
  EXPECT_EQ(said->Text(), "The chats could not be listed: the disk went away");

  b.bench->SessionSearch = [](const std::string&, base::CancellationToken) {
    return base::FromResult(std::vector<ChatSessionSummary>{{"f", "Found", std::nullopt}});
  };
  b.bench->RefreshSessions();
  b.bench->ChatSearchBox()->SetText("fo");
  reads[3].SetResult(
      Listing{{{"n", "Newer", std::nullopt}, {"o", "Older", std::nullopt}}, {}, {{"p", "Plans"}}});
  ASSERT_TRUE(landed());
  frame->Drain({});
  EXPECT_EQ(ListedTitles(*b.bench), std::vector<std::string>{"Found"});
  EXPECT_EQ(b.bench->ProjectPicker()->Items(), (std::vector<std::string>{"All chats", "Plans"}));
  EXPECT_EQ(b.bench->SessionList()->Children().size(), 1u);  // the failure's sentence went with it

  // The window's close stops a listing under way: its answer is dropped.
  b.bench->RefreshSessions();
  b.bench->StopListing();
  EXPECT_FALSE(b.bench->IsListing());
  reads[4].SetResult(Listing{{{"z", "Late", std::nullopt}}, {}, {}});
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  frame->Drain({});
  EXPECT_EQ(ListedTitles(*b.bench), std::vector<std::string>{"Found"});
}

// A project made since the last listing (Home scopes a message to it) is taken at once, and the picker
// names it when the listing that holds it lands; one that is gone by then loses its scope.
TEST(ChatWorkbench, AProjectNotListedYetIsScopedAtOnce) {
  Bench b;
  auto& reads = b.HoldListings();
  std::vector<std::optional<std::string>> changes;
  b.bench->ProjectChanged.Subscribe([&](const std::optional<std::string>& id) { changes.push_back(id); });
  auto frame = std::make_shared<tirsane::FrameDispatcher>();
  tirsane::FrameContextScope onTheFrame(frame);
  using Listing = ChatWorkbench::SessionListing;

  b.bench->ScopeToProject("q");
  EXPECT_EQ(b.bench->ProjectScope(), "q");
  EXPECT_EQ(b.bench->ProjectPicker()->SelectedIndex(), -1);
  EXPECT_EQ(changes, (std::vector<std::optional<std::string>>{"q"}));
  reads[0].SetResult(Listing{{{"x", "At the quay", "q"}}, {}, {{"p", "Plans"}, {"q", "Quay"}}});
  ASSERT_TRUE(DrainUntil(*frame, [&] { return !b.bench->IsListing(); }));
  EXPECT_EQ(b.bench->ProjectPicker()->SelectedIndex(), 2);
  EXPECT_EQ(b.bench->ProjectScope(), "q");
  EXPECT_EQ(changes.size(), 1u);

  b.bench->ScopeToProject("gone");
  reads[1].SetResult(Listing{{}, {}, {{"p", "Plans"}}});
  ASSERT_TRUE(DrainUntil(*frame, [&] { return !b.bench->IsListing(); }));
  EXPECT_EQ(b.bench->ProjectScope(), std::nullopt);
  EXPECT_EQ(b.bench->ProjectPicker()->SelectedIndex(), 0);
  EXPECT_EQ(changes, (std::vector<std::optional<std::string>>{"q", "gone", std::nullopt}));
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

// A first chat whose reply is still streaming is not saved yet, but the list does not say there is none.
TEST(ChatWorkbench, AFirstChatUnderWayIsNoEmptyList) {
  Bench b;
  b.stored.clear();
  b.bench->RefreshSessions();
  ASSERT_EQ(b.bench->SessionList()->Children().size(), 1u);
  ChatPanel& pane = *b.bench->FirstPane();
  const pane_test::ScriptedStreamer script{{pane_test::Text("hi")}, true};
  pane.SetStreamer(script.AsStreamer());
  pane.Send("first");
  ASSERT_TRUE(pane.IsStreaming());
  b.bench->Update(0.016f);
  EXPECT_TRUE(b.bench->SessionList()->Children().empty());
  pane.Stop();
  ASSERT_TRUE(pane_test::FramesUntilIdle(pane));
}

TEST(ChatWorkbench, NarrowWidthsShrinkTheSidebar) {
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
  EXPECT_EQ(b.bench->FirstPane()->Bounds().Left, 220);
  EXPECT_NE(b.bench->FirstPane()->Parent(), nullptr);
  b.Lay(900);
  EXPECT_NE(b.bench->FirstPane()->Parent(), nullptr);
  EXPECT_NE(b.bench->SecondPane()->Parent(), nullptr);
  b.bench->ToggleSplit();
  EXPECT_EQ(b.bench->SplitToggle()->Text(), "Split");
  EXPECT_EQ(b.bench->ActivePane(), b.bench->FirstPane());
}

// At the smallest window the workbench is about 754 wide: `count` chats ("Chat 1" the newest) in a scene
// of that size, wheeled and pressed through the scene's own entries.
struct SmallestWindow {
  explicit SmallestWindow(int count) {
    b.stored.clear();
    for (int i = 1; i <= count; ++i)
      b.stored.push_back({"s" + std::to_string(i), "Chat " + std::to_string(i), {}});
    b.bench->RefreshSessions();
    scene.SetRoot(b.bench);
    tirsane::UiElement::Place(*b.bench, Rect::FromXYWH(0, 0, 754, 560));
  }
  void Render() { scene.Render(surface->Canvas(), 0.016f); }
  Rect List() const { return b.bench->SessionList()->Parent()->Bounds(); }
  void Wheel() {
    scene.PointerScroll({List().MidX(), List().MidY()}, -1, 0, tirsane::KeyModifiers::None);
    Render();
  }
  void Press(tirsane::gfx::Point point) {
    scene.PointerMove(point);
    scene.PointerDown({point});
    scene.PointerUp({point});
  }

  Bench b;
  tirsane::UiScene scene;
  std::unique_ptr<tirsane::gfx::Surface> surface = tirsane::gfx::Surface::Create(754, 560);
};

// Split at the widths the smallest and the usual window give the workbench: the open chat's transcript
// stays in view beside the new pane, and no part of a pane (its folder badges among them) is drawn past
// its own edge, over the pane beside it or out to the window's.
TEST(ChatWorkbench, SplitShowsBothPanesAndEachKeepsToItsOwnSide) {
  struct Case {
    const char* Name;
    float Width;
    float Height;
    bool Split;
  };
  const Case cases[] = {
      {"one pane at 1024", 754, 560, false},
      {"split at 1024", 754, 560, true},
      {"split at 1280", 1010, 680, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Bench b;
    b.bench->OpenSession("a");
    b.bench->FirstPane()->SetFoldersProvider([] {
      LinkedFolder rw;
      rw.Path = "/srv/haulage/lanes/rotterdam-antwerp/loading";
      rw.Write = true;
      LinkedFolder r;
      r.Path = "/srv/haulage/lanes/hamburg/berths";
      return std::vector<LinkedFolder>{rw, r, r};
    });
    if (c.Split) b.bench->ToggleSplit();
    tirsane::UiScene scene;
    scene.SetRoot(b.bench);
    tirsane::UiElement::Place(*b.bench, Rect::FromXYWH(0, 0, c.Width, c.Height));
    auto surface = tirsane::gfx::Surface::Create(static_cast<int>(c.Width), static_cast<int>(c.Height));
    for (int i = 0; i < 3; ++i) scene.Render(surface->Canvas(), 0.016f);
    surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/workbench-" + (c.Split ? "split-" : "one-pane-") +
                     std::to_string(static_cast<int>(c.Width)) + ".png");

    ChatPanel& first = *b.bench->FirstPane();
    ASSERT_NE(first.Parent(), nullptr);
    const Rect firstBounds = first.Bounds();
    EXPECT_GT(first.Transcript()->Bounds().Width(), 200.0f);
    EXPECT_GE(first.Transcript()->Bounds().Left, firstBounds.Left);
    if (c.Split) {
      ChatPanel& second = *b.bench->SecondPane();
      ASSERT_NE(second.Parent(), nullptr);
      EXPECT_GT(second.Transcript()->Bounds().Width(), 200.0f);
      EXPECT_LE(firstBounds.Right, second.Bounds().Left);
    }
    const auto& badges = first.FolderBadges()->Children();
    ASSERT_FALSE(badges.empty());
    // Beside the toolbar of a pane alone there is room for the first, cut short; a split pane's toolbar
    // may leave none.
    if (!c.Split) {
      EXPECT_TRUE(badges.front()->IsVisible());
    }
    for (const auto& badge : badges)
      if (badge->IsVisible()) {
        EXPECT_LE(badge->Bounds().Right, firstBounds.Right - 10 + 0.5f);
      }
  }
}

// At the smallest window the workbench is about 754 wide: its list is there, the wheel brings the oldest
// of seventeen chats into view and a press on its title opens it.
TEST(ChatWorkbench, EveryChatIsReachedAtTheSmallestWindow) {
  SmallestWindow w(17);
  w.Render();
  ASSERT_EQ(w.b.bench->SessionList()->Children().size(), 17u);
  const auto& oldest = w.b.bench->SessionList()->Children().back();
  const Rect list = w.List();
  ASSERT_GT(list.Width(), 0);
  EXPECT_GT(oldest->Bounds().Top, list.Bottom);  // below the list's view at first
  for (int i = 0; i < 40 && oldest->Bounds().Bottom > list.Bottom; ++i) w.Wheel();
  ASSERT_LE(oldest->Bounds().Bottom, list.Bottom);
  w.Press({oldest->Bounds().Left + 20, oldest->Bounds().MidY()});
  EXPECT_EQ(w.b.bench->FirstSessionId(), std::optional<std::string>("s17"));
}

// The title link of the row that shows `title`, among the rows built; null when there is none.
tirsane::HyperlinkButton* TitleLink(const ChatWorkbench& bench, const std::string& title) {
  for (const auto& row : bench.SessionList()->Children()) {
    if (row->Children().empty()) continue;
    auto link = std::dynamic_pointer_cast<tirsane::HyperlinkButton>(row->Children()[0]);
    if (link && link->Text() == title) return link.get();
  }
  return nullptr;
}

// Twenty new chats, each saved, with the list at its top: every one lands above the rest, and the newest,
// the open one, shows.
TEST(ChatWorkbench, NewChatsMadeWithTheListAtItsTopShowTheNewest) {
  SmallestWindow w(40);
  w.Render();
  w.Render();
  for (int i = 1; i <= 20; ++i) {
    const std::string id = "n" + std::to_string(i);
    w.b.bench->NewChat();
    w.b.bench->AdoptSession(w.b.bench->FirstPane(), id);
    w.Render();
    // The save's listing lands a frame or more later.
    w.b.stored.insert(w.b.stored.begin(), {id, "New " + std::to_string(i), {}});
    w.b.bench->RefreshSessions();
    w.Render();
  }
  EXPECT_EQ(w.b.bench->FirstSessionId(), std::optional<std::string>("n20"));
  const tirsane::HyperlinkButton* newest = TitleLink(*w.b.bench, "New 20");
  ASSERT_NE(newest, nullptr);
  EXPECT_GE(newest->Bounds().Top, w.List().Top);
  EXPECT_LE(newest->Bounds().Bottom, w.List().Bottom);
}

// A thousand chats: the list builds rows only around its view and keeps them across an open, its height
// is still the whole list's, and the wheel reaches the oldest chat, which a press opens.
TEST(ChatWorkbench, AThousandChatsBuildOnlyTheRowsAroundTheView) {
  SmallestWindow w(1000);
  Bench& b = w.b;
  w.Render();
  w.Render();
  const auto& rows = b.bench->SessionList()->Children();
  EXPECT_LT(rows.size(), 150u);
  EXPECT_NEAR(b.bench->SessionList()->Bounds().Height(), 1000 * 30.0f + 10, 2.0f);
  const tirsane::HyperlinkButton* second = TitleLink(*b.bench, "Chat 2");
  ASSERT_TRUE(second);
  b.bench->OpenSession("s1");
  w.Render();
  EXPECT_EQ(TitleLink(*b.bench, "Chat 2"), second);

  const Rect list = w.List();
  auto oldestInView = [&] {
    const tirsane::HyperlinkButton* link = TitleLink(*b.bench, "Chat 1000");
    return link && link->Bounds().Bottom <= list.Bottom && link->Bounds().Top >= list.Top ? link : nullptr;
  };
  for (int i = 0; i < 2000 && !oldestInView(); ++i) {
    w.Wheel();
    // Wheeled past the middle of the list, the rows there are built too.
    if (i == 300) {
      EXPECT_TRUE(TitleLink(*b.bench, "Chat 400") || TitleLink(*b.bench, "Chat 420"));
    }
  }
  const tirsane::HyperlinkButton* oldest = oldestInView();
  ASSERT_TRUE(oldest);
  EXPECT_LT(rows.size(), 150u);
  w.Press({oldest->Bounds().Left + 10, oldest->Bounds().MidY()});
  EXPECT_EQ(b.bench->FirstSessionId(), std::optional<std::string>("s1000"));
}

// Tab walks the thousand chats one title after another, past the rows first built: the rows follow the
// keyboard as they follow the wheel.
TEST(ChatWorkbench, TabWalksPastTheRowsFirstBuilt) {
  SmallestWindow w(1000);
  w.Render();
  w.Render();
  tirsane::HyperlinkButton* first = TitleLink(*w.b.bench, "Chat 1");
  ASSERT_TRUE(first);
  w.scene.SetFocusByKeyboard(first);
  for (int i = 2; i <= 300; ++i) {
    w.scene.KeyDown({tirsane::Key::Tab});
    w.Render();
    const auto* link = dynamic_cast<const tirsane::HyperlinkButton*>(w.scene.Focused());
    ASSERT_TRUE(link) << "after chat " << i - 1;
    ASSERT_EQ(link->Text(), "Chat " + std::to_string(i));
  }
}

// The keys walk the chats as a list: Down and Up go to the next chat and the one before, Home and End to
// the newest and the oldest (built where it is, however far down), and each is in view when reached.
TEST(ChatWorkbench, TheArrowsHomeAndEndWalkTheChats) {
  using tirsane::Key;
  struct Case {
    const char* Name;
    int Count;
    std::vector<Key> Keys;
    std::string Reached;
  };
  const Case cases[] = {
      {"Down", 20, {Key::Down}, "Chat 2"},
      {"Down, Down, Up", 20, {Key::Down, Key::Down, Key::Up}, "Chat 2"},
      {"Up on the newest", 20, {Key::Up}, "Chat 1"},
      {"End", 20, {Key::End}, "Chat 20"},
      {"Down on the oldest", 20, {Key::End, Key::Down}, "Chat 20"},
      {"End, Home", 20, {Key::End, Key::Home}, "Chat 1"},
      {"End of a thousand", 1000, {Key::End}, "Chat 1000"},
      {"End, Up of a thousand", 1000, {Key::End, Key::Up}, "Chat 999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SmallestWindow w(c.Count);
    w.Render();
    w.Render();
    tirsane::HyperlinkButton* first = TitleLink(*w.b.bench, "Chat 1");
    ASSERT_TRUE(first);
    w.scene.SetFocusByKeyboard(first);
    for (const Key key : c.Keys) {
      w.scene.KeyDown({key});
      w.Render();
    }
    const auto* link = dynamic_cast<const tirsane::HyperlinkButton*>(w.scene.Focused());
    ASSERT_TRUE(link);
    EXPECT_EQ(link->Text(), c.Reached);
    EXPECT_TRUE(w.scene.IsFocusRingShown());
    const Rect list = w.List();
    EXPECT_GE(link->Bounds().Top, list.Top - 0.5f);
    EXPECT_LE(link->Bounds().Bottom, list.Bottom + 0.5f);
  }
}

// Ten thousand chats: Tab from the search box reaches the list within a few presses, and Down and Enter
// open the chat under the newest.
TEST(ChatWorkbench, TabFromTheSearchReachesTenThousandChatsAndEnterOpensOne) {
  SmallestWindow w(10000);
  w.Render();
  w.Render();
  w.scene.SetFocusByKeyboard(w.b.bench->ChatSearchBox().get());
  for (int i = 0; i < 4 && !dynamic_cast<const tirsane::HyperlinkButton*>(w.scene.Focused()); ++i) {
    w.scene.KeyDown({tirsane::Key::Tab});
    w.Render();
  }
  const auto* first = dynamic_cast<const tirsane::HyperlinkButton*>(w.scene.Focused());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Text(), "Chat 1");
  w.scene.KeyDown({tirsane::Key::Down});
  w.Render();
  w.scene.KeyDown({tirsane::Key::Enter});
  w.Render();
  EXPECT_EQ(w.b.bench->FirstSessionId(), std::optional<std::string>("s2"));
}

// Every chat row's menu opens by the menu key and Shift+F10 on its title, as a right click opens it, the
// active row's and the others' alike; Rename from it by the keys gives the keys to the title's box.
TEST(ChatWorkbench, TheMenuKeyAndShiftF10OpenEveryChatRowsMenu) {
  using tirsane::Key;
  using tirsane::KeyModifiers;
  struct Case {
    const char* Name;
    tirsane::KeyEvent Key;
    std::string Title;
  };
  const Case cases[] = {
      {"the menu key on another chat", {Key::Menu}, "Chat 2"},
      {"Shift+F10 on another chat", {Key::F10, KeyModifiers::Shift}, "Chat 3"},
      {"the menu key on the open chat", {Key::Menu}, "Chat 1"},
  };
  SmallestWindow w(3);
  w.b.bench->OpenSession("s1");
  w.Render();
  w.Render();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    tirsane::HyperlinkButton* link = TitleLink(*w.b.bench, c.Title);
    ASSERT_TRUE(link);
    w.scene.SetFocusByKeyboard(link);
    w.scene.KeyDown(c.Key);
    w.Render();
    ASSERT_EQ(w.scene.Popups().size(), 1u);
    auto menu = std::dynamic_pointer_cast<tirsane::MenuPopup>(w.scene.Popups().back().Element);
    ASSERT_TRUE(menu);
    std::vector<std::string> offered;
    for (const auto& item : menu->Items()) offered.push_back(item->Text);
    EXPECT_EQ(offered, (std::vector<std::string>{"Open", "Rename", "", "Delete"}));
    w.scene.KeyDown({Key::Escape});
    w.Render();
    EXPECT_TRUE(w.scene.Popups().empty());
  }
  // Down to Rename, Enter: the title is typed over in its box, and Enter there keeps it.
  w.scene.SetFocusByKeyboard(TitleLink(*w.b.bench, "Chat 2"));
  for (const Key key : {Key::Menu, Key::Down, Key::Down, Key::Enter}) {
    w.scene.KeyDown({key});
    w.Render();
  }
  EXPECT_EQ(w.b.bench->RenamingId(), "s2");
  auto* box = dynamic_cast<tirsane::TextBox*>(w.scene.Focused());
  ASSERT_TRUE(box);
  EXPECT_EQ(box->Text(), "Chat 2");
  box->SetText("Better");
  w.scene.KeyDown({Key::Enter});
  EXPECT_EQ(w.b.renamed, (std::vector<std::pair<std::string, std::string>>{{"s2", "Better"}}));
  // The keys go on from the renamed chat's row, whose menu the menu key opens again.
  w.Render();
  const auto* renamed = dynamic_cast<const tirsane::HyperlinkButton*>(w.scene.Focused());
  ASSERT_TRUE(renamed);
  EXPECT_EQ(renamed->Text(), "Better");
  w.scene.KeyDown({Key::Menu});
  EXPECT_EQ(w.scene.Popups().size(), 1u);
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
