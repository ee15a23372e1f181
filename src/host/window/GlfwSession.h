#pragma once

#include <chrono>
#include <string>

#include "host/window/WindowPlacement.h"

struct GLFWwindow;

namespace host {

class DisplayWatchdog;
struct TirsaneHostOptions;

// GLFW from glfwInit to glfwTerminate, for the length of one window; headless paths never make one.
// Every call goes through one thread at a time: the one that opens the window, then the one that runs
// it.
class GlfwSession {
 public:
  // How long a display that is set but refuses the connection is asked again: an X server busy with many
  // programs starting at once turns a connection away for a moment and then takes it.
  static constexpr std::chrono::milliseconds kDisplayPatience{3000};
  // How long a display that took the connection is given to answer it, each time it is asked, when no
  // watchdog bounds the whole start-up.
  static constexpr std::chrono::milliseconds kAnswerPatience{5000};

  // Refuses, with the sentence the user reads, when there is no display to open a window on, the one
  // set did not take the connection within `patience`, took it and did not answer within
  // `answerPatience`, closed it, or answered with what no X server says. A watchdog hears what each
  // step waits on, and ends the process when the whole start-up outlasts its own patience.
  explicit GlfwSession(std::chrono::milliseconds patience = kDisplayPatience,
                       std::chrono::milliseconds answerPatience = kAnswerPatience,
                       DisplayWatchdog* watchdog = nullptr);
  // A session inside the watchdog's patience: a fifth of it (at most kDisplayPatience) to be let in, and
  // all that is left of it for a display that took the connection to answer.
  explicit GlfwSession(DisplayWatchdog& watchdog);
  ~GlfwSession();
  GlfwSession(const GlfwSession&) = delete;
  GlfwSession& operator=(const GlfwSession&) = delete;

  // Where a window asked for at this size goes: it fits the primary monitor's work area, as a window
  // manager would not make it fit when there is none.
  WindowPlacement Placement(int width, int height) const;

  // The application window at its placement, hidden until its first frame, with an OpenGL 3.3 core
  // context that is not yet current anywhere. Refuses when the window could not be created.
  GLFWwindow* CreateWindow(const std::string& title, int width, int height);

  // What GLFW said about the calling thread's last failure.
  static std::string LastError();

 private:
  // The probe's wait for an answer: `answerPatience`, and never past the watchdog's patience.
  std::chrono::milliseconds ProbePatience(std::chrono::milliseconds answerPatience) const;

  DisplayWatchdog* watchdog_ = nullptr;
  std::string display_;
};

}  // namespace host
