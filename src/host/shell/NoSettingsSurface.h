#pragma once

#include "tirsane/layout/StackPanel.h"

namespace host {

// What the Settings row shows while no settings surface is composed into this build: a page that says
// so, rather than an empty area.
class NoSettingsSurface : public tirsane::StackPanel {
 public:
  static constexpr const char* Sentence =
      "This build has no settings surface composed. The profile's host settings stay in "
      "\"host-settings.json\" in the profile folder.";

  NoSettingsSurface();
};

}  // namespace host
