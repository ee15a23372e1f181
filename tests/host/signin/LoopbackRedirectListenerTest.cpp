/*
 * Exercises both ends of the browser step of a sign-in: the loopback listener that receives the
 * redirect, and the launcher that hands an address to an opener program. The listener tests start
 * a wait, then connect as a browser or as a client that says nothing, and read how the wait ended.
 * The launcher tests write small shell scripts to act as the opener and judge by what the script
 * recorded or by the exception thrown.
 */
#include "host/signin/LoopbackRedirectListener.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "host/TestFolder.h"
#include "host/signin/MsalException.h"
#include "host/signin/SystemBrowserLauncher.h"

namespace host {
namespace {

TEST(LoopbackRedirectListenerTest, AcceptsOnlyTheRedirectCarryingItsState) {
  LoopbackRedirectListener listener("/callback");
  auto waiting = listener.WaitAsync("good-state", {});
  httplib::Client client("127.0.0.1", listener.Port());
  // With encoding on, the client could rewrite the query; off, "%2B" and "+" reach the listener
  // exactly as written.
  client.set_url_encode(false);
  EXPECT_EQ(client.Get("/other?code=a&state=good-state")->status, 404);
  EXPECT_EQ(client.Get("/callback?code=planted&state=evil")->status, 400);
  EXPECT_EQ(client.Get("/callback?state=good-state")->status, 400);
  // A wrong path, a wrong state and a missing code have each been answered with an error, and none
  // of them may end the wait.
  EXPECT_FALSE(waiting.IsCompleted());
  auto answer = client.Get("/callback?code=a%2Bb+c&state=good-state");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  auto parameters = waiting.Result();
  // Form decoding is expected: "%2B" becomes a plus and a bare "+" a space, so "a%2Bb+c" reads
  // "a+b c".
  EXPECT_EQ(parameters.at("code"), "a+b c");
}

TEST(LoopbackRedirectListenerTest, CancellationEndsTheWait) {
  LoopbackRedirectListener listener;
  base::CancellationTokenSource cancel;
  auto waiting = listener.WaitAsync("s", cancel.Token());
  cancel.Cancel();
  EXPECT_THROW(waiting.Result(), base::OperationCanceledException);
}

// A raw connection to the listener: `request` sent at once unless empty; the answer's status line.
class RawClient {
 public:
  RawClient(int family, int port) : fd_(::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (family == AF_INET6) {
      sockaddr_in6 address{};
      address.sin6_family = AF_INET6;
      address.sin6_addr = in6addr_loopback;
      address.sin6_port = htons(static_cast<std::uint16_t>(port));
      // The outcome is stored rather than asserted, because one caller expects the connection to
      // be refused.
      connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    } else {
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      address.sin_port = htons(static_cast<std::uint16_t>(port));
      connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
  }
  ~RawClient() { ::close(fd_); }
  bool Connected() const { return connected_; }
  int Fd() const { return fd_; }
  std::string Ask(const std::string& request) {
    ::send(fd_, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    char buffer[1024];
    // Reads until the peer closes or an error occurs, so Ask returns only when the listener ends
    // the connection. An empty answer yields an empty status line.
    for (ssize_t count; (count = ::recv(fd_, buffer, sizeof buffer, 0)) > 0;)
      answer.append(buffer, static_cast<std::size_t>(count));
    return answer.substr(0, answer.find("\r\n"));
  }

 private:
  int fd_;
  bool connected_ = false;
};

bool ClosedByPeer(int fd) {
  char byte;
  // Zero means the peer closed the connection. MSG_DONTWAIT makes an open but quiet connection
  // return -1 at once instead of blocking, which counts as not closed.
  return ::recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
}

TEST(LoopbackRedirectListenerTest, SilentClientsDoNotHoldUpOrShutOutTheRedirectOnEitherLoopback) {
  // Other programs on this machine connect and say nothing: one, or more than the listener serves.
  for (int silentCount : {1, 40}) {
    // The silent clients below connect over IPv4 in both rounds; this family is the browser's. The
    // same port has to answer on both loopback addresses.
    for (int family : {AF_INET, AF_INET6}) {
      SCOPED_TRACE((family == AF_INET ? "127.0.0.1, " : "::1, ") + std::to_string(silentCount) + " silent");
      LoopbackRedirectListener listener("/callback");
      ASSERT_TRUE(listener.ListensOnIpv6());
      // A redirect shut out would leave the wait open: it ends as cancelled instead.
      base::CancellationTokenSource giveUp;
      giveUp.CancelAfter(std::chrono::seconds(3));
      auto waiting = listener.WaitAsync("s", giveUp.Token());
      std::vector<std::unique_ptr<RawClient>> silent;
      for (int i = 0; i < silentCount; ++i) {
        silent.push_back(std::make_unique<RawClient>(AF_INET, listener.Port()));
        ASSERT_TRUE(silent.back()->Connected());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
      // Gives the listener time to drop connections, since the check that follows does not wait.
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      // Beyond what it serves, the oldest are let go at once rather than at their deadline.
      EXPECT_EQ(ClosedByPeer(silent.front()->Fd()), silentCount > 1);

      // Started after the silent clients are in place, so the one-second limit covers just the
      // browser's exchange.
      const auto start = std::chrono::steady_clock::now();
      RawClient browser(family, listener.Port());
      ASSERT_TRUE(browser.Connected());
      EXPECT_EQ(browser.Ask("GET /callback?code=c&state=s HTTP/1.1\r\nHost: localhost\r\n\r\n"),
                "HTTP/1.1 200 OK");
      EXPECT_EQ(waiting.Result().at("code"), "c");
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
      // The listener stops once it has its answer.
      EXPECT_FALSE(RawClient(AF_INET, listener.Port()).Connected());
    }
  }
}

TEST(SystemBrowserLauncherTest, HandsTheAddressOverAsOneArgumentWithoutAShell) {
  host_tests::TestFolder folder;
  auto script = folder.Path() / "opener";
  auto seen = folder.Path() / "seen";
  {
    // The inner block closes the script before it is run; Linux refuses to execute a file that is
    // still open for writing.
    std::ofstream out(script);
    // The script writes its argument count and first argument to a ".part" file and then renames
    // it. The final name thus appears with its content complete, and the polling below cannot read
    // half of it.
    out << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << seen.string() << ".part'\nmv '" << seen.string()
        << ".part' '" << seen.string() << "'\n";
  }
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  // A shell would split this at "&" and ";" and run the "$(...)" part, leaving a file called
  // "pwned" behind.
  const std::string url = "https://login.example.com/a?x=1&y=$(touch pwned);touch pwned 'q'";
  SystemBrowserLauncher(script.string()).Open(url);
  // Waits up to 200 times 10 ms, about two seconds, for the script to record its arguments.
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

// The opener's exit status is the only word on whether a browser took the address.
TEST(SystemBrowserLauncherTest, AnOpenerThatFindsNoBrowserFailsWithWhatToDo) {
  host_tests::TestFolder folder;
  struct Case {
    const char* script;
    // The sentence's distinguishing part; empty: the address was taken.
    std::string refusal;
  };
  // "kill -9 $$" makes the script's shell kill itself, so that case ends without an exit code to
  // report.
  const std::vector<Case> cases = {
      {"exit 0", ""},
      {"exit 3",
       "this computer has no web browser set up to open it (opener found none). Install a web browser"},
      {"exit 4", "(opener ended with code 4). Check that a default web browser is set"},
      {"kill -9 $$", "(opener ended with a signal)"},
      // A browser started in the foreground keeps its opener running: that is a browser that opened.
      {"sleep 5", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    auto script = folder.Path() / "opener";
    // The temporary stream closes at the end of the statement, before the script is run. Each case
    // overwrites the previous script.
    std::ofstream(script) << "#!/bin/sh\n" << c.script << "\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // The launcher gets 500 ms to watch the opener: "sleep 5" outlasts that and counts as opened,
    // while the other scripts should end within it.
    SystemBrowserLauncher launcher(script.string(), std::chrono::milliseconds(500));
    if (c.refusal.empty()) {
      EXPECT_NO_THROW(launcher.Open("https://login.example.com/"));
      continue;
    }
    try {
      launcher.Open("https://login.example.com/");
      ADD_FAILURE() << "no refusal";
    } catch (const MsalException& e) {
      EXPECT_EQ(e.ErrorCode(), "browser_unavailable");
      EXPECT_TRUE(e.Message().starts_with("Couldn't open your browser to sign in")) << e.Message();
      EXPECT_NE(e.Message().find(c.refusal), std::string::npos) << e.Message();
    }
  }
}

}  // namespace
}  // namespace host
