/*
 * Registers one frame dispatcher with a service collection, hands it to the host thread's code and
 * returns it to the caller. Both refusals come before anything is created or added, so a call that
 * throws leaves the collection as it was.
 */
#include "host/window/FrameDispatcherRegistration.h"

#include <algorithm>
#include <typeindex>

#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/ThreadPool.h"
#include "host/HostThread.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace host {

std::shared_ptr<tirsane::FrameDispatcher> FrameDispatcherRegistration::AddFrameDispatcher(
    base::ServiceCollection& services) {
  const auto& descriptors = services.Descriptors();
  // Matches the exact service type only: a dispatcher registered under a base or derived type does
  // not count as a duplicate.
  if (std::any_of(descriptors.begin(), descriptors.end(), [](const base::ServiceDescriptor& d) {
        return d.ServiceType == std::type_index(typeid(tirsane::FrameDispatcher));
      }))
    throw base::InvalidOperationException(
        "A FrameDispatcher is already registered. A scene drains exactly one; register it once, in the "
        "host.");
  if (base::ThreadPool::IsThreadPoolThread())
    throw base::InvalidOperationException(
        "AddFrameDispatcher was called on a thread-pool thread. The thread that registers the scene's "
        "dispatcher owns it, and a pool thread can be handed a later continuation that then writes the tree "
        "inline mid-frame. Register it on the thread that renders — inside TirsaneHost.Run(async () => "
        "…) — or, from a test, inside HostThread.RunOnDedicatedThread.");
  // The collection, HostThread and the caller are all given this one instance.
  auto dispatcher = std::make_shared<tirsane::FrameDispatcher>();
  services.AddSingleton<tirsane::FrameDispatcher>(dispatcher);
  HostThread::HandOverTo(dispatcher);
  return dispatcher;
}

}  // namespace host
