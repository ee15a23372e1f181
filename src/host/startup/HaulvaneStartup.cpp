/*
 * Keeps one scene and switches its content between the start screen and the composed application.
 * BeginAsync either composes the application at once or starts the flow; after that the flow's
 * ready event leads to Open and its step changes lead to CloseIfSignedOut. Which content is
 * current is read from app_: null means the start screen, so both swaps set it with care for
 * order. On close, CloseAsync records the trackers and SettleAsync waits for them, then
 * SayWhatWasLost reports once, with the shared close state guarded by closeMutex_.
 */
#include "host/startup/HaulvaneStartup.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <vector>

#include "application/PendingWork.h"
#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/Text.h"
#include "base/http/CurlHttpHandler.h"
#include "base/http/HttpClient.h"
#include "host/composition/HaulvaneApp.h"
#include "host/composition/IPendingWorkSource.h"
#include "host/root/HaulvaneAppComposition.h"
#include "host/shell/AppBarWiring.h"
#include "host/signin/InstallSignIn.h"
#include "host/signin/MsalInstallSession.h"
#include "host/signin/MsalSignInSession.h"
#include "host/startup/StartScreen.h"
#include "host/window/FrameDispatcherRegistration.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeData.h"

namespace host {

namespace {

// Applies to the default web client; a substituted client keeps the timeout it came with.
constexpr std::chrono::seconds WebTimeout{15};

// The window's close: once it has settled, what it could not save is said.
base::Task<> CloseAndSayAsync(std::shared_ptr<HaulvaneStartup> startup) {
  // The by-value parameter lives in the coroutine's frame, so the driver stays alive until the
  // report below is made.
  base::Task<> closing = startup->CloseAsync();
  co_await std::move(closing);
  startup->SayWhatWasLost(false);
}

std::shared_ptr<IInstallSession> SessionOver(SignInOptions signIn) {
  return std::make_shared<MsalInstallSession>(std::make_shared<MsalSignInSession>(std::move(signIn)));
}

}  // namespace

HaulvaneStartup::SceneContext::SceneContext(const std::shared_ptr<tirsane::UiScene>& scene) : scene_(scene) {
  Refresh();
}

// The scene is asked before the lock is taken, so the mutex guards just the swap of the copy and
// is not held during a call into the scene.
void HaulvaneStartup::SceneContext::Refresh() {
  auto scene = scene_.lock();
  auto dispatcher = scene ? scene->Dispatcher() : nullptr;
  std::lock_guard lock(mutex_);
  dispatcher_ = dispatcher;
  // An expired weak pointer looks the same as one never set; this flag is what lets Current tell
  // the two apart.
  hasDispatcher_ = dispatcher != nullptr;
}

// Three outcomes: a live dispatcher; null with `gone` false when the scene had none at the last
// Refresh, so the caller runs the work itself; null with `gone` true when there was one and it has
// died, so the work is dropped.
std::shared_ptr<tirsane::FrameDispatcher> HaulvaneStartup::SceneContext::Current(bool& gone) const {
  std::lock_guard lock(mutex_);
  auto dispatcher = dispatcher_.lock();
  gone = hasDispatcher_ && !dispatcher;
  return dispatcher;
}

void HaulvaneStartup::SceneContext::Post(base::Action work) {
  bool gone = false;
  // Current has released the mutex by the time it returns, so work run inline here may post again
  // or refresh the context without deadlocking.
  if (auto dispatcher = Current(gone))
    dispatcher->Post(std::move(work));
  else if (!gone)
    work();
}

// Same three cases as Post; they differ in handing the work to the dispatcher's Send.
void HaulvaneStartup::SceneContext::Send(base::Action work) {
  bool gone = false;
  if (auto dispatcher = Current(gone))
    dispatcher->Send(std::move(work));
  else if (!gone)
    work();
}

// The scene must not be null. startupDispatcher_ is read from scene_, so scene_ has to stay
// declared before it in the class. The strong link keeps the start-up dispatcher alive while the
// application's own one sits on the scene, ready for ShowStartScreen to put back.
HaulvaneStartup::HaulvaneStartup(HaulvaneAppManifest manifest, HaulvaneAppOptions options,
                                 std::shared_ptr<tirsane::UiScene> scene, AppBuilder builder)
    : manifest_(std::move(manifest)),
      options_(std::move(options)),
      builder_(std::move(builder)),
      scene_(std::move(scene)),
      startupDispatcher_(scene_->Dispatcher()) {}

TirsaneHostOptions HaulvaneStartup::HostOptions(const HaulvaneAppManifest& manifest,
                                                std::function<std::shared_ptr<HaulvaneStartup>()> startup) {
  if (!startup) throw base::ArgumentNullException("startup");
  // The application supplier given here yields null, since the application may come and go; the
  // handlers below ask for the driver at each call instead.
  TirsaneHostOptions window =
      HaulvaneAppComposition::HostOptions(manifest, [] { return std::shared_ptr<HaulvaneApp>(); });
  window.OnFrameSize = [startup](float width, float height) {
    if (auto shown = startup()) shown->Resize(width, height);
  };
  window.OnClosing = [startup] {
    auto shown = startup();
    return shown ? CloseAndSayAsync(std::move(shown)) : base::CompletedTask();
  };
  window.OnCloseOutlasted = [startup] {
    if (auto shown = startup()) shown->SayWhatWasLost(true);
  };
  return window;
}

base::Task<std::shared_ptr<HaulvaneStartup>> HaulvaneStartup::BeginAsync(const HaulvaneAppManifest& manifest,
                                                                         const HaulvaneAppOptions& options,
                                                                         bool connect,
                                                                         Substitutes substitutes,
                                                                         HostExtensions extensions) {
  // This is a plain function, not a coroutine, so a throw would reach the caller directly; the
  // catch at the end turns it into a failed task.
  try {
    AppBuilder builder = substitutes.Builder;
    if (!builder) {
      // Captures copies, because the builder is stored in the driver and called again on each
      // Open, long after the arguments of this call are gone.
      builder = [manifest, options, extensions](std::shared_ptr<tirsane::UiScene> scene,
                                                std::shared_ptr<IInstallSession> session) {
        // The composition completes before it hands back its task.
        return HaulvaneAppComposition::BuildAsync(manifest, options, std::move(scene), std::move(session),
                                                  nullptr, extensions)
            .Result();
      };
    }
    auto gateCheck = substitutes.GateCheck;
    if (!gateCheck) gateCheck = [options] { return InstallStart::ProfileNamesDataApi(options); };

    const InstallStart::GateAnswer gate = InstallStart::Gate(options, connect, gateCheck);
    if (gate == InstallStart::OpenDirectly) {
      // With no scene passed in, the composition makes its own. The driver's constructor
      // dereferences that scene, hence the check before going on.
      auto app = builder(nullptr, nullptr);
      if (!app || !app->Scene())
        throw base::InvalidOperationException("The application was composed without a scene.");
      // No sign-in to show or end, but the theme, the environment and the company profile still are.
      AppBarWiring::Attach(app, AppBarSignIn{manifest.Edition == HaulvaneEdition::Admin}, options);
      // The constructor is private, so make_shared cannot reach it. On this path start_, screen_
      // and context_ stay null, which makes Open and CloseIfSignedOut return at their first line.
      std::shared_ptr<HaulvaneStartup> startup(new HaulvaneStartup(manifest, options, app->Scene(), builder));
      startup->app_ = std::move(app);
      return base::FromResult(std::move(startup));
    }

    auto scene = std::make_shared<tirsane::UiScene>();
    scene->SetClearColor(tirsane::Theme::Current()->Colors.AppBackground);
    // The registration wants a service collection, but just the returned dispatcher is needed
    // here. It must be on the scene before the driver is constructed, because the constructor
    // remembers it as the start-up dispatcher.
    base::ServiceCollection throwAway;
    scene->SetDispatcher(FrameDispatcherRegistration::AddFrameDispatcher(throwAway));
    std::shared_ptr<HaulvaneStartup> startup(new HaulvaneStartup(manifest, options, scene, builder));

    auto http = substitutes.Http;
    if (!http) {
      http = std::make_shared<base::http::HttpClient>(std::make_shared<base::http::CurlHttpHandler>());
      http->SetTimeout(WebTimeout);
    }
    auto sessionFor = substitutes.SessionFor;
    if (!sessionFor) {
      sessionFor = [options](const InstallConnection& connection) {
        return SessionOver(InstallSignIn::Options(connection, options));
      };
    }
    auto finder = substitutes.DirectorySessionFor;
    if (!finder && options.ReachesRemote()) {
      finder = [options] { return SessionOver(InstallSignIn::FindOptions(options)); };
    }

    startup->context_ = std::make_shared<SceneContext>(scene);
    const bool admin = manifest.Edition == HaulvaneEdition::Admin;
    startup->start_ =
        std::make_shared<InstallStart>(admin, options, http, sessionFor, startup->context_, finder);
    startup->screen_ = std::make_shared<StartScreen>(manifest.Title, startup->start_);
    scene->SetRoot(startup->screen_);

    // The driver owns the flow and both subscriptions; a strong capture would close a cycle and
    // keep it alive for good. Both subscriptions are made before the flow begins, so a step
    // reported during BeginAsync is not missed.
    std::weak_ptr<HaulvaneStartup> weak = startup;
    startup->readySubscription_ = startup->start_->Ready().SubscribeScoped([weak] {
      if (auto self = weak.lock()) self->Open();
    });
    startup->changedSubscription_ =
        startup->start_->Changed().SubscribeScoped([weak](const std::optional<std::string>&) {
          if (auto self = weak.lock()) self->CloseIfSignedOut();
        });
    // Not awaited: the window opens while the flow runs, and the flow reports through its steps.
    startup->flow_ = startup->start_->BeginAsync();
    return base::FromResult(std::move(startup));
  } catch (...) {
    return base::FromException<std::shared_ptr<HaulvaneStartup>>(std::current_exception());
  }
}

void HaulvaneStartup::Resize(float width, float height) {
  // Remembered even when nothing can take it yet, so that ApplyLastSize can hand it to the content
  // that is swapped in later.
  lastSize_ = std::make_pair(width, height);
  if (app_) {
    app_->Resize(width, height);
  } else if (screen_) {
    screen_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, width, height));
    screen_->Layout();
  }
}

