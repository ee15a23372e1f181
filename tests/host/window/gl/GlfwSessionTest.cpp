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

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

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

TEST(GlfwSession, ADisplayThatNeverTakesTheConnectionIsNamedAfterThePatience) {
  const int number = FreeDisplayNumber();
  const auto refusing = DisplaySocket(number, test::UnixSocketPlace::Mode::Refuses);
  DisplayScope scope(":" + std::to_string(number));
  const auto started = std::chrono::steady_clock::now();
  try {
    GlfwSession glfw(200ms);
    FAIL() << "a session opened on a display nobody serves";
  } catch (const base::InvalidOperationException& refused) {
    const std::string display = ":" + std::to_string(number);
    EXPECT_EQ(refused.Message(), "The window could not be opened: X11: Failed to open display " + display +
                                     ". The display " + display +
                                     " did not take the connection within 0.2 seconds (it may not be "
                                     "running, or be too busy); check DISPLAY and try again.");
  }
  // Not before most of the patience has passed; the upper bound only tells a wait that ended from one
  // that did not, so it stays far above the figure for a loaded machine.
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_GE(took, 100ms);
  EXPECT_LT(took, 20s);
}

TEST(GlfwSession, ADisplayThatTakesTheConnectionAndNeverAnswersIsNamedAfterTheAnswersPatience) {
  const int number = FreeDisplayNumber();
  const std::string display = ":" + std::to_string(number);
  // Listening and never accepting: the connection is taken and nothing answers it.
  const auto silent = DisplaySocket(number, test::UnixSocketPlace::Mode::Listens);
  DisplayScope scope(display);
  // Xlib would wait for the answer for good: the session is made on a thread of its own so that a
  // wait that does not end fails the test instead of holding it.
  auto refusal = std::make_shared<std::promise<std::string>>();
  std::thread([refusal] {
    try {
      GlfwSession glfw(200ms, 500ms);
      refusal->set_value("a session opened on a display that never answered");
    } catch (const std::exception& refused) {
      refusal->set_value(refused.what());
    }
  }).detach();
  std::future<std::string> said = refusal->get_future();
  if (said.wait_for(60s) != std::future_status::ready) {
    ADD_FAILURE() << "the session still waits for a display that never answers";
    std::fflush(nullptr);
    std::_Exit(1);
  }
  EXPECT_EQ(said.get(), "The window could not be opened: the display " + display +
                            " took the connection but did not answer within 0.5 seconds (it may be stopped, "
                            "or not be an X server); check DISPLAY and try again.");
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
