#include "host/window/DisplayProbe.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "host/window/UnixSocketPlace.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using Kind = DisplayEndpoint::Kind;
using Family = DisplayEndpoint::Family;

TEST(DisplayProbe, ReadsTheSocketsPlaceFromTheDisplayName) {
  const DisplayEndpoint abstract7{Kind::AbstractSocket, "/tmp/.X11-unix/X7", 0};
  const DisplayEndpoint file7{Kind::SocketFile, "/tmp/.X11-unix/X7", 0};
  const DisplayEndpoint abstract5{Kind::AbstractSocket, "/tmp/.X11-unix/X5", 0};
  const DisplayEndpoint file5{Kind::SocketFile, "/tmp/.X11-unix/X5", 0};
  const struct {
    const char* Display;
    std::vector<DisplayEndpoint> Expected;
  } cases[] = {
      {":7", {abstract7, file7, {Kind::Tcp, "localhost", 6007}}},
      {":7.1", {abstract7, file7, {Kind::Tcp, "localhost", 6007}}},
      {"unix:7", {abstract7, file7}},
      {"unix:7.0", {abstract7, file7}},
      {"build-host:12", {{Kind::Tcp, "build-host", 6012}}},
      {"10.0.0.5:0.2", {{Kind::Tcp, "10.0.0.5", 6000}}},
      {"/run/user/1000/x11:3", {{Kind::SocketFile, "/run/user/1000/x11", 0}}},
      {"/run/user/1000/x11:3.1", {{Kind::SocketFile, "/run/user/1000/x11", 0}}},
      // Names Xlib reads its own way, or that name no display.
      {"", {}},
      {"7", {}},
      {":", {}},
      {":x", {}},
      {":7.", {}},
      {":7.a", {}},
      {":7 ", {}},
      {":-1", {}},
      {":99999", {}},
      {"tcp/build-host:1", {{Kind::Tcp, "build-host", 6001}}},
      {"tcp/:1", {{Kind::Tcp, "localhost", 6001}}},
      {"inet/10.0.0.5:2", {{Kind::Tcp, "10.0.0.5", 6002, Family::V4}}},
      {"inet6/::1:2", {{Kind::Tcp, "::1", 6002, Family::V6}}},
      {"[::1]:3.1", {{Kind::Tcp, "::1", 6003, Family::V6}}},
      {"tcp/[fe80::1]:3", {{Kind::Tcp, "fe80::1", 6003, Family::V6}}},
      {"::1:4", {{Kind::Tcp, "::1", 6004, Family::V6}}},
      {":::4", {{Kind::Tcp, "::", 6004, Family::V6}}},
      {"unix/:5", {abstract5, file5}},
      {"local/:5", {abstract5, file5}},
      // DECnet, a protocol nobody serves, and brackets that close nothing.
      {"host::1", {}},
      {"::1", {}},
      {"decnet/host:1", {}},
      {"[::1:1", {}},
      {"[]:1", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DisplayProbe::Endpoints(c.Display), c.Expected) << '"' << c.Display << '"';
  for (const char* decnet : {"host::1", "::0", "host::2.1"})
    EXPECT_TRUE(DisplayProbe::IsDecnet(decnet)) << decnet;
  for (const char* other : {":1", "::1:0", ":::0", "[::1]:0", "host:1"})
    EXPECT_FALSE(DisplayProbe::IsDecnet(other)) << other;
}

// A display's socket in a folder of the test's own, whose server is written by the test.
class FakeDisplay {
 public:
  FakeDisplay()
      : socket_((std::filesystem::temp_directory_path() / ("display-probe-" + std::to_string(getpid())) / "x")
                    .string(),
                test::UnixSocketPlace::Mode::Listens) {}
  FakeDisplay(const FakeDisplay&) = delete;
  FakeDisplay& operator=(const FakeDisplay&) = delete;
  ~FakeDisplay() {
    stop_ = true;
    if (server_.joinable()) server_.join();
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(socket_.Path()).parent_path(), ignored);
  }

  std::string Name() const { return socket_.Path() + ":0"; }

  // Takes one connection and sends `reply` a byte at a time, `pause` apart; then holds the connection
  // open, or closes it.
  void Serve(std::string reply, std::chrono::milliseconds pause, bool close = false) {
    server_ = std::thread([this, reply = std::move(reply), pause, close] {
      const int client = accept(socket_.Fd(), nullptr, nullptr);
      if (client < 0) return;
      // As a server does, the client's set-up request is read before anything is answered: a reply
      // written and closed before the request arrives would have the request's write fail first.
      pollfd request{client, POLLIN, 0};
      char ignored[256];
      if (::poll(&request, 1, 2000) == 1) (void)::recv(client, ignored, sizeof ignored, 0);
      for (const char c : reply) {
        if (stop_) break;
        std::this_thread::sleep_for(pause);
        if (send(client, &c, 1, MSG_NOSIGNAL) != 1) break;
      }
      while (!stop_ && !close) std::this_thread::sleep_for(5ms);
      ::close(client);
    });
  }

 private:
  test::UnixSocketPlace socket_;
  std::atomic<bool> stop_ = false;
  std::thread server_;
};

