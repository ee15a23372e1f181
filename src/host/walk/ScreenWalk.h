#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Task.h"
#include "host/composition/HaulvaneApp.h"
#include "host/composition/HaulvaneAppManifest.h"
#include "host/composition/HostExtensions.h"
#include "host/composition/IHostedModule.h"
#include "host/composition/WalkCommand.h"
#include "host/launch/HaulvaneAppOptions.h"
#include "tirsane/gfx/FrameWork.h"

namespace application {
class PendingWork;
class RelayClient;
}  // namespace application
namespace tirsane {
class FrameDispatcher;
namespace gfx {
class Image;
class Surface;
}  // namespace gfx
}  // namespace tirsane

namespace host {

class IPendingWorkSource;

// The executable's check mode: composes the application without a window, lets its modules load, then
// shows every module and every destination of its rail in turn, renders each screen off screen to a
// PNG, and writes a report of how much each drew and how long five renders took. Allowed only on an
// isolated profile, so it never touches the user's own.
class ScreenWalk {
 public:
  static constexpr int Width = 1280;
  static constexpr int Height = 820;
  // Every screen is drawn a second time in the small window a user also meets, into a file of its own.
  static constexpr int SmallWidth = 1024;
  static constexpr int SmallHeight = 700;
  static constexpr const char* SmallSuffix = "@1024x700";
  static constexpr const char* ReportFileName = "screen-walk.txt";

  // One drawn (or failed) screen: `Page` is a rail caption, or "(landing)", "(navigation)" or "(module)".
  struct Screen {
    std::string Module;
    std::string Page;
    std::exception_ptr Error;
    double Ink = 0;
    double Milliseconds = 0;
    // What the check of the drawn text found, one line a fault at either size (see Draw); any fails the
    // screen as an error does.
    std::vector<std::string> Findings;
    // How many text runs the check read, at both sizes together.
    int TextRuns = 0;
    // The work of the last frame at the main size: what the page costs with what is stored.
    tirsane::gfx::FrameWork Work;
    // For a command's screen, the frame drawn straight after each press, counter by counter the largest:
    // what the press's handler left the frame to lay out and draw.
    tirsane::gfx::FrameWork PressWork;

    bool operator==(const Screen&) const = default;
    std::string ToString() const;
  };

  // Shows the module with that key in the host shell; false when it has none.
  using ModuleShower = std::function<bool(const std::string& key)>;

  // The directory after the first "--screen-walk", or none without one; an argument error naming "args"
  // when the flag is last or followed by another flag.
  static std::optional<std::string> DirectoryOf(std::span<const std::string> args);

  // The whole walk, on the thread that composes (run it through HostThread::Run): 0 when every screen
  // drew, 1 when any failed. Composition failures propagate and leave no report.
  // A given relay is the application's data source (tests walk over a scripted install); none composes
  // the profile's own. The extensions' walk commands are pressed on their pages. Given `walked`, the
  // screens are left there too (checks that compare what screens cost read them); it must outlive the task.
  static base::Task<int> RunAsync(HaulvaneAppManifest manifest, HaulvaneAppOptions options,
                                  std::string directory, HostExtensions extensions = {},
                                  std::shared_ptr<application::RelayClient> relay = nullptr,
                                  std::vector<Screen>* walked = nullptr);

  // The walk's surface from `make`; any failure to make one, or none made, is one invalid-operation
  // sentence naming the size.
  static std::unique_ptr<tirsane::gfx::Surface> MakeSurface(
      const std::function<std::unique_ptr<tirsane::gfx::Surface>()>& make, int width = Width,
      int height = Height);

