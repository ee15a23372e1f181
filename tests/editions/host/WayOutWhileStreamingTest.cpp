#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "application/PendingWork.h"
#include "base/Files.h"
#include "base/LibraryLoad.h"
#include "base/http/CurlHttpHandler.h"
#include "host/TestFolder.h"
#include "host/composition/HaulvaneApp.h"
#include "host/composition/IPendingWorkSource.h"
#include "host/shell/HaulvaneHostShell.h"
#include "host/signin/IInstallSession.h"
#include "host/startup/HaulvaneStartup.h"
#include "modules/chat/agents/OpenAiChatClient.h"
#include "modules/chat/agents/OpenAiModelClient.h"
#include "modules/chat/screens/ChatAppShell.h"
#include "modules/chat/screens/ChatPanel.h"
#include "modules/chat/screens/ChatWorkbench.h"
#include "support/editions/AdminEdition.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using test_support::AdminEdition;

// A model server on 127.0.0.1 whose reply never ends: a word every 20 ms until the client leaves.
class EndlessModelServer {
 public:
  EndlessModelServer() {
    server_.Post("/v1/chat/completions", [this](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider(
          "text/event-stream", [this](std::size_t, httplib::DataSink& sink) {
            static const std::string word = R"(data: {"choices":[{"index":0,"delta":{"content":"word "}}]})"
                                            "\n\n";
            if (!sink.write(word.data(), word.size())) return false;
            ++words_;
            std::this_thread::sleep_for(20ms);
            return true;
          });
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~EndlessModelServer() {
    server_.stop();
    thread_.join();
  }
  int Words() const { return words_; }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/v1"; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<int> words_ = 0;
};

// The chat module's first pane, as the module shows it when its rail opens the chat.
std::shared_ptr<modules::chat::ChatPanel> ChatPane(HaulvaneHostShell& shell) {
  for (const auto& module : shell.Modules())
    if (module->Key() == "chat")
      if (auto chat = std::dynamic_pointer_cast<modules::chat::ChatAppShell>(module->Shell()))
        return chat->Workbench()->FirstPane();
  return nullptr;
}

// The admin edition with a chat pane reading a model's reply that never ends, then the program's way
// out: the application goes, the streams are stopped, the libraries' loads end, the process exits.
// Says whether the reply was flowing, whether the streams' threads ended, and whether the way out ended
// within a few seconds (and how long it took).
void LeaveWhileAChatStreams() {
  bool streamed = false;
  bool ended = false;
  bool soon = false;
  std::chrono::steady_clock::duration took{};
  {
    EndlessModelServer server;
    host_tests::TestFolder folder;
    std::shared_ptr<HaulvaneApp> app = AdminEdition::Compose(
        AdminEdition::With({}), AdminEdition::Options(folder.Path() / "profile"), nullptr);
    app->Resize(1280, 820);
    AdminEdition::WaitIdle(*app);
    auto shell = std::dynamic_pointer_cast<HaulvaneHostShell>(app->Shell());
    std::shared_ptr<modules::chat::ChatPanel> pane =
        shell && shell->Show("chat") ? ChatPane(*shell) : nullptr;
    if (pane) {
      auto client = std::make_shared<modules::chat::OpenAiModelClient>(
          std::make_shared<modules::chat::OpenAiChatClient>(server.BaseUrl(), std::nullopt,
                                                            std::make_shared<base::http::CurlHttpHandler>()));
      pane->SetStreamer([client](modules::chat::ChatRequest request, base::CancellationToken token) {
        return client->StreamAsync(std::move(request), std::move(token));
      });
      pane->Send("go on");
      // The pane takes what arrived on its frame, as the window's frames do.
      streamed = AdminEdition::SettleUntil(*app, [&] {
        pane->Update(0);
        return pane->IsStreaming() && server.Words() >= 3;
      });
    }
    pane.reset();
    const auto start = std::chrono::steady_clock::now();
    app->Dispose();
    app.reset();
    ended = base::http::CurlHttpHandler::StopStreams();
    base::LibraryLoad::FinishAll();
    took = std::chrono::steady_clock::now() - start;
    // The way out takes tens of milliseconds; one that waits for the endless reply never ends, and one
    // that waits out a transfer's time-out takes far longer than this bound, which a loaded machine
    // does not reach.
    soon = took < 5s;
  }
  std::fprintf(stderr, "streamed=%d ended=%d soon=%d (%lld ms)\n", streamed, ended, soon,
               static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  std::exit(0);
}

TEST(WayOutWhileStreamingDeathTest, TheProgramLeavesSoonWhileAModelStreamsToAChatPane) {
  // In a process of its own: the way out stops streaming for good, and the exit handlers run after it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(LeaveWhileAChatStreams(), ::testing::ExitedWithCode(0), "streamed=1 ended=1 soon=1");
}

// The admin edition opened through the start-up driver on `options`, its chat pane shown and reading
// from `server`; the pane is null when the chat could not be shown.
struct OpenedChat {
  std::shared_ptr<HaulvaneStartup> startup;
  std::shared_ptr<modules::chat::ChatPanel> pane;
};

OpenedChat OpenChat(const HaulvaneAppOptions& options, const EndlessModelServer& server) {
  HaulvaneStartup::Substitutes substitutes;
  substitutes.Builder = [options](std::shared_ptr<tirsane::UiScene>, std::shared_ptr<IInstallSession>) {
    return AdminEdition::Compose(AdminEdition::With({}), options, nullptr);
  };
  OpenedChat opened;
  opened.startup =
      HaulvaneStartup::BeginAsync(AdminEdition::With({}), options, false, std::move(substitutes)).Result();
  if (!opened.startup->App()) return opened;
  HaulvaneApp& app = *opened.startup->App();
  app.Resize(1280, 820);
  AdminEdition::WaitIdle(app);
  auto shell = std::dynamic_pointer_cast<HaulvaneHostShell>(app.Shell());
  opened.pane = shell && shell->Show("chat") ? ChatPane(*shell) : nullptr;
  if (!opened.pane) return opened;
  auto client =
      std::make_shared<modules::chat::OpenAiModelClient>(std::make_shared<modules::chat::OpenAiChatClient>(
          server.BaseUrl(), std::nullopt, std::make_shared<base::http::CurlHttpHandler>()));
  opened.pane->SetStreamer([client](modules::chat::ChatRequest request, base::CancellationToken token) {
    return client->StreamAsync(std::move(request), std::move(token));
  });
  return opened;
}

// The window's close while a reply streams: the close ends the reply as Stop does and its task ends once
// the conversation is written, the user's message and what arrived of the reply in it. Sent a moment
// before, or in the same instant as the close.
TEST(WayOutWhileStreamingTest, TheCloseKeepsTheMessageAndWhatArrivedOfTheReply) {
  struct Case {
    const char* name;
    int wordsFirst;
  };
  for (const Case c : {Case{"a reply streaming", 3}, Case{"sent in the same instant as the close", 0}}) {
    SCOPED_TRACE(c.name);
    EndlessModelServer server;
    host_tests::TestFolder folder;
    const HaulvaneAppOptions options = AdminEdition::Options(folder.Path() / "profile");
    OpenedChat chat = OpenChat(options, server);
    ASSERT_TRUE(chat.pane);
    std::shared_ptr<HaulvaneStartup> startup = chat.startup;
    HaulvaneApp& app = *startup->App();
    std::shared_ptr<modules::chat::ChatPanel> pane = std::move(chat.pane);
    const std::string message = std::string("keep me: ") + c.name;
    pane->Send(message);
    if (c.wordsFirst > 0) {
      ASSERT_TRUE(AdminEdition::SettleUntil(app, [&] {
        pane->Update(0);
        return server.Words() >= c.wordsFirst;
      }));
    }
    base::Task<> closing = startup->CloseAsync();
    EXPECT_FALSE(pane->IsStreaming()) << "ended at the close, not at a later frame";
    ASSERT_TRUE(AdminEdition::SettleUntil(app, [&] { return closing.IsCompleted(); }))
        << "the close waits, bounded";
    EXPECT_EQ(startup->Unwritten(), std::nullopt);
    // A save that has not ended when the close stops waiting is named on the way out.
    base::TaskCompletionSource<void> held;
    for (const auto& module : app.Modules())
      if (auto* source = dynamic_cast<IPendingWorkSource*>(module.get()); source && module->Key() == "chat")
        source->Pending()->Track(held.GetTask(), "the chat settings");
    EXPECT_EQ(
        startup->Unwritten(),
        "The window closed before everything was written; these may not have been kept: the chat settings.");
    held.TrySetResult();

    std::string kept;
    for (const auto& entry :
         std::filesystem::directory_iterator(folder.Path() / "profile" / "cache" / "sessions"))
      kept += base::Files::ReadAllText(entry.path());
    EXPECT_NE(kept.find(message), std::string::npos) << kept;
    EXPECT_NE(kept.find("(stopped)"), std::string::npos) << kept;
    if (c.wordsFirst > 0) {
      EXPECT_NE(kept.find("word word"), std::string::npos) << kept;
    }
    pane.reset();
    app.Dispose();
  }
}

// A conversation the close cannot write (the disk refuses its folder while the reply streams) is named
// with the disk's reason, and the close says work was lost (the process exits with 3); with nothing
// refused, nothing is named.
TEST(WayOutWhileStreamingTest, AConversationTheCloseCannotSaveIsNamedWithItsReason) {
  EndlessModelServer server;
  host_tests::TestFolder folder;
  const HaulvaneAppOptions options = AdminEdition::Options(folder.Path() / "profile");
  OpenedChat chat = OpenChat(options, server);
  ASSERT_TRUE(chat.pane);
  HaulvaneApp& app = *chat.startup->App();
  // A plain file where the chat folder goes: the program's own folder, refused as a full or read-only
  // disk refuses it, whoever runs the test.
  const std::filesystem::path sessions = folder.Path() / "profile" / "cache" / "sessions";
  std::filesystem::remove_all(sessions);
  std::ofstream(sessions).close();
  chat.pane->Send("keep me");
  ASSERT_TRUE(AdminEdition::SettleUntil(app, [&] {
    chat.pane->Update(0);
    return server.Words() >= 3;
  }));
  base::Task<> closing = chat.startup->CloseAsync();
  ASSERT_TRUE(AdminEdition::SettleUntil(app, [&] { return closing.IsCompleted(); }));
  const std::vector<std::string> unsaved = chat.startup->Unsaved();
  ASSERT_EQ(unsaved.size(), 1u);
  EXPECT_EQ(unsaved[0],
            "The window closed without saving the conversation \u201ckeep me\u201d: Could not create "
            "the chat folder '" +
                sessions.string() + "': not a directory.");
  chat.startup->SayWhatWasLost(false);
  EXPECT_TRUE(chat.startup->LostWork());
  chat.pane.reset();
  app.Dispose();
}

}  // namespace
}  // namespace host
