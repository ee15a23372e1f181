// The floor the window's figures are held against: a bare GLFW window with the application's context
// hints, nothing drawn but a clear.
//   glfw_floor --redraw       clears and swaps every display refresh until killed (a loop that never
//                             sleeps: what idling costs without frame requests)
//   glfw_floor --first-frame  opens the window hidden, draws one frame, shows it and waits to be killed
//                             (the floor of the time from exec to a shown first frame)
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const bool redraw = argc > 1 && std::strcmp(argv[1], "--redraw") == 0;
  const bool firstFrame = argc > 1 && std::strcmp(argv[1], "--first-frame") == 0;
  if (!redraw && !firstFrame) {
    std::fprintf(stderr, "usage: glfw_floor --redraw | --first-frame\n");
    return 2;
  }
  if (glfwInit() != GLFW_TRUE) return 1;
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  GLFWwindow* window = glfwCreateWindow(1280, 820, "floor", nullptr, nullptr);
  if (!window) return 1;
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);
  if (firstFrame) {
    glClearColor(0.12f, 0.12f, 0.13f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glfwSwapBuffers(window);
    glfwShowWindow(window);
    while (!glfwWindowShouldClose(window)) glfwWaitEvents();
    glfwTerminate();
    return 0;
  }
  glfwShowWindow(window);
  while (!glfwWindowShouldClose(window)) {
    glfwPollEvents();
    glClearColor(0.12f, 0.12f, 0.13f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glfwSwapBuffers(window);
  }
  glfwTerminate();
  return 0;
}
