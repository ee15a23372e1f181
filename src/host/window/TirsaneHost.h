#pragma once

#include "host/window/HostWindow.h"
#include "host/window/PreparedWindow.h"
#include "host/window/TirsaneHostOptions.h"

namespace tirsane {
class UiScene;
}

namespace host {

// Opens the application window through GLFW with an OpenGL 3.3 core context, routes its mouse and
// keyboard input to the scene, and runs the window's loop on the calling thread: every frame the scene
// renders into the canvas layer's surface in logical pixels, scaled to the framebuffer, and the surface
// is drawn into the window. A failing frame is reported and the loop goes on.
class TirsaneHost {
 public:
  using HostWindow = host::HostWindow;

  // Blocks until the window closes, then returns 0, the process's exit code. Without options the
  // defaults of TirsaneHostOptions apply. Must run on the thread that built the scene and registered its
  // frame dispatcher.
  static int Run(tirsane::UiScene& scene, const TirsaneHostOptions* options = nullptr);

  // Starts opening the window with these options on a thread of its own and returns at once, so that
  // the caller can build the scene while the window, its context and its drawing get ready. Refusals
  // (no display, no window, a shader that does not compile) come from Run, with the same sentences.
  static PreparedWindow Open(TirsaneHostOptions options = {});

  // Runs the prepared window with the options it was opened with, as Run above; the window and all of
  // GLFW belong to the calling thread from here on.
  static int Run(tirsane::UiScene& scene, PreparedWindow window);

  // Refuses a scene whose frame dispatcher is owned by another thread.
  static void EnsureDispatcherOwnedByThisThread(const tirsane::UiScene& scene);
};

}  // namespace host
