#include "host/signin/LoopbackRedirectListener.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "host/TestFolder.h"
#include "host/signin/MsalException.h"
#include "host/signin/SystemBrowserLauncher.h"

namespace host {
namespace {

TEST(LoopbackRedirectListenerTest, AcceptsOnlyTheRedirectCarryingItsState) {
  LoopbackRedirectListener listener("/callback");
  auto waiting = listener.WaitAsync("good-state", {});
  httplib::Client client("127.0.0.1", listener.Port());
  client.set_url_encode(false);
  EXPECT_EQ(client.Get("/other?code=a&state=good-state")->status, 404);
  EXPECT_EQ(client.Get("/callback?code=planted&state=evil")->status, 400);
  EXPECT_EQ(client.Get("/callback?state=good-state")->status, 400);
  EXPECT_FALSE(waiting.IsCompleted());
  auto answer = client.Get("/callback?code=a%2Bb+c&state=good-state");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  auto parameters = waiting.Result();
  EXPECT_EQ(parameters.at("code"), "a+b c");
}

TEST(LoopbackRedirectListenerTest, CancellationEndsTheWait) {
  LoopbackRedirectListener listener;
  base::CancellationTokenSource cancel;
  auto waiting = listener.WaitAsync("s", cancel.Token());
  cancel.Cancel();
  EXPECT_THROW(waiting.Result(), base::OperationCanceledException);
}

TEST(SystemBrowserLauncherTest, HandsTheAddressOverAsOneArgumentWithoutAShell) {
  host_tests::TestFolder folder;
  auto script = folder.Path() / "opener";
  auto seen = folder.Path() / "seen";
  {
    std::ofstream out(script);
    out << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << seen.string() << ".part'\nmv '" << seen.string()
        << ".part' '" << seen.string() << "'\n";
  }
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  const std::string url = "https://login.example.com/a?x=1&y=$(touch pwned);touch pwned 'q'";
  SystemBrowserLauncher(script.string()).Open(url);
  for (int i = 0; i < 200 && !std::filesystem::exists(seen); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(seen);
  std::string count, argument;
  std::getline(in, count);
  std::getline(in, argument);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(argument, url);
  EXPECT_FALSE(std::filesystem::exists("pwned"));

  EXPECT_THROW(SystemBrowserLauncher((folder.Path() / "missing").string()).Open(url), MsalException);
}

}  // namespace
}  // namespace host
