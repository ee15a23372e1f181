#pragma once

#include <exception>
#include <functional>
#include <set>
#include <string>

namespace tirsane {
class UiScene;
namespace gfx {
class Canvas;
}
}  // namespace tirsane

namespace host {

// Keeps the window's loop alive when a frame fails: the canvas goes back to its state before the frame
// and the failure is reported, once per distinct fault, so a frame that fails sixty times a second
// does not flood the log.
class FrameGuard {
 public:
  using Reporter = std::function<void(std::exception_ptr)>;

  // Without a reporter, faults go to standard error.
  explicit FrameGuard(Reporter reporter = {});

  // True when the frame rendered. Running out of memory is not caught.
  bool Render(tirsane::UiScene& scene, tirsane::gfx::Canvas& canvas, float elapsedSeconds);
  // The frame's work without its picture (UiScene::Advance), guarded alike.
  bool Advance(tirsane::UiScene& scene, float elapsedSeconds);
  // What an input handler threw, once GLFW has returned: reported like a frame's fault, so that a click
  // whose handler fails leaves the window running. Running out of memory is rethrown.
  void Input(std::exception_ptr failure);
  // Calls the reporter unless a fault with the same type, message and first trace line was reported
  // before; what the reporter throws is swallowed.
  void Report(std::exception_ptr failure);

  // "[Tirsane] render fault: " and the failure's full text, on standard error.
  static void WriteToStandardError(std::exception_ptr failure);
  // What the default reporter says of an input handler's fault.
  static void WriteInputFaultToStandardError(std::exception_ptr failure);
  // Type name, message and first trace line joined by "|"; we keep no traces, so the last is empty.
  static std::string FaultKey(const std::exception_ptr& failure);

 private:
  void ReportWith(const Reporter& reporter, std::exception_ptr failure);

  Reporter reporter_;
  Reporter inputReporter_;
  std::set<std::string> reported_;
};

}  // namespace host
