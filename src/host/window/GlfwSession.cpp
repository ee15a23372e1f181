#include "host/window/GlfwSession.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "base/Exceptions.h"

namespace host {

GlfwSession::GlfwSession() {
  if (glfwInit() != GLFW_TRUE)
    throw base::InvalidOperationException("The window could not be opened: " + LastError() +
                                          ". A display is needed (for tests, run under xvfb-run).");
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
