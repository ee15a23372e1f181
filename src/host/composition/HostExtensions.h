#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/composition/CompositionContext.h"
#include "host/composition/HaulvaneAppManifest.h"
#include "host/composition/WalkCommand.h"
#include "host/settings/ISettingsLayout.h"

namespace base {
class ServiceCollection;
}

namespace host {

class IFormLoader;

// What the top of the tree hands the host for the seams the host declares but cannot fill from below:
// the layers above it (markup, the modules) build these. Anything left empty keeps the host's own
// stand-in.
struct HostExtensions {
  using AfterCompositionsHook =
      std::function<void(base::ServiceCollection&, const HaulvaneAppManifest&, const CompositionContext&)>;

  // Home's form loader; none keeps NoFormLoader, whose pages say the build composes none.
  std::shared_ptr<IFormLoader> FormLoader;
  // Arranges the settings page; none keeps NoSettingsSurface.
  ISettingsLayout::Factory SettingsLayout;
  // Runs once, after every composition of the manifest registered (where the fault capture joins);
  // none adds nothing.
  AfterCompositionsHook AfterCompositions;
  // What the screen walk opens on the modules' pages and the host's surfaces; none draws first views only.
  std::vector<WalkCommand> WalkCommands;
};

}  // namespace host
