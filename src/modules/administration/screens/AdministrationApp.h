#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "modules/administration/contracts/AdministrationEdition.h"
#include "modules/administration/contracts/SessionMode.h"
#include "modules/administration/contracts/SessionState.h"

namespace application {
class PendingWork;
}
namespace tirsane {
class UiElement;
struct ShellDescription;
}  // namespace tirsane

namespace modules::administration {

class AdministrationOverviewPage;
class AdministrationSession;
class AdministrationShell;
class EnvironmentContext;
class EnvironmentsPage;
class EnvironmentsService;
class HubSources;
class LockedPage;
class SecurityPage;
class SecurityService;
class UnreachablePage;

// Opens the Administration session and decides from its state what the shell shows: the session
// pages while the platform names no edition or refuses the account, the edition's rail and pages once
// it is open. It routes rail selections and environment choices, runs sign-in and forwards
// enforcement changes. Main thread only.
class AdministrationApp {
 public:
  struct Parts {
    std::shared_ptr<EnvironmentsService> Environments;
    std::shared_ptr<AdministrationSession> Session;
    std::shared_ptr<EnvironmentContext> Context;
    std::shared_ptr<SecurityService> Security;
    std::shared_ptr<HubSources> Hub;
    // The platform address saved in Settings now (none when there is none).
    std::function<std::optional<std::string>()> SavedPlatformAddress;
    // Raised when a setting was saved; may be null. A new platform address opens the session again.
    base::Event<>* SettingsChanged = nullptr;
    // Shows the host's Settings surface at a category; false (or null) where the host has none, and
    // the module's own Settings page stands in.
    std::function<bool(const std::string& category)> OpenSettings;
    // The environment this profile opens its data in, shown by the selector while no environment of
    // the platform's is current.
    std::optional<std::string> OpenedEnvironment;
  };

  // The shell and the pages for the edition, wired; the shell shows the overview.
  static std::shared_ptr<AdministrationApp> Compose(
      AdministrationEdition edition, std::shared_ptr<const tirsane::ShellDescription> description,
      Parts parts);
  ~AdministrationApp();

  base::Task<> OpenAsync(base::CancellationToken cancellation = {});
  base::Task<> SignInAsync(base::CancellationToken cancellation = {});
  // Writes the enforcement and shows the overview read after the write, answered or not.
  base::Task<> SetEnforcementAsync(bool on, base::CancellationToken cancellation = {});
  // The host's Settings surface at Administration's category, else the module's Settings page.
  void ShowSettings();
  void OnRailSelection(std::int32_t index);
  void OnSelectorChanged(std::int32_t index);
  std::optional<SessionMode> Mode() const;

  const std::shared_ptr<AdministrationShell>& Shell() const { return shell_; }
  const std::shared_ptr<application::PendingWork>& Pending() const { return pending_; }
  const std::shared_ptr<UnreachablePage>& Unreachable() const { return unreachable_; }
  const std::shared_ptr<LockedPage>& Locked() const { return locked_; }
  const std::shared_ptr<SecurityPage>& Security() const { return securityPage_; }
  const std::shared_ptr<EnvironmentsPage>& Environments() const { return environmentsPage_; }
  const std::shared_ptr<AdministrationOverviewPage>& Overview() const { return overview_; }
  // The page kept for a destination key, made on first request.
  std::shared_ptr<tirsane::UiElement> PageFor(const std::string& key);

  static constexpr const char* ManageEnvironments = "Manage environments…";

 private:
  AdministrationApp(AdministrationEdition edition,
                    std::shared_ptr<const tirsane::ShellDescription> description, Parts parts);
  void Wire();
  base::Task<> ApplyOpenedAsync(SessionState state, base::CancellationToken cancellation);
  // Only the opening the session keeps may change the screen: an older one that completes late does not.
  bool IsKept(const SessionState& state) const;
  std::optional<std::string> SavedPlatformAddress() const;
  void Apply(const SessionState& state);
  void ShowDestination(const std::string& key);
  void FillSelector();
  void ShowLines(const std::optional<SessionState>& state);

  Parts parts_;
  std::shared_ptr<AdministrationShell> shell_;
  std::shared_ptr<AdministrationOverviewPage> overview_;
  std::shared_ptr<EnvironmentsPage> environmentsPage_;
  std::shared_ptr<UnreachablePage> unreachable_;
  std::shared_ptr<LockedPage> locked_;
  std::shared_ptr<SecurityPage> securityPage_;
  std::shared_ptr<application::PendingWork> pending_;
  std::map<std::string, std::shared_ptr<tirsane::UiElement>> pages_;
  bool filling_ = false;
  // The saved platform address the session was last opened for.
  std::optional<std::string> openedFor_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::administration
