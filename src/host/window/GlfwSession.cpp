#include "host/window/GlfwSession.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <thread>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"

namespace host {
namespace {

// The socket a local display ":N" (or "unix:N", with any screen after a dot) listens on; none for a
// display over the network.
std::optional<std::string> LocalSocket(std::string_view display) {
  if (display.starts_with("unix:")) display.remove_prefix(4);
  if (!display.starts_with(":")) return std::nullopt;
  display.remove_prefix(1);
  const auto digits = display.find_first_not_of("0123456789");
  const std::string_view number = display.substr(0, digits);
  if (number.empty() || (digits != std::string_view::npos && display[digits] != '.')) return std::nullopt;
  return "/tmp/.X11-unix/X" + std::string(number);
}

// A display that is set and, when local, has a server's socket: one that may take the connection when
// asked again.
bool MayAnswerLater(const char* display) {
  if (!display || !*display) return false;
  const auto socket = LocalSocket(display);
  return !socket || std::filesystem::exists(*socket);
}

}  // namespace

GlfwSession::GlfwSession(std::chrono::milliseconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  auto pause = std::chrono::milliseconds(10);
  while (glfwInit() != GLFW_TRUE) {
    const std::string reason = LastError();
    // Only a display that is there but did not take the connection is asked again.
    const char* display = std::getenv("DISPLAY");
    if (reason.find("Failed to open display") == std::string::npos || !MayAnswerLater(display))
      throw base::InvalidOperationException("The window could not be opened: " + reason +
                                            ". A display is needed (for tests, run under xvfb-run).");
    if (std::chrono::steady_clock::now() + pause > until)
      throw base::InvalidOperationException(
          "The window could not be opened: " + reason + ". The display " + display +
          " did not take the connection within " +
          base::Format(static_cast<double>(patience.count()) / 1000.0, "0.###") +
          (patience == std::chrono::seconds(1) ? " second" : " seconds") +
          " (it may not be running, or be too busy); check DISPLAY and try again.");
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(250));
  }
}

GlfwSession::~GlfwSession() {
  glfwTerminate();
}

GLFWwindow* GlfwSession::CreateWindow(const std::string& title, int width, int height) {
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
  GLFWwindow* window = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
  if (!window) throw base::InvalidOperationException("The window could not be created: " + LastError());
  glfwSetWindowPos(window, 50, 50);
  return window;
}

std::string GlfwSession::LastError() {
  const char* description = nullptr;
  glfwGetError(&description);
  return description ? description : "no reason was given";
}

}  // namespace host
