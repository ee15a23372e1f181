/*
 * Adapts the Administration application to the host's module interface. The constructor checks the
 * required services, wraps the optional settings store and navigator in callbacks, and composes
 * the application; the remaining methods forward to it. Loading the module is what opens the
 * session, since construction only builds the screens.
 */
#include "modules/administration/screens/AdministrationHostedModule.h"

#include <functional>
#include <string>
#include <variant>

#include "base/Exceptions.h"
#include "host/settings/HostSettingKeys.h"
#include "host/settings/SettingsNavigator.h"
#include "host/settings/SettingsStore.h"
#include "modules/administration/contracts/OpenedEnvironment.h"
#include "modules/administration/screens/AdministrationApp.h"
#include "modules/administration/screens/AdministrationShell.h"
#include "modules/administration/screens/AdministrationShellDocument.h"
#include "modules/administration/screens/PageParts.h"
#include "tirsane/shell/ShellDescription.h"

namespace modules::administration {

namespace {

// Gives a reader of the saved platform address, or an empty function when there is no store. The
// reader holds the store weakly, so it does not prolong its life, and looks the value up on each
// call, so it sees later saves.
std::function<std::optional<std::string>()> SavedAddress(
    const std::shared_ptr<host::SettingsStore>& settings) {
  if (!settings) return nullptr;
  std::weak_ptr<host::SettingsStore> weak = settings;
  return [weak]() -> std::optional<std::string> {
    auto store = weak.lock();
    if (!store) return std::nullopt;
    auto value = store->Get(host::HostSettingKeys::PlatformUrl);
    // A missing value and one that is not text both end up as no address.
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? host::HostSettingKeys::PlatformAddress(*text) : std::nullopt;
  };
}

// An empty function without a navigator; otherwise one that returns false once the navigator is
// gone or when it declines, which makes ShowSettings fall back to the module's own page.
std::function<bool(const std::string&)> OpenerOf(const std::shared_ptr<host::SettingsNavigator>& navigator) {
  if (!navigator) return nullptr;
  std::weak_ptr<host::SettingsNavigator> weak = navigator;
  return [weak](const std::string& category) {
    auto alive = weak.lock();
    return alive && alive->Open(category);
  };
}

}  // namespace

AdministrationHostedModule::AdministrationHostedModule(
    std::shared_ptr<AdministrationOptions> options, std::shared_ptr<EnvironmentsService> environments,
    std::shared_ptr<AdministrationSession> session, std::shared_ptr<EnvironmentContext> context,
    std::shared_ptr<SecurityService> security, std::shared_ptr<HubSources> hubSources,
    std::shared_ptr<host::SettingsStore> settings, std::shared_ptr<host::SettingsNavigator> navigator,
    std::shared_ptr<const OpenedEnvironment> opened) {
  // The first six arguments are required and checked before anything is composed; settings,
  // navigator and opened may be null.
  base::ThrowIfNull(options, "options");
  base::ThrowIfNull(environments, "environments");
  base::ThrowIfNull(session, "session");
  base::ThrowIfNull(context, "context");
  base::ThrowIfNull(security, "security");
  base::ThrowIfNull(hubSources, "hubSources");
  // Kept because the application receives a plain pointer to the store's Changed event, which does
  // not keep the store alive.
  settings_ = settings;
  // The braces fill Parts by position, so their order must follow its field declarations.
  app_ = AdministrationApp::Compose(
      options->Edition, AdministrationShellDocument::TryDescribe(options->Edition),
      {std::move(environments), std::move(session), std::move(context), std::move(security),
       std::move(hubSources), SavedAddress(settings), settings ? &settings->Changed() : nullptr,
       OpenerOf(navigator), opened ? opened->Name : std::nullopt});
}

AdministrationHostedModule::~AdministrationHostedModule() = default;

tirsane::IconGlyph AdministrationHostedModule::Glyph() const {
  return page_parts::Glyph("lock");
}

std::shared_ptr<tirsane::ModuleShell> AdministrationHostedModule::Shell() const {
  return app_->Shell();
}

// Hands back the opening's own task, so its failures reach whoever awaits the load.
base::Task<> AdministrationHostedModule::LoadAsync(base::CancellationToken cancellationToken) {
  return app_->OpenAsync(std::move(cancellationToken));
}

std::shared_ptr<application::PendingWork> AdministrationHostedModule::Pending() const {
  return app_->Pending();
}

}  // namespace modules::administration
