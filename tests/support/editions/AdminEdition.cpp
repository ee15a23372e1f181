#include "support/editions/AdminEdition.h"

#include <cstdlib>
#include <string>
#include <thread>

#include "application/PendingWork.h"
#include "application/relay/HttpRelayTransport.h"
#include "application/relay/RelayClient.h"
#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/Task.h"
#include "base/http/HttpClient.h"
#include "editions/EditionExtensions.h"
#include "editions/HaulvaneApps.h"
#include "host/HostThread.h"
#include "host/composition/HaulvaneApp.h"
#include "host/root/HaulvaneAppComposition.h"
#include "support/FakeInstall.h"
#include "support/editions/FixedClock.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace test_support {

namespace {

void PinTimeZone() {
  ::setenv("TZ", AdminEdition::TimeZone, 1);
}

// The application's frame, asked for on the thread that owns it: anywhere else its work would change the
// elements off the thread that draws them.
std::shared_ptr<tirsane::FrameDispatcher> OwnedFrameOf(host::HaulvaneApp& app) {
  auto frame = app.Dispatcher();
  if (!frame) throw base::InvalidOperationException("The application has no frame to settle.");
  if (!frame->IsOwnerThread())
    throw base::InvalidOperationException(
        "The application's frame is settled on the thread that composed it, which owns the frame.");
  return frame;
}

void TakeTurnOf(host::HaulvaneApp& app, const AdminEdition::Turn& turn) {
  if (turn)
    turn();
  else
    AdminEdition::Drain(app);
}

}  // namespace

std::chrono::system_clock::time_point AdminEdition::Now() {
  return std::chrono::sys_days{std::chrono::year{2025} / 3 / 14} + std::chrono::hours{9} +
         std::chrono::minutes{26} + std::chrono::seconds{53};
}

host::HaulvaneAppManifest AdminEdition::With(std::vector<host::ModuleComposition> more) {
  host::HaulvaneAppManifest manifest = editions::HaulvaneApps::Admin();
  for (auto& composition : more) manifest.Modules.push_back(std::move(composition));
  return manifest;
}

host::HaulvaneAppOptions AdminEdition::Options(const std::filesystem::path& folder) {
  host::HaulvaneAppOptions options;
  options.DataDir = folder.string();
  options.Isolated = true;
  return options;
}

std::shared_ptr<application::RelayClient> AdminEdition::RelayTo(const FakeInstall& install) {
  auto http = std::make_shared<base::http::HttpClient>();
  http->SetBaseAddress(install.DataAddress());
  return std::make_shared<application::RelayClient>(
      std::make_shared<application::HttpRelayTransport>(http, "relay/"), "test");
}

host::HostExtensions AdminEdition::Extensions() {
  PinTimeZone();
  host::HostExtensions extensions = editions::EditionExtensions::Create();
  auto edition = std::move(extensions.AfterCompositions);
  extensions.AfterCompositions = [edition](base::ServiceCollection& services,
                                           const host::HaulvaneAppManifest& manifest,
                                           const host::CompositionContext& context) {
    if (edition) edition(services, manifest, context);
    services.Replace<base::TimeProvider>(std::make_shared<FixedClock>(Now()));
  };
  return extensions;
}

std::shared_ptr<host::HaulvaneApp> AdminEdition::Compose(const host::HaulvaneAppManifest& manifest,
                                                         const host::HaulvaneAppOptions& options,
                                                         std::shared_ptr<application::RelayClient> relay,
                                                         host::HostExtensions extensions) {
  // As the program composes: on this thread, through the host thread's pump, so that every continuation
  // of the start-up comes back here and the frame's dispatcher takes over the late ones.
  return host::HostThread::Run<std::shared_ptr<host::HaulvaneApp>>([&] {
    return host::HaulvaneAppComposition::BuildAsync(manifest, options, nullptr, nullptr, std::move(relay),
                                                    std::move(extensions));
  });
}

void AdminEdition::Drain(host::HaulvaneApp& app) {
  OwnedFrameOf(app)->Drain({});
}

bool AdminEdition::SettleUntil(host::HaulvaneApp& app, const std::function<bool()>& done,
                               std::chrono::milliseconds limit, const Turn& turn) {
  const auto until = std::chrono::steady_clock::now() + limit;
  for (;;) {
    TakeTurnOf(app, turn);
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

AdminEdition::Settled AdminEdition::WaitIdle(host::HaulvaneApp& app, std::chrono::milliseconds limit) {
  return WaitIdle(app, *app.Pending(), limit);
}

AdminEdition::Settled AdminEdition::WaitIdle(host::HaulvaneApp& app, application::PendingWork& pending,
                                             std::chrono::milliseconds limit, const Turn& turn) {
  base::Task<> idle;
  {
    // The wait resumes on the context it is asked on: on one that nobody drains (a fixture's own
    // dispatcher, a pump that has finished) it would never end. It is the frame's work, as in the window.
    tirsane::FrameContextScope frame(OwnedFrameOf(app));
    idle = pending.WhenIdleAsync();
  }
  const bool settled = SettleUntil(
      app, [&] { return idle.IsCompleted(); }, limit, turn);
  // What the last of the work posted to the frame as it ended.
  TakeTurnOf(app, turn);
  if (!settled) {
    std::string what;
    for (const std::string& named : pending.PendingWhat()) what += (what.empty() ? "" : ", ") + named;
    return {false, std::make_exception_ptr(base::TimeoutException(
                       "Still pending after " + std::to_string(limit.count()) + " ms: " + what + "."))};
  }
  return {true, idle.IsFaulted() ? idle.Exception() : nullptr};
}

}  // namespace test_support
