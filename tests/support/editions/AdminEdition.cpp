#include "support/editions/AdminEdition.h"

#include <cstdlib>
#include <thread>

#include "application/PendingWork.h"
#include "application/relay/HttpRelayTransport.h"
#include "application/relay/RelayClient.h"
#include "base/ServiceCollection.h"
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
                                                         std::shared_ptr<application::RelayClient> relay) {
  // As the program composes: on this thread, through the host thread's pump, so that every continuation
  // of the start-up comes back here and the frame's dispatcher takes over the late ones.
  return host::HostThread::Run<std::shared_ptr<host::HaulvaneApp>>([&] {
    return host::HaulvaneAppComposition::BuildAsync(manifest, options, nullptr, nullptr, std::move(relay),
                                                    Extensions());
  });
}

void AdminEdition::WaitIdle(host::HaulvaneApp& app, std::chrono::milliseconds limit) {
  auto idle = app.Pending()->WhenIdleAsync();
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!idle.IsCompleted() && std::chrono::steady_clock::now() < until) {
    app.Dispatcher()->Drain({});
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  app.Dispatcher()->Drain({});
}

}  // namespace test_support
