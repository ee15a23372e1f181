#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "host/install/InstallConnection.h"
#include "host/launch/HaulvaneAppOptions.h"
#include "tirsane/controls/EnvironmentKind.h"

namespace tirsane {
class AppBar;
}

namespace host {

class HaulvaneApp;
class IInstallSession;
class InstallStart;

// What the app bar shows of the sign-in, and where its sign-out goes.
struct AppBarSignIn {
  bool AdminEdition = false;
  std::optional<InstallConnection> Connection;
  std::shared_ptr<IInstallSession> Session;
  // Empty for an application opened without a sign-in: there is nothing to sign out of, so the
  // account menu's "Sign out" is disabled.
  std::function<void()> SignOut;
};

// Fills the host shell's app bar once the application is open (install, user, theme, environment)
// and answers its requests: the theme toggle is kept in the profile, sign-out goes to the start flow.
class AppBarWiring {
 public:
  // Refuses a null application or start flow. The handlers live as long as the bar.
  static std::shared_ptr<tirsane::AppBar> Attach(const std::shared_ptr<HaulvaneApp>& app,
                                                 const std::shared_ptr<InstallStart>& start,
                                                 const HaulvaneAppOptions& options);
  // The same for an application opened without a start flow (an isolated or local-data profile).
  static std::shared_ptr<tirsane::AppBar> Attach(const std::shared_ptr<HaulvaneApp>& app,
                                                 const AppBarSignIn& signIn,
                                                 const HaulvaneAppOptions& options);
  // "prod" and "production" are production, a name of three or more letters starting "dev" is
  // development, anything else is staging; blanks around the name and letter case do not count.
  static tirsane::EnvironmentKind KindOf(std::string_view environment);
};

}  // namespace host
