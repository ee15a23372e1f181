#pragma once

// GLFW's native access on X11, for code that talks to the window's X server itself. GLFW's own header
// for it also wants the XRandR headers, which nothing here uses, so the functions are declared as
// GLFW exports them. Include after <GLFW/glfw3.h> and <X11/Xlib.h>.
extern "C" {
Display* glfwGetX11Display(void);
Window glfwGetX11Window(GLFWwindow* window);
// The window's GLX drawable (a GLXWindow, which is an XID).
XID glfwGetGLXWindow(GLFWwindow* window);
}
