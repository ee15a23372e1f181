// Kept apart from the other tests, like HeldDisplay.cpp: Xlib's macros clash with the toolkit's names.
#include <gtest/gtest.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <cstdint>
#include <vector>

#include "host/window/GlfwSession.h"
#include "host/window/WindowBackdrop.h"

// After everything else: its macros would break the headers that follow.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "host/window/GlfwX11.h"

namespace host {
namespace {

// Four quadrants of distinct opaque colours, in Cairo's words (0xAARRGGBB in native order).
std::vector<std::uint32_t> Quadrants(int width, int height) {
  const std::uint32_t colours[4] = {0xffd03020, 0xff20a040, 0xff3050e0, 0xff808080};
  std::vector<std::uint32_t> words(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      words[static_cast<std::size_t>(y * width + x)] =
          colours[(y < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1)];
  return words;
}

bool Mapped(GLFWwindow* window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(glfwGetX11Display(), glfwGetX11Window(window), &attributes);
  return attributes.map_state != IsUnmapped;
}

TEST(WindowBackdrop, TheHiddenWindowAppearsWithThePictureAsItsBackground) {
  constexpr int kWidth = 64, kHeight = 48;
  const std::vector<std::uint32_t> words = Quadrants(kWidth, kHeight);
  GlfwSession glfw;
  GLFWwindow* window = glfw.CreateWindow("backdrop", kWidth, kHeight);
  GLFWwindow* other = glfw.CreateWindow("backdrop-other", kWidth / 2, kHeight);

  tirsane::gfx::Surface::PixelView pixels{reinterpret_cast<const std::uint8_t*>(words.data()), kWidth,
                                          kHeight, kWidth * 4};
  auto backdrop = WindowBackdrop::Upload(pixels);
  ASSERT_NE(backdrop, nullptr);
  // A window of another size is left as it was.
  EXPECT_FALSE(backdrop->ShowOn(other));
  EXPECT_FALSE(Mapped(other));

  ASSERT_TRUE(backdrop->ShowOn(window));
  EXPECT_TRUE(Mapped(window));
  XImage* shown =
      XGetImage(glfwGetX11Display(), glfwGetX11Window(window), 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
  ASSERT_NE(shown, nullptr);
  int wrong = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if ((XGetPixel(shown, x, y) & 0xffffff) != (words[static_cast<std::size_t>(y * kWidth + x)] & 0xffffff))
        ++wrong;
  XDestroyImage(shown);
  EXPECT_EQ(wrong, 0);

  WindowBackdrop::Drop(window);
  backdrop.reset();  // the picture's own connection goes; the window keeps working
  XSync(glfwGetX11Display(), False);
  EXPECT_TRUE(Mapped(window));
  glfwDestroyWindow(other);
  glfwDestroyWindow(window);
}

}  // namespace
}  // namespace host
