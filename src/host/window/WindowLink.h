#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct GLFWwindow;
struct GLFWcursor;

namespace host {

// A frame as drawn into the window: premultiplied ARGB words, top row first.
struct FramebufferImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
};

// What the window's handle and services share with the host. The host clears Window when the window
// closes, so a service the scene still holds afterwards does nothing instead of touching a dead window.
struct WindowLink {
  GLFWwindow* Window = nullptr;
  // The standard cursors, made on first use and destroyed with the window; indexed by GLFW shape, arrow
  // first.
  std::array<GLFWcursor*, 6> Cursors{};
  // Called once each with the next frame drawn, before it is shown.
  std::vector<std::function<void(const FramebufferImage&)>> Captures;
};

}  // namespace host
