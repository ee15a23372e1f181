#pragma once

#include "host/window/HostWindow.h"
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

  // Refuses a scene whose frame dispatcher is owned by another thread.
  static void EnsureDispatcherOwnedByThisThread(const tirsane::UiScene& scene);
};

}  // namespace host
