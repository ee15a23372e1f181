#pragma once

#include <string>

#include "tirsane/controls/EnvironmentKind.h"

namespace tirsane {

// One environment of the install, as the app bar offers it.
struct AppEnvironment {
  std::string Name;
  EnvironmentKind Kind = EnvironmentKind::Production;

  bool operator==(const AppEnvironment&) const = default;
  // "AppEnvironment { Name = …, Kind = … }"
  std::string ToString() const;
};

}  // namespace tirsane
