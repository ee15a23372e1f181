#pragma once

#include <memory>

namespace base {
class ServiceCollection;
}
namespace tirsane {
class FrameDispatcher;
}

namespace host {

// The one frame dispatcher of the process, bound to the thread that will render.
class FrameDispatcherRegistration {
 public:
  // Creates the dispatcher on the calling thread and registers it as a single instance. Refuses a
  // second registration and a thread-pool thread.
  static std::shared_ptr<tirsane::FrameDispatcher> AddFrameDispatcher(base::ServiceCollection& services);
};

}  // namespace host
