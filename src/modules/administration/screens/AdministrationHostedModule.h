/*
 * Declares the host's view of Administration: one object that supplies the rail entry's identity,
 * its shell, the task that loads it and the pending work behind its page events. It owns the
 * composed application and keeps the settings store alive for it.
 */
#pragma once

#include <memory>
#include <string>

#include "host/composition/IHostedModule.h"
#include "host/composition/IPendingWorkSource.h"
#include "modules/administration/contracts/AdministrationOptions.h"

namespace host {
class SettingsNavigator;
class SettingsStore;
}  // namespace host

namespace modules::administration {

class AdministrationApp;
class AdministrationSession;
class EnvironmentContext;
class EnvironmentsService;
class HubSources;
class SecurityService;
struct OpenedEnvironment;

// The rail entry the host shows for Administration: the shell and pages, composed once with the
// controller that opens the session.
class AdministrationHostedModule : public host::IHostedModule, public host::IPendingWorkSource {
 public:
  // The last three may be left out: without settings no saved address is read or watched, without
  // a navigator the module's own Settings page is used, and without an opened environment the
  // selector keeps the shell's placeholder.
  AdministrationHostedModule(std::shared_ptr<AdministrationOptions> options,
                             std::shared_ptr<EnvironmentsService> environments,
                             std::shared_ptr<AdministrationSession> session,
                             std::shared_ptr<EnvironmentContext> context,
                             std::shared_ptr<SecurityService> security,
                             std::shared_ptr<HubSources> hubSources,
                             std::shared_ptr<host::SettingsStore> settings = nullptr,
                             std::shared_ptr<host::SettingsNavigator> navigator = nullptr,
                             std::shared_ptr<const OpenedEnvironment> opened = nullptr);
  ~AdministrationHostedModule() override;

  std::string Key() const override { return "administration"; }
  std::string Label() const override { return "Administration"; }
  tirsane::IconGlyph Glyph() const override;
  std::shared_ptr<tirsane::ModuleShell> Shell() const override;
  base::Task<> LoadAsync(base::CancellationToken cancellationToken) override;
  std::shared_ptr<application::PendingWork> Pending() const override;

  const std::shared_ptr<AdministrationApp>& App() const { return app_; }

 private:
  // Outlives the application, which listens to it.
  std::shared_ptr<host::SettingsStore> settings_;
  // Declared after settings_ so that it is destroyed first, while the event it subscribed to still
  // exists.
  std::shared_ptr<AdministrationApp> app_;
};

}  // namespace modules::administration