void HaulvaneStartup::Open() {
  // A second ready event while the application runs is ignored, as is any call after a direct
  // opening.
  if (app_ || !start_ || !screen_) return;
  // Declared outside the try so the catch can tell the cases apart: null when the builder failed,
  // set when wiring the app bar failed and a composed application must be disposed.
  std::shared_ptr<HaulvaneApp> app;
  try {
    app = builder_(scene_, start_->Session());
    if (!app) throw base::InvalidOperationException("The application was not composed.");
    AppBarWiring::Attach(app, start_, options_);
  } catch (...) {
    // Whatever the composition already put on the scene goes with the application.
    ShowStartScreen();
    if (app) app->Dispose();
    // app_ is still null here, so the size applied next goes to the start screen, which shows the
    // failure.
    start_->CouldNotOpen(std::current_exception());
    ApplyLastSize();
    return;
  }
  // The composition put its own dispatcher on the scene: the flow's steps go there from now on.
  context_->Refresh();
  // Keys typed after the swap belong to the application, not to the start screen's address box.
  scene_->SetFocus(nullptr);
  // Set only after composing and wiring have succeeded. A window sized 1280 by 800 while the start
  // screen showed now passes that same size to the application, without waiting for another frame.
  app_ = std::move(app);
  ApplyLastSize();
}

