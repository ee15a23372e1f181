#pragma once

#include <memory>

namespace base {
class ServiceCollection;
}
namespace tirsane {
class FrameDispatcher;
}

namespace host {

// The one frame dispatcher of the process, registered by the thread that renders.
class FrameDispatcherRegistration {
 public:
  // A new dispatcher bound to the calling thread, registered as a single instance. Refuses a second
  // registration and a thread-pool thread (InvalidOperationException).
  static std::shared_ptr<tirsane::FrameDispatcher> AddFrameDispatcher(base::ServiceCollection& services);
};

}  // namespace host
