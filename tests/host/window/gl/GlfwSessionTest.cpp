#include "host/window/GlfwSession.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "base/Exceptions.h"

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

// A display's socket that is there and turns every connection away, as a server too busy to let one in.
class RefusingSocket {
 public:
  explicit RefusingSocket(int number) : path_("/tmp/.X11-unix/X" + std::to_string(number)) {
    std::filesystem::create_directories("/tmp/.X11-unix");
    fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path_.copy(address.sun_path, sizeof address.sun_path - 1);
    // Bound but never listening: connecting is refused.
    EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  RefusingSocket(const RefusingSocket&) = delete;
  RefusingSocket& operator=(const RefusingSocket&) = delete;
  ~RefusingSocket() {
    close(fd_);
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }

 private:
  std::string path_;
  int fd_ = -1;
};

TEST(GlfwSession, ADisplayThatNeverTakesTheConnectionIsNamedAfterThePatience) {
  const int number = FreeDisplayNumber();
  RefusingSocket refusing(number);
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
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_GE(took, 100ms);
  EXPECT_LT(took, 2s);
}

// The server a busy machine is slow to let in: the session asks again until the display takes it.
TEST(GlfwSession, ADisplayThatTakesTheConnectionLateIsWaitedFor) {
  const int number = FreeDisplayNumber();
  const std::string display = ":" + std::to_string(number);
  RefusingSocket refusing(number);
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

}  // namespace
}  // namespace host