void HaulvaneStartup::CloseIfSignedOut() {
  if (!app_ || !start_ || !screen_) return;
  const StartStep step = start_->Step();
  // These two steps leave the application open; another step, such as SignInNeeded or Refused,
  // ends it.
  if (step == StartStep::Working || step == StartStep::Opening) return;

  // app_ is cleared first, so a resize or step change arriving during the teardown no longer finds
  // the application. The local pointer keeps it alive until Dispose.
  auto app = std::exchange(app_, nullptr);
  scene_->CloseAllPopups();
  // A dialog of the application left open would sit modally over the start screen and keep it from
  // every click.
  while (!scene_->Dialogs().empty()) scene_->CloseDialog(scene_->Dialogs().back().Element.get());
  // The scene lets go of the application's root, dispatcher and handlers before the application is
  // disposed.
  ShowStartScreen();
  app->Dispose();
  ApplyLastSize();
}

// Modules that track no work, or have no tracker at present, are left out; the application's own
// tracker comes last. Empty while the start screen shows.
std::vector<std::shared_ptr<application::PendingWork>> HaulvaneStartup::Trackers() const {
  std::vector<std::shared_ptr<application::PendingWork>> trackers;
  if (!app_) return trackers;
  for (const auto& module : app_->Modules())
    if (auto* source = dynamic_cast<IPendingWorkSource*>(module.get()))
      if (auto pending = source->Pending()) trackers.push_back(std::move(pending));
  if (app_->Pending()) trackers.push_back(app_->Pending());
  return trackers;
}

base::Task<> HaulvaneStartup::CloseAsync() {
  if (!app_) return base::CompletedTask();
  std::vector<std::shared_ptr<application::PendingWork>> trackers = Trackers();
  // Before the streams end: the saves that ending them starts are the close's own.
  for (const auto& tracker : trackers) tracker->KeepFailures();
  {
    // Stored before any waiting starts, so Unsaved can still read the failures if the window's
    // bound passes first. It is a copy because the local list is moved into SettleAsync.
    std::lock_guard lock(closeMutex_);
    closeTrackers_ = trackers;
  }
  for (const auto& module : app_->Modules())
    if (auto* source = dynamic_cast<IPendingWorkSource*>(module.get())) source->FinishForClose();
  return SettleAsync(std::move(trackers), app_->Dispatcher());
}

