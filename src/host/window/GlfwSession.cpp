#include "host/window/GlfwSession.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "host/window/DisplayProbe.h"
#include "host/window/DisplayWatchdog.h"
#include "host/window/MemoryShortage.h"

namespace host {
namespace {

std::string Seconds(std::chrono::milliseconds span) {
  return base::Format(static_cast<double>(span.count()) / 1000.0, "0.###") +
         (span == std::chrono::seconds(1) ? " second" : " seconds");
}

}  // namespace

GlfwSession::GlfwSession(DisplayWatchdog& watchdog)
    : GlfwSession(std::min(kDisplayPatience, watchdog.Patience() / 5), watchdog.Patience(), &watchdog) {}

GlfwSession::GlfwSession(std::chrono::milliseconds patience, std::chrono::milliseconds answerPatience,
                         DisplayWatchdog* watchdog)
    : watchdog_(watchdog) {
  const char* set = std::getenv("DISPLAY");
  display_ = set ? set : "";
  const std::string& display = display_;
  const std::string opening = "The window could not be opened: the display " + display;
  const std::string retry = "; check DISPLAY and try again.";
  const auto waiting = [&](const std::string& what, const std::string& why) {
    if (watchdog_)
      watchdog_->Waiting(opening + " " + what + " within " + Seconds(watchdog_->Patience()) + " (" + why +
                         ")" + retry);
  };
  const auto until = std::chrono::steady_clock::now() + patience;
  auto pause = std::chrono::milliseconds(10);
  using Outcome = DisplayProbe::Outcome;
  for (;;) {
    const std::string waited = " did not take the connection within " + Seconds(patience) +
                               " (it may not be running, or be too busy)" + retry;
    waiting("did not answer", "it may be stopped, or be out of reach");
    // Held open while GLFW opens its own connection, and closed once it has. A display slow to answer
    // is given what is left of the watchdog's patience, less a moment, so that the probe's own sentence
    // says what the display did before the watchdog ends the process with its wider one.
    const DisplayProbe probe(display, ProbePatience(answerPatience));
    const bool late = std::chrono::steady_clock::now() + pause > until;
    switch (probe.Result()) {
      case Outcome::Silent:
        throw base::InvalidOperationException(opening + " took the connection but did not answer within " +
                                              Seconds(answerPatience) +
                                              " (it may be stopped, or not be an X server)" + retry);
      case Outcome::Unreachable:
        throw base::InvalidOperationException(opening + " did not answer the connection within " +
                                              Seconds(answerPatience) +
                                              " (the host may be down, or out of reach)" + retry);
      case Outcome::Closed:
        throw base::InvalidOperationException(opening +
                                              " took the connection and closed it without an answer (it may "
                                              "be shutting down, or not be an X server)" +
                                              retry);
      case Outcome::Broken:
        throw base::InvalidOperationException(
            opening + " answered with something no X server says (it may not be an X server)" + retry);
      case Outcome::Decnet:
        throw base::InvalidOperationException(
            opening +
            " is a DECnet name (host::N), which this system cannot reach; name it as host:N in DISPLAY "
            "and try again.");
      default:
        break;
    }
    // A socket that is there but turned the probe away belongs to a server too busy with programs
    // starting at once, or one whose queue of connections is full because it has stopped taking them:
    // Xlib would wait in the queue for good, so GLFW is not let near it until the probe gets in.
    const bool turnedAway = probe.Result() == Outcome::Refused && DisplayProbe::SocketFileExists(display);
    if (turnedAway && late) throw base::InvalidOperationException(opening + waited);
    if (!turnedAway) {
      // Xlib's own connection: a server that answered the probe may still fall silent on this one.
      waiting("answered but did not let the window in", "it may be stopped, or not be an X server");
      if (glfwInit() == GLFW_TRUE) return;
      const std::string reason = LastError();
      // A display that answered but did not let GLFW in is asked again too; nothing serves any other.
      if (probe.Result() != Outcome::Answered)
        throw base::InvalidOperationException("The window could not be opened: " + reason +
                                              ". A display is needed (for tests, run under xvfb-run).");
      if (late)
        throw base::InvalidOperationException("The window could not be opened: " + reason + ". The display " +
                                              display + " answered but did not let the window in within " +
                                              Seconds(patience) + retry);
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(250));
  }
}

std::chrono::milliseconds GlfwSession::ProbePatience(std::chrono::milliseconds answerPatience) const {
  if (!watchdog_) return answerPatience;
  const auto margin = std::min(watchdog_->Patience() / 10, std::chrono::milliseconds(250));
  return std::clamp(watchdog_->Remaining() - margin, std::chrono::milliseconds(0), answerPatience);
}

GlfwSession::~GlfwSession() {
  glfwTerminate();
}

WindowPlacement GlfwSession::Placement(int width, int height) const {
  WindowPlacement workArea;
  if (GLFWmonitor* monitor = glfwGetPrimaryMonitor())
    glfwGetMonitorWorkarea(monitor, &workArea.X, &workArea.Y, &workArea.Width, &workArea.Height);
  return WindowPlacement::Fit(width, height, workArea);
}

GLFWwindow* GlfwSession::CreateWindow(const std::string& title, int width, int height) {
  if (watchdog_)
    watchdog_->Waiting("The window could not be opened: the display " + display_ +
                       " let the window in but did not make it within " + Seconds(watchdog_->Patience()) +
                       " (it may be stopped, or too busy); check DISPLAY and try again.");
  const WindowPlacement placement = Placement(width, height);
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_DECORATED, GLFW_TRUE);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  glfwWindowHint(GLFW_RED_BITS, 8);
  glfwWindowHint(GLFW_GREEN_BITS, 8);
  glfwWindowHint(GLFW_BLUE_BITS, 8);
  glfwWindowHint(GLFW_ALPHA_BITS, 8);
  glfwWindowHint(GLFW_STENCIL_BITS, 8);
  glfwWindowHint(GLFW_SAMPLES, 0);
  GLFWwindow* window = glfwCreateWindow(placement.Width, placement.Height, title.c_str(), nullptr, nullptr);
  if (!window)
    throw base::InvalidOperationException(
        MemoryShortage::Sentence().value_or("The window could not be created: " + LastError()));
  glfwSetWindowPos(window, placement.X, placement.Y);
  return window;
}

std::string GlfwSession::LastError() {
  const char* description = nullptr;
  glfwGetError(&description);
  return description ? description : "no reason was given";
}

}  // namespace host
