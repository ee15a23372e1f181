#pragma once

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "host/composition/HaulvaneAppManifest.h"
#include "host/composition/HostExtensions.h"
#include "host/launch/HaulvaneAppOptions.h"

namespace application {
class PendingWork;
class RelayClient;
}  // namespace application
namespace host {
class HaulvaneApp;
}

namespace test_support {

class FakeInstall;

// The admin edition composed headless the way module page tests need it: over a relay to a scripted
// install, with the edition's own extensions, a fixed clock and a fixed time zone. It is the tests' one
// road to a composed application and to its frame: compose and settle here, on the thread that composed,
// as the program composes and the window's loop drains.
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
  // The running application (its modules loading in the background), composed as the program composes
  // it: on this thread, through the host thread's pump. Any manifest (the user edition's too), options, a
  // relay or none, and extensions of a test's own. A composition failure raises.
  static std::shared_ptr<host::HaulvaneApp> Compose(const host::HaulvaneAppManifest& manifest,
                                                    const host::HaulvaneAppOptions& options,
                                                    std::shared_ptr<application::RelayClient> relay,
                                                    host::HostExtensions extensions = Extensions());

  // A turn of a test's settle: what the window's loop does for the frame between two sleeps.
  using Turn = std::function<void()>;
  // Runs what is queued for the application's frame, under the frame's context, as a turn of the window's
  // loop does. Only on the thread that composed the application (it owns the frame).
  static void Drain(host::HaulvaneApp& app);
  // Turns (`turn`, else Drain) until `done` holds, at most `limit`; whether it held.
  static bool SettleUntil(host::HaulvaneApp& app, const std::function<bool()>& done,
                          std::chrono::milliseconds limit = std::chrono::seconds(10), const Turn& turn = {});
  // What a wait for idle found: whether the work went idle within the limit, and the fault the wait threw
  // (null when none; when it did not go idle, a TimeoutException naming what is still pending).
  struct Settled {
    bool Idle = false;
    std::exception_ptr Fault;
  };
  // Turns until `pending` (the application's own when not given) is idle, at most `limit`, then one turn
  // more. The wait comes back to the application's frame whatever the calling thread's context is.
  static Settled WaitIdle(host::HaulvaneApp& app, std::chrono::milliseconds limit = std::chrono::seconds(10));
  static Settled WaitIdle(host::HaulvaneApp& app, application::PendingWork& pending,
                          std::chrono::milliseconds limit = std::chrono::seconds(10), const Turn& turn = {});
};

}  // namespace test_support