  // Every module in rail order: its landing screen, then each caption of its rail. A module that cannot
  // be shown or whose rail cannot be read gets one failed screen and the walk moves on. Before each
  // drawing the walk waits until the module is idle (WaitForModuleAsync), and after it closes every
  // dialog the selection opened, so no page draws under another's scrim. `app` and the surfaces must
  // outlive the task; with a small surface every screen is drawn on it too (see Draw). After a page's
  // own screen, each of `commands` and of the module's own (IWalkCommandSource) that starts from it is
  // pressed and drawn as a screen of its own (see PressAsync); the host's come after the last module.
  static base::Task<std::vector<Screen>> WalkModulesAsync(HaulvaneApp& app,
                                                          std::vector<std::shared_ptr<IHostedModule>> modules,
                                                          ModuleShower show, tirsane::gfx::Surface& surface,
                                                          std::filesystem::path directory,
                                                          tirsane::gfx::Surface* small = nullptr,
                                                          std::vector<WalkCommand> commands = {});

  // Presses the command's texts and elements in turn, waiting for the module (none: the application) after
  // each, and draws what they opened as "<Page>: <Name>". A text that does not show, or a last press that
  // should open a dialog and opens none, fails the screen with a sentence saying which. Leaves what it opened
  // for the caller to close.
  static base::Task<Screen> PressAsync(HaulvaneApp& app, std::shared_ptr<IHostedModule> module,
                                       const WalkCommand& command, tirsane::gfx::Surface& surface,
                                       std::filesystem::path directory, tirsane::gfx::Surface* small);

  // Drains the application's frame dispatcher every 5 milliseconds until `idle` has completed (a null
  // task counts as completed), then once more; its faults are not examined.
  static base::Task<> WaitIdleAsync(HaulvaneApp& app, base::Task<> idle);
  // Waits until the module is idle when it hands out its pending work (IPendingWorkSource); otherwise
  // only drains once.
  static base::Task<> WaitForModuleAsync(HaulvaneApp& app, const std::shared_ptr<IHostedModule>& module,
                                         tirsane::gfx::Surface* surface = nullptr);
  // Until the module's tracker is idle and the module draws nothing more on its own (at most 2 s more);
  // with a surface, frames are drawn on it meanwhile, since what a page fetches for its view starts there.
  static base::Task<> WaitSettledAsync(HaulvaneApp& app, std::shared_ptr<IPendingWorkSource> source,
                                       std::shared_ptr<application::PendingWork> pending,
                                       tirsane::gfx::Surface* surface);

  // Five renders of the application's scene (timed), the PNG of the last, and its ink. With a small
  // surface the application is then laid out at that surface's size, drawn twice on it into
  // SmallFileNameOf, and laid out again at the main surface's size; the ink and time are the main
  // picture's. The last frame at each size is recorded and checked for cut and overlapping text and for
  // dialogs and popups outside the window (tirsane::gfx::TextCheck; the time includes the main size's
  // check), each fault a line of Findings naming the screen and the size. A failure becomes the
  // screen's error with no ink and no time.
  static Screen Draw(HaulvaneApp& app, tirsane::FrameDispatcher* dispatcher, tirsane::gfx::Surface& surface,
                     const std::filesystem::path& directory, const std::string& module,
                     const std::string& page, tirsane::gfx::Surface* small = nullptr);

  // Counter by counter, the larger of two frames' counts: how a command's presses are measured.
  static tirsane::gfx::FrameWork Largest(const tirsane::gfx::FrameWork& a, const tirsane::gfx::FrameWork& b);

  // The share of pixels, sampled every fourth column and row, whose colour differs from the top-left one.
  static double Ink(const tirsane::gfx::Image& image);

  // "<module>--<page>.png", lower-cased, with blanks, brackets and characters no file system takes as "-".
  static std::string FileNameOf(const std::string& module, const std::string& page);
  // The same name with SmallSuffix before ".png".
  static std::string SmallFileNameOf(const std::string& module, const std::string& page);

  // The summary, one line per screen and one more per finding, one per load failure; every line ends
  // with CR LF.
  static std::string Report(std::span<const Screen> screens, std::span<const HaulvaneApp::LoadFailure> loads);
};

}  // namespace host