std::vector<std::string> HaulvaneStartup::Unsaved() const {
  std::vector<std::shared_ptr<application::PendingWork>> trackers;
  {
    // The list is copied under the lock and read outside it, so no tracker is called with the
    // mutex held.
    std::lock_guard lock(closeMutex_);
    trackers = closeTrackers_;
  }
  std::vector<std::string> said;
  for (const auto& tracker : trackers)
    for (const application::PendingWork::Failure& failure : tracker->Failures()) {
      std::string sentence =
          "The window closed without saving " + failure.What + ": " + base::ErrorSentence::Of(failure.Fault);
      // Two failures with the same subject and reason give one sentence; the order of first
      // appearance is kept.
      if (std::find(said.begin(), said.end(), sentence) == said.end()) said.push_back(std::move(sentence));
    }
  return said;
}

void HaulvaneStartup::SayWhatWasLost(bool outlasted) {
  // Collected before the lock below: Unsaved takes the same mutex, which is not recursive, and
  // would deadlock.
  std::vector<std::string> lines = Unsaved();
  if (outlasted)
    if (std::optional<std::string> unwritten = Unwritten()) lines.push_back(std::move(*unwritten));
  std::lock_guard lock(closeMutex_);
  // The settled close and the outlasted close can both arrive here; the first one reports and the
  // other returns. With no lines, nothing is printed and lostWork_ stays false.
  if (said_) return;
  said_ = true;
  lostWork_ = !lines.empty();
  for (const std::string& line : lines) std::fprintf(stderr, "[quarnix-admin] %s\n", line.c_str());
  std::fflush(stderr);
}

bool HaulvaneStartup::LostWork() const {
  std::lock_guard lock(closeMutex_);
  return lostWork_;
}

// Static and by value: the coroutine's frame owns the trackers and the dispatcher, so the wait
// does not depend on the driver.
base::Task<> HaulvaneStartup::SettleAsync(std::vector<std::shared_ptr<application::PendingWork>> trackers,
                                          std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
  // A save's answer comes back through the frame and may start another write (a workflow's save lets go
  // of its draft): after the trackers settle, the frame takes what was posted, and they are waited for
  // again until a turn of the frame adds nothing. The window's bound ends it all the same.
  for (;;) {
    // By index over a named vector: g++ loses a range-for's temporaries across a suspension.
    for (std::size_t i = 0; i < trackers.size(); ++i) {
      base::Task<> settling = trackers[i]->WhenIdleAsync();
      try {
        co_await std::move(settling);
      } catch (...) {
        // Each module has already said what failed, where it tells of its own faults.
      }
    }
    // Without a frame no posted answer can add work, so one pass over the trackers is enough.
    if (!dispatcher) co_return;
    base::TaskCompletionSource<void> turned;
    dispatcher->Post([turned]() mutable { turned.TrySetResult(); });
    base::Task<> turning = turned.GetTask();
    co_await std::move(turning);
    bool busy = false;
    // Say two trackers settle and an answer run in that turn starts a write on the first: its
    // count is 1, so the loop waits again. Once a turn leaves 0 and 0, the wait ends.
    for (std::size_t i = 0; i < trackers.size(); ++i) busy = busy || trackers[i]->PendingCount() > 0;
    if (!busy) co_return;
  }
}

// Asks the trackers for what is pending now, not for failures. Two entries, "a" and "b", end the
// sentence with "a, b."; none gives no sentence at all.
std::optional<std::string> HaulvaneStartup::Unwritten() const {
  std::vector<std::string> what;
  for (const auto& pending : Trackers())
    for (std::string& one : pending->PendingWhat()) what.push_back(std::move(one));
  if (what.empty()) return std::nullopt;
  return "The window closed before everything was written; these may not have been kept: " +
         base::Join(", ", what) + ".";
}

// Undoes what a composition leaves on the scene. Needs screen_ and context_, which both callers
// ensure by checking screen_. The context is refreshed last, after the dispatcher is back;
// otherwise posts from the flow would still aim at the application's dispatcher.
void HaulvaneStartup::ShowStartScreen() {
  scene_->SetFocus(nullptr);
  scene_->SetRoot(screen_);
  scene_->SetDispatcher(startupDispatcher_);
  scene_->SetOnDispatchError(nullptr);
  scene_->SetAcceleratorHandler(nullptr);
  context_->Refresh();
}

void HaulvaneStartup::ApplyLastSize() {
  // Empty until the first Resize; the first frame then sizes the content.
  if (lastSize_) Resize(lastSize_->first, lastSize_->second);
}

}  // namespace host
