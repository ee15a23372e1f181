/*
 * Sends a picture to the X server as a pixmap and lets a GLFW window take it as its background.
 * Upload opens a connection of its own and keeps it, with the pixmap, in the Connection the object
 * owns; ShowOn and Drop speak over GLFW's connection instead. ShowOn can name the pixmap there
 * because X resource ids hold across the whole server, not just for the client that made them.
 */
#include "host/window/WindowBackdrop.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>

#include "host/window/GlfwX11.h"

namespace host {

namespace {

// Red must lie in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: the word 0xff336699 then
// shows as red 0x33, green 0x66, blue 0x99 with no conversion.
bool HoldsArgbWords(const Visual* visual, int depth) {
  return visual && (depth == 24 || depth == 32) && visual->red_mask == 0xff0000 &&
         visual->green_mask == 0xff00 && visual->blue_mask == 0xff;
}

}  // namespace

struct WindowBackdrop::Connection {
  Display* Server = nullptr;
  Pixmap Picture = 0;
  int Depth = 0;
  int Width = 0;
  int Height = 0;

  // Upload's early returns clean up here too, with whatever was set by then. The pixmap goes
  // first, as freeing it needs the open connection.
  ~Connection() {
    if (!Server) return;
    if (Picture) XFreePixmap(Server, Picture);
    XCloseDisplay(Server);
  }
};

void WindowBackdrop::PrepareThreads() {
  XInitThreads();
}

WindowBackdrop::WindowBackdrop(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

WindowBackdrop::~WindowBackdrop() = default;

std::unique_ptr<WindowBackdrop> WindowBackdrop::Upload(const tirsane::gfx::Surface::PixelView& pixels) {
  if constexpr (std::endian::native != std::endian::little) return nullptr;
  if (!pixels.Data || pixels.Width <= 0 || pixels.Height <= 0) return nullptr;
  auto connection = std::make_unique<Connection>();
  connection->Server = XOpenDisplay(nullptr);
  Display* server = connection->Server;
  if (!server) return nullptr;
  const int screen = DefaultScreen(server);
  const int depth = DefaultDepth(server, screen);
  Visual* visual = DefaultVisual(server, screen);
  if (!HoldsArgbWords(visual, depth)) return nullptr;

  XImage* image = XCreateImage(server, visual, static_cast<unsigned>(depth), ZPixmap, 0,
                               reinterpret_cast<char*>(const_cast<unsigned char*>(pixels.Data)),
                               static_cast<unsigned>(pixels.Width), static_cast<unsigned>(pixels.Height), 32,
                               pixels.RowBytes);
  if (!image) return nullptr;
  // The words are in this machine's order; Xlib converts them when the server's differs.
  image->byte_order = LSBFirst;
  // XInitImage runs again because the byte order was changed after XCreateImage, and it sets the
  // image up from its fields.
  const bool fits = image->bits_per_pixel == 32 && XInitImage(image) != 0;
  if (fits) {
    connection->Picture =
        XCreatePixmap(server, RootWindow(server, screen), static_cast<unsigned>(pixels.Width),
                      static_cast<unsigned>(pixels.Height), static_cast<unsigned>(depth));
    GC gc = XCreateGC(server, connection->Picture, 0, nullptr);
    XPutImage(server, connection->Picture, gc, image, 0, 0, 0, 0, static_cast<unsigned>(pixels.Width),
              static_cast<unsigned>(pixels.Height));
    XFreeGC(server, gc);
    // The picture must exist on the server before the window's connection names it.
    XSync(server, False);
  }
  // The pixels belong to the caller's surface.
  image->data = nullptr;
  // Frees the data along with the structure, so the pointer has to be cleared first; an image that
  // did not fit is released here as well.
  XDestroyImage(image);
  if (!fits) return nullptr;
  connection->Depth = depth;
  connection->Width = pixels.Width;
  connection->Height = pixels.Height;
  return std::unique_ptr<WindowBackdrop>(new WindowBackdrop(std::move(connection)));
}

bool WindowBackdrop::ShowOn(GLFWwindow* window) const {
  Display* display = glfwGetX11Display();
  const Window handle = window ? glfwGetX11Window(window) : 0;
  if (!display || !handle) return false;
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, handle, &attributes)) return false;
  // The server tiles a background smaller than its window and refuses one of another depth, so a
  // 1100x720 picture is not put on a 1100x700 window.
  if (attributes.width != connection_->Width || attributes.height != connection_->Height ||
      attributes.depth != connection_->Depth || !HoldsArgbWords(attributes.visual, attributes.depth))
    return false;
  XSetWindowBackgroundPixmap(display, handle, connection_->Picture);
  XMapWindow(display, handle);
  // Handled before this backdrop's own connection, and the picture with it, may go.
  XSync(display, False);
  return true;
}

void WindowBackdrop::Drop(GLFWwindow* window) {
  Display* display = glfwGetX11Display();
  const Window handle = window ? glfwGetX11Window(window) : 0;
  if (!display || !handle) return;
  // With None the server paints no background on later exposures; what is on screen now stays.
  XSetWindowBackgroundPixmap(display, handle, None);
  XFlush(display);
}

}  // namespace host
