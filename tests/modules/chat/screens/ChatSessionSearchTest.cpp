#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "FrameDrain.h"
#include "WatchedCache.h"
#include "base/DateTime.h"
#include "base/Guid.h"
#include "modules/chat/contracts/ChatMessage.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/ChatSessionRecorder.h"
#include "modules/chat/formats/LocalChatCache.h"
#include "modules/chat/screens/ChatCompositionState.h"
#include "modules/chat/screens/ChatPaneDressing.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "support/FrameReadRefusal.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::chat {
namespace {

std::vector<std::string> Titles(const ChatWorkbench& bench) {
  std::vector<std::string> titles;
  for (const auto& session : bench.Sessions()) titles.push_back(session.Title);
  return titles;
}

void SaveChat(LocalChatCache& store, const std::string& id, const std::string& said) {
  const base::DateTime at(2026, 3, 1, 0, 0, 0, base::DateTimeKind::Utc);
  const std::vector<ChatMessage> messages{ChatMessage{ChatRole::User, said, nullptr}};
  store.SaveSessionAsync(ChatSessionData::Create(id, "m", messages, at), {}).GetResult();
}

// The workbench as the module wires it over `store`, outside any window.
std::shared_ptr<ChatCompositionState> Wired(std::shared_ptr<LocalChatCache> store) {
  auto state = std::make_shared<ChatCompositionState>();
  state->Store = std::move(store);
  state->Workbench = std::make_shared<ChatWorkbench>();
  ChatPaneDressing::WireWorkbench(state);
  return state;
}

// The list reads and parses every chat file, so a refresh only starts the read: the frame that asked
// keeps drawing the rows it had while the files are read on the pool, and the list changes when the
// frame takes the latest refresh's answer.
TEST(ChatSessionList, ReadsOffTheFrameWhileTheFrameDraws) {
  test_support::FrameReadRefusal refusal;
  const auto root =
      std::filesystem::temp_directory_path() / ("qx-list-" + base::Guid::NewGuid().ToString("N"));
  auto store = std::make_shared<WatchedCache>(root);
  SaveChat(*store, "a", "load the barge");
  auto state = Wired(store);
  ChatWorkbench& bench = *state->Workbench;
  auto frame = std::make_shared<tirsane::FrameDispatcher>();
  tirsane::FrameContextScope onTheFrame(frame);

  store->Hold();
  bench.RefreshSessions();
  // The frame drains and draws on while the read waits.
  for (int i = 0; i < 5; ++i) frame->Drain({});
  EXPECT_TRUE(bench.Sessions().empty());
  // Saved as the program saves a chat, on the pool: the frame reads no file.
  std::thread([&] { SaveChat(*store, "b", "haulage to Leith"); }).join();
  bench.RefreshSessions();
  frame->Drain({});
  EXPECT_TRUE(bench.Sessions().empty());
  store->Release();
  ASSERT_TRUE(DrainUntil(*frame, [&] { return Titles(bench).size() == 2u; }));
  // Whatever the older refresh still had under way lands later and changes nothing.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  frame->Drain({});
  EXPECT_EQ(Titles(bench).size(), 2u);
  const auto readers = store->TakeReaders();
  EXPECT_FALSE(readers.empty());
  for (const std::thread::id reader : readers) EXPECT_NE(reader, std::this_thread::get_id());
  std::filesystem::remove_all(root);
}

// A search reads every stored chat, so a keystroke only starts it: the files are read on the pool, the
// list changes when the frame takes the answer, and a newer keystroke's answer is the one shown.
TEST(ChatSessionSearch, ReadsOffTheFrameAndShowsTheLatestAnswerOnIt) {
  test_support::FrameReadRefusal refusal;
  const auto root =
      std::filesystem::temp_directory_path() / ("qx-search-" + base::Guid::NewGuid().ToString("N"));
  auto store = std::make_shared<WatchedCache>(root);
  for (const auto& [id, said] : {std::pair{"a", "load the barge"}, std::pair{"b", "haulage to Leith"},
                                 std::pair{"c", "haulage to Rotterdam"}})
    SaveChat(*store, id, said);
  auto state = Wired(store);
  ChatWorkbench& bench = *state->Workbench;
  auto frame = std::make_shared<tirsane::FrameDispatcher>();
  tirsane::FrameContextScope onTheFrame(frame);
  bench.RefreshSessions();
  ASSERT_TRUE(DrainUntil(*frame, [&] { return bench.Sessions().size() == 3u; }));
  store->TakeReaders();

  store->Hold();
  bench.ChatSearchBox()->SetText("barge");
  bench.ChatSearchBox()->SetText("Rotterdam");
  // Nothing is read or changed on the keystroke's frame.
  EXPECT_EQ(bench.Sessions().size(), 3u);
  store->Release();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (Titles(bench) != std::vector<std::string>{"haulage to Rotterdam"} &&
         std::chrono::steady_clock::now() < deadline) {
    frame->Drain({});
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(Titles(bench), std::vector<std::string>{"haulage to Rotterdam"});
  // Whatever the first search still had under way lands later and is dropped.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  frame->Drain({});
  EXPECT_EQ(Titles(bench), std::vector<std::string>{"haulage to Rotterdam"});
  const auto readers = store->TakeReaders();
  EXPECT_FALSE(readers.empty());
  for (const std::thread::id reader : readers) EXPECT_NE(reader, std::this_thread::get_id());
  std::filesystem::remove_all(root);
}

// A chat saved while the search box holds text (a reply's save refreshes the list) leaves the list
// filtered by that text: the new chat shows when it matches, the others stay out.
TEST(ChatSessionSearch, ARefreshKeepsTheSearchTheBoxHolds) {
  test_support::FrameReadRefusal refusal;
  const auto root =
      std::filesystem::temp_directory_path() / ("qx-refresh-" + base::Guid::NewGuid().ToString("N"));
  auto store = std::make_shared<WatchedCache>(root);
  SaveChat(*store, "a", "load the barge");
  SaveChat(*store, "b", "haulage to Rotterdam");
  auto state = Wired(store);
  ChatWorkbench& bench = *state->Workbench;
  auto frame = std::make_shared<tirsane::FrameDispatcher>();
  tirsane::FrameContextScope onTheFrame(frame);
  bench.RefreshSessions();
  ASSERT_TRUE(DrainUntil(*frame, [&] { return bench.Sessions().size() == 2u; }));
  bench.ChatSearchBox()->SetText("Rotterdam");
  ASSERT_TRUE(DrainUntil(*frame, [&] { return bench.Sessions().size() == 1u; }));

  std::thread([&] {
    SaveChat(*store, "c", "Rotterdam again");
    SaveChat(*store, "d", "the barge again");
  }).join();
  bench.RefreshSessions();
  const std::vector<std::string> found{"Rotterdam again", "haulage to Rotterdam"};
  const auto sorted = [&] {
    auto titles = Titles(bench);
    std::sort(titles.begin(), titles.end());
    return titles;
  };
  EXPECT_TRUE(DrainUntil(*frame, [&] { return sorted() == found; }))
      << ::testing::PrintToString(Titles(bench));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  frame->Drain({});
  EXPECT_EQ(sorted(), found);
  std::filesystem::remove_all(root);
}

// A stored chat grows with its conversation: opening it reads and parses its file on the pool, the pane
// takes it when the frame drains, only the latest open's, and the session's listeners take that read
// rather than reading the file again on the frame.
TEST(ChatSessionOpen, ReadsOffTheFrameAndShowsTheLatestOpenOnIt) {
  test_support::FrameReadRefusal refusal;
  const auto root =
      std::filesystem::temp_directory_path() / ("qx-open-" + base::Guid::NewGuid().ToString("N"));
  auto store = std::make_shared<WatchedCache>(root);
  const base::DateTime at(2026, 3, 1, 0, 0, 0, base::DateTimeKind::Utc);
  std::vector<ChatMessage> longChat;
  for (int i = 0; i < 2000; ++i)
    longChat.push_back(
        ChatMessage{i % 2 ? ChatRole::Assistant : ChatRole::User, "move " + std::to_string(i), nullptr});
  store->SaveSessionAsync(ChatSessionData::Create("long", "m", longChat, at), {}).GetResult();
  const std::vector<ChatMessage> shortChat{ChatMessage{ChatRole::User, "one line", nullptr}};
  store->SaveSessionAsync(ChatSessionData::Create("short", "m", shortChat, at), {}).GetResult();
  auto state = Wired(store);
  ChatWorkbench& bench = *state->Workbench;
  ChatPanel& pane = *bench.FirstPane();
  auto frame = std::make_shared<tirsane::FrameDispatcher>();
  tirsane::FrameContextScope onTheFrame(frame);
  bench.RefreshSessions();
  ASSERT_TRUE(DrainUntil(*frame, [&] { return bench.Sessions().size() == 2u; }));
  store->TakeReaders();

  auto drainUntil = [&](const std::optional<std::string>& id) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (bench.FirstSessionId() != id && std::chrono::steady_clock::now() < deadline) {
      frame->Drain({});
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return bench.FirstSessionId() == id;
  };
  store->Hold();
  bench.OpenSession("long");
  bench.OpenSession("short");
  // Nothing is read or changed on the frame that asked.
  EXPECT_EQ(bench.FirstSessionId(), std::nullopt);
  EXPECT_TRUE(pane.Messages().empty());
  store->Release();
  ASSERT_TRUE(drainUntil("short"));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  frame->Drain({});
  EXPECT_EQ(bench.FirstSessionId(), "short");
  ASSERT_EQ(pane.Messages().size(), 1u);
  EXPECT_EQ(pane.Messages()[0]->Text, "one line");
  const auto& recorded = state->PaneRecorders[&pane]->Current();
  ASSERT_TRUE(recorded);
  EXPECT_EQ(recorded->Id, "short");

  bench.OpenSession("long");
  ASSERT_TRUE(drainUntil("long"));
  ASSERT_EQ(pane.Messages().size(), 2000u);
  EXPECT_EQ(pane.Messages().back()->Text, "move 1999");
  EXPECT_EQ(state->PaneRecorders[&pane]->Current()->Messages->size(), 2000u);

  const auto readers = store->TakeReaders();
  EXPECT_FALSE(readers.empty());
  for (const std::thread::id reader : readers) EXPECT_NE(reader, std::this_thread::get_id());
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace modules::chat
