#pragma once

#include <memory>
#include <string_view>

#include "host/launch/HaulvaneAppOptions.h"
#include "tirsane/controls/EnvironmentKind.h"

namespace tirsane {
class AppBar;
}

namespace host {

class HaulvaneApp;
class InstallStart;

// Fills the host shell's app bar once the application is open (install, user, theme, environment)
// and answers its requests: the theme toggle is kept in the profile, sign-out goes to the start flow.
class AppBarWiring {
 public:
  // Refuses a null application or start flow. The handlers live as long as the bar.
  static std::shared_ptr<tirsane::AppBar> Attach(const std::shared_ptr<HaulvaneApp>& app,
                                                 const std::shared_ptr<InstallStart>& start,
                                                 const HaulvaneAppOptions& options);
  // "prod" and "production" are production, a name of three or more letters starting "dev" is
  // development, anything else is staging; blanks around the name and letter case do not count.
  static tirsane::EnvironmentKind KindOf(std::string_view environment);
};

}  // namespace host
