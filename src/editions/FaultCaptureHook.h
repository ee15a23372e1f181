#pragma once

#include "host/composition/HostExtensions.h"

namespace editions {

// What runs after every composition of a manifest: Monitor's fault capture, named after the manifest's
// title, when the manifest composes "monitor" and a composition registered where faults go. Without a
// sink the capture would fail every logger it is asked for, so a build whose Monitor composition adds
// nothing keeps the plain logging. Without an install (the offline relay stands in for it) Monitor has
// nowhere to keep a fault: the offline fault log takes them instead.
class FaultCaptureHook {
 public:
  static void Run(base::ServiceCollection& services, const host::HaulvaneAppManifest& manifest,
                  const host::CompositionContext& context);
};

}  // namespace editions
