#include "host/window/DialogPlacement.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>

namespace host {

namespace {

// The process a top-level window says it belongs to (_NET_WM_PID), or 0.
long WindowPid(Display* server, Window window, Atom pidAtom) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(server, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data && format == 32 && count == 1)
    pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
  if (data) XFree(data);
  return pid;
}

// The child's shown window big enough to be its dialog (GTK keeps small helper windows too), or 0.
Window ChildDialog(Display* server, pid_t child, Atom pidAtom) {
  Window root = 0, parent = 0;
  Window* windows = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (!XQueryTree(server, DefaultRootWindow(server), &root, &parent, &windows, &count)) return 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(server, windows[i], &attributes) || attributes.map_state != IsViewable ||
        attributes.width < 100 || attributes.height < 100)
      continue;
    if (WindowPid(server, windows[i], pidAtom) == child) found = windows[i];
  }
  if (windows) XFree(windows);
  return found;
}

// Whether the child still runs, looked at without reaping it: its owner reaps it.
bool StillRuns(pid_t child) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == 0;
}

}  // namespace

bool DialogPlacement::FitChildWindow(pid_t child, int width, int height, std::chrono::milliseconds patience) {
  Display* server = XOpenDisplay(nullptr);
  if (!server) return false;
  const Atom pidAtom = XInternAtom(server, "_NET_WM_PID", False);
  const auto until = std::chrono::steady_clock::now() + patience;
  bool fitted = false;
  // The child is not reaped before the answer is read, so its id is its own while this looks.
  while (!fitted && std::chrono::steady_clock::now() < until && StillRuns(child)) {
    if (const Window dialog = ChildDialog(server, child, pidAtom)) {
      const int screenWidth = DisplayWidth(server, DefaultScreen(server));
      const int screenHeight = DisplayHeight(server, DefaultScreen(server));
      XMoveResizeWindow(server, dialog, std::max(0, (screenWidth - width) / 2),
                        std::max(0, (screenHeight - height) / 2), static_cast<unsigned>(width),
                        static_cast<unsigned>(height));
      XSync(server, False);
      fitted = true;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
  }
  XCloseDisplay(server);
  return fitted;
}

}  // namespace host
