#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/SynchronizationContext.h"
#include "base/Task.h"
#include "host/composition/HaulvaneAppManifest.h"
#include "host/composition/HostExtensions.h"
#include "host/launch/HaulvaneAppOptions.h"
#include "host/start/InstallStart.h"
#include "host/window/TirsaneHostOptions.h"

namespace application {
class PendingWork;
}
namespace base::http {
class HttpClient;
}
namespace tirsane {
class FrameDispatcher;
class UiScene;
}  // namespace tirsane

namespace host {

class HaulvaneApp;
class IInstallSession;
class StartScreen;

// Decides what the window shows first and swaps it later: the composed application at once, or the
// start screen until the start flow is ready, then the application, and the start screen again after
// a sign-out. It owns the one scene of the process, so the window renders the same scene whichever
// content is current. Everything here runs on the main thread, the one that renders.
class HaulvaneStartup {
 public:
  // Composes the application into the scene (or into a scene of its own when given none), with the
  // install session when there is one.
  using AppBuilder = std::function<std::shared_ptr<HaulvaneApp>(std::shared_ptr<tirsane::UiScene> scene,
                                                                std::shared_ptr<IInstallSession> session)>;

  // What BeginAsync uses in place of the host's own pieces; anything left empty is the default.
  struct Substitutes {
    AppBuilder Builder;
    // Whether the profile names a local data API.
    std::function<bool()> GateCheck;
    std::shared_ptr<base::http::HttpClient> Http;
    InstallStart::SessionFactory SessionFor;
    // The company finder's session; the default makes one only when the launch may reach remote.
    InstallStart::FinderFactory DirectorySessionFor;
  };

  // Posts to the frame dispatcher the scene has at the moment of posting, so work posted after the
  // application has replaced the dispatcher still reaches the frame; without a dispatcher the work
  // runs at once on the caller. Posts come from any thread while the scene's own field belongs to the
  // render thread, so the context keeps a locked copy that the driver refreshes whenever it has let
  // the scene's dispatcher change. The copy is weak: queued work holds the start flow, which holds
  // this context, and a strong link would keep all of them alive once the window has gone; work
  // posted after that is dropped.
  class SceneContext : public base::SynchronizationContext {
   public:
    explicit SceneContext(const std::shared_ptr<tirsane::UiScene>& scene);
    void Post(base::Action work) override;
    void Send(base::Action work) override;
    // Takes the scene's current dispatcher. Render thread only.
    void Refresh();

   private:
    // The dispatcher, or null with `gone` set when the one the scene had no longer exists.
    std::shared_ptr<tirsane::FrameDispatcher> Current(bool& gone) const;

    std::weak_ptr<tirsane::UiScene> scene_;
    mutable std::mutex mutex_;
    std::weak_ptr<tirsane::FrameDispatcher> dispatcher_;
    bool hasDispatcher_ = false;
  };

  // The application's window for the windowed run; each frame resizes what the driver `startup` gives
  // shows: the start screen or the application. Before the driver exists, frames change nothing.
  static TirsaneHostOptions HostOptions(const HaulvaneAppManifest& manifest,
                                        std::function<std::shared_ptr<HaulvaneStartup>()> startup);

  // Asks the start gate, then either composes the application or shows the start screen and starts
  // the start flow without waiting for it. A composition failure of the direct opening fails the task.
  // The extensions reach the composition unless a substitute builder replaces it.
  static base::Task<std::shared_ptr<HaulvaneStartup>> BeginAsync(const HaulvaneAppManifest& manifest,
                                                                 const HaulvaneAppOptions& options,
                                                                 bool connect, Substitutes substitutes = {},
                                                                 HostExtensions extensions = {});

  HaulvaneStartup(const HaulvaneStartup&) = delete;
  HaulvaneStartup& operator=(const HaulvaneStartup&) = delete;

  const std::shared_ptr<tirsane::UiScene>& Scene() const { return scene_; }
  // The running application; null while the start screen shows.
  const std::shared_ptr<HaulvaneApp>& App() const { return app_; }
  // Both null when the application was opened directly.
  const std::shared_ptr<InstallStart>& Start() const { return start_; }
  const std::shared_ptr<StartScreen>& Screen() const { return screen_; }
  const HaulvaneAppManifest& Manifest() const { return manifest_; }
  const HaulvaneAppOptions& Options() const { return options_; }

  // Every frame, with the window's logical size.
  void Resize(float width, float height);
  // The start flow is ready: compose the application into the scene, or show why it could not open.
  void Open();
  // The start flow left the steps in which the application stays open: back to the start screen.
  void CloseIfSignedOut();
  // The window closes: every module ends what streams or runs, keeping what it made, and the task ends
  // once the modules' and the application's tracked work has settled. Frame thread.
  base::Task<> CloseAsync();
  // What is still being written when the close stops waiting, as one sentence for standard error; none
  // when nothing is.
  std::optional<std::string> Unwritten() const;
  // A sentence for each save that failed since the close began, with its reason: "The window closed
  // without saving the chat settings: Could not write …". Any thread.
  std::vector<std::string> Unsaved() const;
  // Says on standard error, once, what the close did not save (and, when the bound passed first, what
  // may not have been kept). Any thread.
  void SayWhatWasLost(bool outlasted);
  // Something was said lost: the process exits with 3.
  bool LostWork() const;

 private:
  HaulvaneStartup(HaulvaneAppManifest manifest, HaulvaneAppOptions options,
                  std::shared_ptr<tirsane::UiScene> scene, AppBuilder builder);

  // The start screen becomes the content again, drawing with the start-up dispatcher.
  void ShowStartScreen();
  void ApplyLastSize();
  // The modules' trackers and the application's.
  std::vector<std::shared_ptr<application::PendingWork>> Trackers() const;
  // Waits for each tracker in turn to settle, and again after a turn of the frame while that adds work.
  static base::Task<> SettleAsync(std::vector<std::shared_ptr<application::PendingWork>> trackers,
                                  std::shared_ptr<tirsane::FrameDispatcher> dispatcher);

  HaulvaneAppManifest manifest_;
  HaulvaneAppOptions options_;
  AppBuilder builder_;
  std::shared_ptr<tirsane::UiScene> scene_;
  std::shared_ptr<tirsane::FrameDispatcher> startupDispatcher_;
  std::shared_ptr<HaulvaneApp> app_;
  std::shared_ptr<InstallStart> start_;
  std::shared_ptr<StartScreen> screen_;
  std::shared_ptr<SceneContext> context_;
  base::Task<void> flow_;
  std::optional<std::pair<float, float>> lastSize_;
  // The trackers the close waits for, taken as it begins; read from the thread the close ends on.
  mutable std::mutex closeMutex_;
  std::vector<std::shared_ptr<application::PendingWork>> closeTrackers_;
  bool said_ = false;
  bool lostWork_ = false;
  base::EventSubscription readySubscription_;
  base::EventSubscription changedSubscription_;
};

}  // namespace host
