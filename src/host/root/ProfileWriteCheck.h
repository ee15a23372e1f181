#pragma once

#include <optional>
#include <string>

#include "host/composition/EnvironmentNotice.h"

namespace host {

// Whether the profile can be written at all, tried once as the application starts: on a full disk (or
// a folder made read-only) every save would fail one by one, while what was read still shows. The
// notice bar then says so once, instead of each save failing unheard.
class ProfileWriteCheck {
 public:
  // The notice for a profile folder no file can be written in; none when one can, or when there is no
  // folder yet (the first save makes it).
  static std::optional<EnvironmentNotice> Notice(const std::string& profile);
};

}  // namespace host
