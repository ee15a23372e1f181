#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "host/composition/HaulvaneAppManifest.h"
#include "host/composition/HostExtensions.h"
#include "host/composition/IHostedModule.h"
#include "host/launch/HaulvaneAppOptions.h"
#include "host/window/TirsaneHostOptions.h"

namespace application {
class RelayClient;
}
namespace base {
class ServiceCollection;
class ServiceProvider;
}  // namespace base
namespace tirsane {
struct KeyEvent;
class UiElement;
class UiScene;
}  // namespace tirsane

namespace host {

class HaulvaneApp;
class HaulvaneHostShell;
class IHostSettingsStore;
class IInstallSession;
class SettingsCatalog;
class SettingsStore;

// Turns a manifest and the launch options into a running application: the host's services, the Home
// module and every module composition of the manifest in one collection, whose provider then owns
// them for the application's lifetime. Runs on the thread that renders.
class HaulvaneAppComposition {
 public:
  using FailureRecorder = std::function<void(const std::string& module, std::exception_ptr failure)>;

  // The running application over the host shell: the profile and its forms folder, the services, the
  // hosted modules (Home first) on the rail with the Settings row, the shell as the scene's root (the
  // given scene, else a new one: headless), and its modules starting to load in the background; Home loads
  // its forms through the extensions' form loader. Runs on
  // the thread that renders. The task is complete when returned: composition failures raise from the call.
  static base::Task<std::shared_ptr<HaulvaneApp>> BuildAsync(
      const HaulvaneAppManifest& manifest, const HaulvaneAppOptions& options,
      std::shared_ptr<tirsane::UiScene> scene = nullptr,
      std::shared_ptr<IInstallSession> installSession = nullptr,
      std::shared_ptr<application::RelayClient> relay = nullptr, HostExtensions extensions = {});

  // The frame dispatcher (bound to the calling thread), the install session when given, the host core,
  // the relay client (the given one, else the install's or the local data API's when the profile has
  // one), the host's settings contributor, the Home module as the first hosted module, then the
  // manifest's compositions, then the extensions' after-compositions hook. The settings catalogue and
  // the layered settings store the Settings row edits are single instances of the provider, made on
  // first use, so a module's settings binding asks for the very store the surface shows. Manifest,
  // data-API and registration failures propagate.
  static base::ServiceCollection BuildServices(const HaulvaneAppManifest& manifest,
                                               const HaulvaneAppOptions& options,
                                               std::shared_ptr<IHostedModule> home,
                                               std::shared_ptr<IHostSettingsStore> hostSettings = nullptr,
                                               std::shared_ptr<IInstallSession> installSession = nullptr,
                                               std::shared_ptr<application::RelayClient> relay = nullptr,
                                               const HostExtensions& extensions = {});

  // Every registered hosted module in registration order (Home first); refuses an empty host.
  static std::vector<std::shared_ptr<IHostedModule>> ResolveHostedModules(base::ServiceProvider& services);

  // The catalogue of every registered settings contributor, in registration order.
  static std::shared_ptr<SettingsCatalog> BuildSettingsCatalog(base::ServiceProvider& services);
  // A store over the catalogue's schema whose User layer holds the profile's mirrored host settings.
  static std::shared_ptr<SettingsStore> BuildSettingsStore(const SettingsCatalog& catalog,
                                                           base::ServiceProvider& services);
  // The key handler of the scene: a Control or Super press goes to the module `shell` shows when that
  // module takes accelerators (IAcceleratorTarget); otherwise it is not handled.
  static std::function<bool(const tirsane::KeyEvent&)> AcceleratorsFor(
      std::weak_ptr<HaulvaneHostShell> shell);
  // What the host's Settings row shows: over the provider's settings store when it has one.
  static std::shared_ptr<tirsane::UiElement> BuildSettingsSurface(
      base::ServiceProvider& services, const ISettingsLayout::Factory& layout = {});
  // Lets the provider's SettingsNavigator open the shell's Settings surface at a category; nothing
  // when the shell has no surface of categories.
  static void AttachSettingsNavigator(base::ServiceProvider& services,
                                      const std::shared_ptr<HaulvaneHostShell>& shell);
  // After an edit on the settings page: writes each changed mirrored key to the host settings; a key the
  // host settings refuse gets the stored host value back in the store's User layer. The refusals'
  // sentences by key, for the rows to say.
  static std::map<std::string, std::string> WriteBackMirroredKeys(SettingsStore& store,
                                                                  IHostSettingsStore& hostSettings);

  // The offline reason of a registered offline relay, else the connected environment and install; the
  // load-failure tracker, the footer, then the forms watcher's start and the module start, tracked by
  // the application's Pending.
  static void StartApplication(const std::shared_ptr<HaulvaneApp>& app, const HaulvaneAppOptions& options,
                               std::shared_ptr<application::RelayClient> relay);

  // The window of the manifest's title, 1280 by 820, that resizes the running application `app` gives
  // (when it gives one) to every frame's size.
  static TirsaneHostOptions HostOptions(const HaulvaneAppManifest& manifest,
                                        std::function<std::shared_ptr<HaulvaneApp>()> app);

  // Initialises the sign-in that is not signed in yet (its failure is the "sign-in" load failure), then
  // loads the modules. A cancelled sign-in ends the start as cancelled with nothing loaded.
  static base::Task<> StartModulesAsync(std::shared_ptr<base::ServiceProvider> services,
                                        std::vector<std::shared_ptr<IHostedModule>> modules,
                                        FailureRecorder failed, base::CancellationToken cancellation);
  // Loads every module at once and waits for all; a failure is recorded against its module, and a
  // cancellation once `cancellation` is raised is no failure.
  static base::Task<> LoadModulesAsync(std::vector<std::shared_ptr<IHostedModule>> modules,
                                       base::CancellationToken cancellation, FailureRecorder failed);
};

}  // namespace host
