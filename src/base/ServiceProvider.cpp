#include "base/ServiceProvider.h"

#include <algorithm>
#include <vector>

#include "base/Exceptions.h"

namespace base {

namespace {

// The registrations this thread is inside the factory of, across all providers: each factory call's
// frame on the stack, innermost first. A plain pointer rather than a container: a thread-local with a
// destructor takes the dynamic loader's lock when a thread first touches it, and a start-up resolving
// on the main thread would wait there for whatever library another thread is loading.
struct ResolvingFrame {
  const ServiceDescriptor* Descriptor;
  const ResolvingFrame* Outer;
};
thread_local const ResolvingFrame* tInnermost = nullptr;

class ResolvingScope {
 public:
  explicit ResolvingScope(const ServiceDescriptor* descriptor) : frame_{descriptor, tInnermost} {
    tInnermost = &frame_;
  }
  ~ResolvingScope() { tInnermost = frame_.Outer; }
  ResolvingScope(const ResolvingScope&) = delete;
  ResolvingScope& operator=(const ResolvingScope&) = delete;

 private:
  ResolvingFrame frame_;
};

bool IsResolving(const ServiceDescriptor* descriptor) {
  for (const ResolvingFrame* frame = tInnermost; frame; frame = frame->Outer)
    if (frame->Descriptor == descriptor) return true;
  return false;
}

// Outermost first.
std::vector<const ServiceDescriptor*> Resolving() {
  std::vector<const ServiceDescriptor*> chain;
  for (const ResolvingFrame* frame = tInnermost; frame; frame = frame->Outer) chain.push_back(frame->Descriptor);
  std::reverse(chain.begin(), chain.end());
  return chain;
}

}  // namespace

ServiceProvider::ServiceProvider(std::vector<ServiceDescriptor> descriptors)
    : descriptors_(std::move(descriptors)), slots_(descriptors_.size()) {
  for (std::size_t i = 0; i < descriptors_.size(); ++i) {
    auto& descriptor = descriptors_[i];
    index_[LookupKey(descriptor.ServiceType, descriptor.Key.has_value(), descriptor.Key.value_or(""))]
        .push_back(i);
    // Ready instances live in their slot so that Dispose can drop them like anything else.
    if (descriptor.Instance) {
      slots_[i].state = Slot::State::Created;
      slots_[i].readyInstance = true;
      slots_[i].value = std::move(descriptor.Instance);
    }
  }
}

ServiceProvider::~ServiceProvider() {
  Dispose();
}

void ServiceProvider::Dispose() {
  std::vector<std::shared_ptr<void>> released;
  {
    std::lock_guard lock(mutex_);
    if (disposed_) return;
    disposed_ = true;
    for (auto it = creationOrder_.rbegin(); it != creationOrder_.rend(); ++it) {
      released.push_back(std::move(slots_[*it].value));
    }
    for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) {
      if (it->readyInstance) released.push_back(std::move(it->value));
    }
    creationOrder_.clear();
    slotChanged_.notify_all();
  }
  // Outside the lock: a destructor may well touch the provider, and must find it disposed, not locked.
  for (auto& service : released) service.reset();
}

const std::vector<std::size_t>* ServiceProvider::Find(const std::type_info& type,
                                                      const std::string* key) const {
  auto it = index_.find(LookupKey(type, key != nullptr, key ? *key : std::string()));
  return it == index_.end() ? nullptr : &it->second;
}

std::shared_ptr<void> ServiceProvider::Resolve(const std::type_info& type, const std::string* key) {
  const auto* indices = Find(type, key);
  if (!indices) {
    std::lock_guard lock(mutex_);
    if (disposed_) throw ObjectDisposedException("ServiceProvider");
    return nullptr;
  }
  return ResolveAt(indices->back());
}

