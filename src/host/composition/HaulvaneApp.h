#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/CancellationToken.h"
#include "host/composition/EnvironmentNotice.h"
#include "host/composition/HaulvaneAppManifest.h"
#include "host/composition/IHostedModule.h"

namespace application {
class PendingWork;
}
namespace base {
class ServiceProvider;
}
namespace tirsane {
class FrameDispatcher;
class UiElement;
class UiScene;
}  // namespace tirsane

namespace host {

class IApplicationHost;
class IFormsWatcher;

// One composed, running application: the scene and host shell the window shows, the service provider
// that owns every module, and what the host shows about it (offline reason, connected environment,
// modules that failed to load). Its modules load in the background from the moment it exists; a
// failed load is recorded, logged and shown, and the other modules carry on.
class HaulvaneApp : public std::enable_shared_from_this<HaulvaneApp> {
 public:
  using LoadFailure = std::pair<std::string, std::exception_ptr>;

  // `dispatcher` is the scene's frame dispatcher, or null when there is none.
  HaulvaneApp(std::shared_ptr<tirsane::UiScene> scene, std::shared_ptr<tirsane::FrameDispatcher> dispatcher,
              std::shared_ptr<tirsane::UiElement> shell, std::shared_ptr<IApplicationHost> host,
              std::string dataDir, std::shared_ptr<tirsane::UiElement> home,
              std::shared_ptr<IFormsWatcher> forms, std::shared_ptr<base::ServiceProvider> services);
  ~HaulvaneApp();
  HaulvaneApp(const HaulvaneApp&) = delete;
  HaulvaneApp& operator=(const HaulvaneApp&) = delete;

  const std::shared_ptr<tirsane::UiScene>& Scene() const { return scene_; }
  const std::shared_ptr<tirsane::FrameDispatcher>& Dispatcher() const { return dispatcher_; }
  // The host shell, the scene's root.
  const std::shared_ptr<tirsane::UiElement>& Shell() const { return shell_; }
  // The same host shell, as the application writes its notices and footer tooltip to it.
  const std::shared_ptr<IApplicationHost>& Host() const { return host_; }
  const std::string& DataDir() const { return dataDir_; }
  // The Home module's shell.
  const std::shared_ptr<tirsane::UiElement>& Home() const { return home_; }
  const std::shared_ptr<IFormsWatcher>& Forms() const { return forms_; }
  const std::shared_ptr<base::ServiceProvider>& Services() const { return services_; }
  // Raised when the application is disposed; module loads run under it.
  base::CancellationToken Closing() const { return closing_.Token(); }

  const std::shared_ptr<application::PendingWork>& Pending() const { return pending_; }
  void SetPending(std::shared_ptr<application::PendingWork> pending);
  // Why there is no data source.
  const std::optional<std::string>& OfflineReason() const { return offlineReason_; }
  // What the notice bar says about the profile itself (a settings file it could not read) while no
  // environment notice applies.
  const std::optional<EnvironmentNotice>& ProfileNotice() const { return profileNotice_; }
  void SetProfileNotice(std::optional<EnvironmentNotice> notice) { profileNotice_ = std::move(notice); }
  // A change the user made was not kept (a refused or failed write of the profile): the notice bar says
  // what and why, where the change was asked, and the window goes on. `what` opens the sentence ("The
  // light or dark theme").
  void SayNotSaved(const std::string& what, const std::exception_ptr& failure);
  void SetOfflineReason(std::optional<std::string> reason) { offlineReason_ = std::move(reason); }
  // Until the composition sets it, an empty manifest of the user edition.
  const HaulvaneAppManifest& Manifest() const { return manifest_; }
  void SetManifest(HaulvaneAppManifest manifest) { manifest_ = std::move(manifest); }
  // The relay client's environment when connected.
  const std::optional<std::string>& ConnectedEnvironment() const { return connectedEnvironment_; }
  void SetConnectedEnvironment(std::optional<std::string> environment) {
    connectedEnvironment_ = std::move(environment);
  }
  // The host name of the profile's install connection when connected.
  const std::optional<std::string>& Install() const { return install_; }
  void SetInstall(std::optional<std::string> install) { install_ = std::move(install); }
  // The host shell's hosted modules, in rail order.
  std::vector<std::shared_ptr<IHostedModule>> Modules() const;

  // Safe from any thread: the list is locked, and the interface is refreshed on the frame thread.
  void RecordLoadFailure(const std::string& module, std::exception_ptr failure);
  // A copy, in recording order.
  std::vector<LoadFailure> LoadFailures() const;
  // Footer tooltip and, when connected, the environment notice. UI thread.
  void RefreshLoadState();
  // "Offline: <reason>." and one line per failed module (its message's first line), joined by CRLF.
  void RefreshFooterTooltip();
  // The host shell takes the whole window and lays itself out.
  void Resize(float width, float height);
  // Raises Closing, stops the forms watcher and releases the services. Safe to call more than once.
  void Dispose();

  // Each application keeps its own failure list and lock, so two are equal only when they are one.
  bool operator==(const HaulvaneApp& other) const { return this == &other; }
  std::string ToString() const;

 private:
  std::shared_ptr<tirsane::UiScene> scene_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::shared_ptr<tirsane::UiElement> shell_;
  std::shared_ptr<IApplicationHost> host_;
  std::string dataDir_;
  std::shared_ptr<tirsane::UiElement> home_;
  std::shared_ptr<IFormsWatcher> forms_;
  std::shared_ptr<base::ServiceProvider> services_;
  base::CancellationTokenSource closing_;
  std::shared_ptr<application::PendingWork> pending_;
  std::optional<std::string> offlineReason_;
  std::optional<EnvironmentNotice> profileNotice_;
  HaulvaneAppManifest manifest_;
  std::optional<std::string> connectedEnvironment_;
  std::optional<std::string> install_;

  mutable std::mutex failuresMutex_;
  std::vector<LoadFailure> failures_;
  bool disposed_ = false;
};

}  // namespace host
