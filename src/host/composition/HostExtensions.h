#pragma once

#include <memory>

#include "host/settings/ISettingsLayout.h"

namespace host {

class IFormLoader;

// What the top of the tree hands the host for the seams the host declares but cannot fill from below:
// the layers above it (markup) build these. Anything left empty keeps the host's own stand-in.
struct HostExtensions {
  // Home's form loader; none keeps NoFormLoader, whose pages say the build composes none.
  std::shared_ptr<IFormLoader> FormLoader;
  // Arranges the settings page; none keeps NoSettingsSurface.
  ISettingsLayout::Factory SettingsLayout;
};

}  // namespace host
