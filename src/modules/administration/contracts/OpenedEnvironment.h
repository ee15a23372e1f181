#pragma once

#include <optional>
#include <string>

namespace modules::administration {

// The environment this profile opens its data in, as the host decided it at start-up (the launch's
// or the profile's); none when it names none. The environment selector shows it while the platform
// offers no environment to choose.
struct OpenedEnvironment {
  std::optional<std::string> Name;
};

}  // namespace modules::administration
