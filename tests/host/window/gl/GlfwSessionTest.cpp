#include "host/window/GlfwSession.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "host/window/UnixSocketPlace.h"
#include "host/window/WindowPlacement.h"

extern char** environ;

namespace host {
namespace {

using namespace std::chrono_literals;

// Points DISPLAY elsewhere for one test, and back after it.
class DisplayScope {
 public:
  explicit DisplayScope(const std::string& display) {
    if (const char* old = std::getenv("DISPLAY")) saved_ = old;
    setenv("DISPLAY", display.c_str(), 1);
  }
  DisplayScope(const DisplayScope&) = delete;
  DisplayScope& operator=(const DisplayScope&) = delete;
  ~DisplayScope() {
    if (saved_)
      setenv("DISPLAY", saved_->c_str(), 1);
    else
      unsetenv("DISPLAY");
  }

 private:
  std::optional<std::string> saved_;
};

// A display number no server on this machine holds.
int FreeDisplayNumber() {
  for (int n = 4000 + static_cast<int>(getpid() % 1000);; ++n)
    if (!std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") &&
        !std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
      return n;
}

// The socket of display `number` in the place Xlib looks for it.
test::UnixSocketPlace DisplaySocket(int number, test::UnixSocketPlace::Mode mode) {
  return test::UnixSocketPlace("/tmp/.X11-unix/X" + std::to_string(number), mode);
}

// What a session made with these patiences refused with, and how long it took. Xlib would wait for a
// display that takes the connection and never answers for good: the session is made on a thread of its
// own so that a wait that does not end fails the test instead of holding it.
std::pair<std::string, std::chrono::steady_clock::duration> Refusal(
    std::chrono::milliseconds patience, std::chrono::milliseconds answerPatience) {
  auto refusal = std::make_shared<std::promise<std::string>>();
  std::thread([refusal, patience, answerPatience] {
    try {
      GlfwSession glfw(patience, answerPatience);
      refusal->set_value("a session opened on a display nobody serves");
    } catch (const std::exception& refused) {
      refusal->set_value(refused.what());
    }
  }).detach();
  const auto started = std::chrono::steady_clock::now();
  std::future<std::string> said = refusal->get_future();
  if (said.wait_for(60s) != std::future_status::ready) {
    ADD_FAILURE() << "the session still waits for a display that does not answer";
    std::fflush(nullptr);
    std::_Exit(1);
  }
  return {said.get(), std::chrono::steady_clock::now() - started};
}

// Connects to `path` without waiting until the listener's queue is full, and keeps the connections.
std::vector<int> FillQueue(const std::string& path) {
  std::vector<int> queued;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  for (int i = 0; i < 256; ++i) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      EXPECT_EQ(errno, EAGAIN);
      close(fd);
      return queued;
    }
    queued.push_back(fd);
  }
  ADD_FAILURE() << "the queue of " << path << " never filled";
  return queued;
}

TEST(GlfwSession, ADisplayThatDoesNotLetTheWindowInIsNamedAfterThePatience) {
  using Mode = test::UnixSocketPlace::Mode;
  const std::string waited =
      " did not take the connection within 0.2 seconds (it may not be running, or be too busy); check "
      "DISPLAY and try again.";
  const struct {
    const char* Case;
    Mode Socket;
    bool FullQueue;
    std::string Said;  // after "The window could not be opened: the display :N"
  } cases[] = {
      {"turns the connection away", Mode::Refuses, false, waited},
      // A stopped server's queue fills with connections it never takes; Xlib would wait in it for good.
      {"a queue that is full", Mode::Listens, true, waited},
      // Taken, and never answered: a stopped server, or something that is not an X server.
      {"takes the connection and never answers", Mode::Listens, false,
       " took the connection but did not answer within 0.5 seconds (it may be stopped, or not be an X "
       "server); check DISPLAY and try again."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const int number = FreeDisplayNumber();
    const std::string display = ":" + std::to_string(number);
    const auto socket = DisplaySocket(number, c.Socket);
    std::vector<int> queued;
    if (c.FullQueue) queued = FillQueue(socket.Path());
    DisplayScope scope(display);
    const auto [said, took] = Refusal(200ms, 500ms);
    EXPECT_EQ(said, "The window could not be opened: the display " + display + c.Said);
    // Not before most of the patience has passed; the upper bound only tells a wait that ended from
    // one that did not, so it stays far above the figure for a loaded machine.
    EXPECT_GE(took, 100ms);
    EXPECT_LT(took, 20s);
    for (const int fd : queued) close(fd);
  }
}

// The server a busy machine is slow to let in: the session asks again until the display takes it.
TEST(GlfwSession, ADisplayThatTakesTheConnectionLateIsWaitedFor) {
  const int number = FreeDisplayNumber();
  const std::string display = ":" + std::to_string(number);
  const auto refusing = DisplaySocket(number, test::UnixSocketPlace::Mode::Refuses);
  DisplayScope scope(display);
  pid_t server = 0;
  std::thread starter([&] {
    std::this_thread::sleep_for(150ms);
    // The server takes the socket's place as it starts.
    const char* argv[] = {"Xvfb", display.c_str(), "-screen", "0", "320x240x24", "-nolisten", "tcp", nullptr};
    ASSERT_EQ(posix_spawnp(&server, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
  });
  try {
    GlfwSession glfw(10s);
    GLFWwindow* window = glfw.CreateWindow("late display", 64, 48);
    EXPECT_NE(window, nullptr);
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
  }
  starter.join();
  if (server > 0) {
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
  }
}

// With no window manager to shrink it, a window asked for larger than the screen is made to fit it.
TEST(GlfwSession, AWindowLargerThanTheScreenIsMadeToFitIt) {
  const int number = FreeDisplayNumber();
  const std::string display = ":" + std::to_string(number);
  const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
  const char* argv[] = {"Xvfb", display.c_str(), "-screen", "0", "1024x700x24", "-nolisten", "tcp", nullptr};
  pid_t server = 0;
  ASSERT_EQ(posix_spawnp(&server, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
  for (int i = 0; i < 1000 && !std::filesystem::exists(socket); ++i) std::this_thread::sleep_for(10ms);
  {
    DisplayScope scope(display);
    try {
      GlfwSession glfw(10s);
      GLFWwindow* window = glfw.CreateWindow("small screen", 1280, 820);
      int x = -1, y = -1, width = 0, height = 0;
      glfwGetWindowPos(window, &x, &y);
      glfwGetWindowSize(window, &width, &height);
      EXPECT_EQ(width, 1024);
      EXPECT_EQ(height, 700);
      EXPECT_EQ(x, 0);
      EXPECT_EQ(y, 0);
      EXPECT_EQ(glfw.Placement(640, 480), (WindowPlacement{50, 50, 640, 480}));
      glfwDestroyWindow(window);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
}

}  // namespace
}  // namespace host