// The opening of a set-up's answer that carries `words` 4-byte words after it.
std::string AnswerOf(int words, char status = 1) {
  std::string answer = {
      status, 0, 11, 0, 0, 0, static_cast<char>(words & 0xff), static_cast<char>(words >> 8)};
  return answer + std::string(static_cast<std::size_t>(words) * 4, 'w');
}

// A success that lets a client in: one screen of 40 bytes after the fixed part, a vendor of four and
// one format, then `spare` words more.
std::string SuccessOf(int spare, int major = 11, int screens = 1) {
  std::string answer = AnswerOf(8 + 1 + 2 + 10 + spare);
  answer[2] = static_cast<char>(major);
  answer[8 + 16] = 4;  // the vendor's length
  answer[8 + 17] = 0;
  answer[8 + 20] = static_cast<char>(screens);
  answer[8 + 21] = 1;  // formats
  return answer;
}

TEST(DisplayProbe, ADisplayThatTakesTheConnectionAndSaysNothingIsSilentAtTheDeadline) {
  // Listening, so the connection is taken, and never read from: the set-up goes unanswered.
  FakeDisplay display;
  const auto started = std::chrono::steady_clock::now();
  const DisplayProbe probe(display.Name(), 300ms);
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(probe.Result(), DisplayProbe::Outcome::Silent);
  EXPECT_GE(took, 300ms);
  EXPECT_LT(took, 10s);
}

TEST(DisplayProbe, AnAnswerMustComeWholeBeforeTheDeadline) {
  const struct {
    const char* Case;
    std::string Reply;
    std::chrono::milliseconds Pause;
    DisplayProbe::Outcome Expected;
  } cases[] = {
      {"whole at once", SuccessOf(0), 0ms, DisplayProbe::Outcome::Answered},
      {"with room to spare", SuccessOf(3), 0ms, DisplayProbe::Outcome::Answered},
      {"a refusal is an answer", AnswerOf(2, 0), 0ms, DisplayProbe::Outcome::Answered},
      {"more authentication asked", AnswerOf(2, 2), 0ms, DisplayProbe::Outcome::Answered},
      {"dripping", SuccessOf(0), 40ms, DisplayProbe::Outcome::Silent},
      {"the opening only", SuccessOf(0).substr(0, 8), 0ms, DisplayProbe::Outcome::Silent},
      {"closed before a word", "", 0ms, DisplayProbe::Outcome::Closed},
      {"closed inside the opening", SuccessOf(0).substr(0, 5), 0ms, DisplayProbe::Outcome::Closed},
      {"closed inside what the opening announced", SuccessOf(0).substr(0, 20), 0ms,
       DisplayProbe::Outcome::Broken},
      {"an answer of no kind", AnswerOf(2, 3), 0ms, DisplayProbe::Outcome::Broken},
      {"a success shorter than its fixed part", AnswerOf(2), 0ms, DisplayProbe::Outcome::Broken},
      {"another protocol", SuccessOf(0, 12), 0ms, DisplayProbe::Outcome::Broken},
      {"no screen", SuccessOf(0, 11, 0), 0ms, DisplayProbe::Outcome::Broken},
      {"a refusal longer than its words", std::string{0, 40, 11, 0, 0, 0, 1, 0} + "why!", 0ms,
       DisplayProbe::Outcome::Broken},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    FakeDisplay display;
    display.Serve(c.Reply, c.Pause,
                  c.Expected == DisplayProbe::Outcome::Closed || c.Expected == DisplayProbe::Outcome::Broken);
    EXPECT_EQ(DisplayProbe(display.Name(), 400ms).Result(), c.Expected);
  }
}

TEST(DisplayProbe, NobodyListeningIsRefusedAtOnce) {
  const std::string missing = std::filesystem::temp_directory_path() / "display-probe-nobody" / "x";
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(DisplayProbe(missing + ":0", 10s).Result(), DisplayProbe::Outcome::Refused);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
  EXPECT_FALSE(DisplayProbe::SocketFileExists(missing + ":0"));
  EXPECT_EQ(DisplayProbe("decnet/host:1", 10s).Result(), DisplayProbe::Outcome::Unknown);
  EXPECT_EQ(DisplayProbe("host::1", 10s).Result(), DisplayProbe::Outcome::Decnet);
}

}  // namespace
}  // namespace host
