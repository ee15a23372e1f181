#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "host/composition/HaulvaneAppManifest.h"
#include "host/composition/HostExtensions.h"
#include "host/launch/HaulvaneAppOptions.h"

namespace application {
class RelayClient;
}
namespace host {
class HaulvaneApp;
}

namespace test_support {

class FakeInstall;

// The admin edition composed headless the way module page tests need it: over a relay to a scripted
// install, with the edition's own extensions, a fixed clock and a fixed time zone. Compose on the thread
// that drains the application's dispatcher (the test's own, or HostThread's).
class AdminEdition {
 public:
  // Set as TZ, so local times with their offset come out the same on every machine.
  static constexpr const char* TimeZone = "Europe/Berlin";
  // 2025-03-14 09:26:53 UTC, the instant every composed application's clock reads.
  static std::chrono::system_clock::time_point Now();

  // The edition's manifest with `more` compositions after its own modules.
  static host::HaulvaneAppManifest With(std::vector<host::ModuleComposition> more);
  // An isolated profile in `folder` that does not reach remote.
  static host::HaulvaneAppOptions Options(const std::filesystem::path& folder);
  // The relay client of `install`'s data address.
  static std::shared_ptr<application::RelayClient> RelayTo(const FakeInstall& install);
  // The edition's extensions; once every composition has registered, the clock is replaced by the fixed
  // one. Pins the time zone.
  static host::HostExtensions Extensions();
  // The running application (its modules loading in the background); a composition failure raises.
  static std::shared_ptr<host::HaulvaneApp> Compose(const host::HaulvaneAppManifest& manifest,
                                                    const host::HaulvaneAppOptions& options,
                                                    std::shared_ptr<application::RelayClient> relay);
  // Drains the application's dispatcher until its pending work is idle (at most `limit`).
  static void WaitIdle(host::HaulvaneApp& app, std::chrono::milliseconds limit = std::chrono::seconds(10));
};

}  // namespace test_support