std::vector<std::shared_ptr<void>> ServiceProvider::ResolveAll(const std::type_info& type) {
  std::vector<std::shared_ptr<void>> services;
  const auto* indices = Find(type, nullptr);
  if (!indices) {
    std::lock_guard lock(mutex_);
    if (disposed_) throw ObjectDisposedException("ServiceProvider");
    return services;
  }
  for (auto index : *indices) services.push_back(ResolveAt(index));
  return services;
}

std::shared_ptr<void> ServiceProvider::ResolveAt(std::size_t index) {
  const auto& descriptor = descriptors_[index];
  std::unique_lock lock(mutex_);
  if (disposed_) throw ObjectDisposedException("ServiceProvider");
  if (slots_[index].state == Slot::State::Created) return slots_[index].value;
  if (IsResolving(&descriptor)) ThrowCircular(index);

  if (descriptor.Lifetime == ServiceLifetime::Transient) {
    lock.unlock();
    ResolvingScope scope(&descriptor);
    return descriptor.ImplementationFactory(*this);
  }
  return CreateSingleton(index, lock);
}

std::shared_ptr<void> ServiceProvider::CreateSingleton(std::size_t index,
                                                       std::unique_lock<std::mutex>& lock) {
  auto& slot = slots_[index];
  const auto self = std::this_thread::get_id();
  while (slot.state == Slot::State::Creating) {
    if (WaitWouldDeadlock(index)) ThrowCircular(index);
    waitingFor_[self] = index;
    slotChanged_.wait(lock, [&] { return slot.state != Slot::State::Creating || disposed_; });
    waitingFor_.erase(self);
    if (disposed_) throw ObjectDisposedException("ServiceProvider");
  }
  // The thread that was creating it may have finished, or failed and left it for us to retry.
  if (slot.state == Slot::State::Created) return slot.value;

  slot.state = Slot::State::Creating;
  slot.owner = self;
  lock.unlock();

  std::shared_ptr<void> value;
  try {
    ResolvingScope scope(&descriptors_[index]);
    value = descriptors_[index].ImplementationFactory(*this);
  } catch (...) {
    lock.lock();
    slot.state = Slot::State::Empty;
    slot.owner = {};
    slotChanged_.notify_all();
    throw;
  }

  lock.lock();
  slot.owner = {};
  if (disposed_) {
    slot.state = Slot::State::Empty;
    slotChanged_.notify_all();
    lock.unlock();
    value.reset();
    throw ObjectDisposedException("ServiceProvider");
  }
  slot.state = Slot::State::Created;
  slot.value = value;
  creationOrder_.push_back(index);
  slotChanged_.notify_all();
  return value;
}

bool ServiceProvider::WaitWouldDeadlock(std::size_t index) const {
  // Follow "slot is being created by thread T, T waits for slot ..." until it ends or comes back to us.
  auto owner = slots_[index].owner;
  for (std::size_t step = 0; step <= waitingFor_.size(); ++step) {
    if (owner == std::this_thread::get_id()) return true;
    auto waiting = waitingFor_.find(owner);
    if (waiting == waitingFor_.end()) return false;
    owner = slots_[waiting->second].owner;
  }
  return false;
}

void ServiceProvider::ThrowCircular(std::size_t index) const {
  const auto& descriptor = descriptors_[index];
  std::string chain;
  // On another thread's cycle the service is not on our own stack: show all we are inside of.
  const std::vector<const ServiceDescriptor*> resolving = Resolving();
  auto first = std::find(resolving.begin(), resolving.end(), &descriptor);
  if (first == resolving.end()) first = resolving.begin();
  for (auto it = first; it != resolving.end(); ++it) chain += (*it)->ServiceTypeName + " -> ";
  chain += descriptor.ServiceTypeName;
  throw InvalidOperationException("A circular dependency was detected for the service of type '" +
                                  descriptor.ServiceTypeName + "' (" + chain + ").");
}

void ServiceProvider::ThrowNotRegistered(const std::type_info& type, const std::string* key) {
  std::string message = "No service for type '" + ReadableTypeName(type) + "' has been registered";
  if (key) message += " under the key '" + *key + "'";
  throw InvalidOperationException(message + ".");
}

}  // namespace base
