#pragma once

#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "base/ServiceDescriptor.h"

namespace base {

// Resolves the registrations of a ServiceCollection. Singleton factories run at most once, without
// holding a lock, so a factory may resolve other services from any thread. The provider owns what its
// factories made for singletons and releases them, newest first, when disposed; transients belong to
// whoever asked for them.
class ServiceProvider {
 public:
  explicit ServiceProvider(std::vector<ServiceDescriptor> descriptors);
  ~ServiceProvider();
  ServiceProvider(const ServiceProvider&) = delete;
  ServiceProvider& operator=(const ServiceProvider&) = delete;

  // The last non-keyed registration of T, or null when there is none.
  template <class T>
  std::shared_ptr<T> GetService() {
    return std::static_pointer_cast<T>(Resolve(typeid(T), nullptr));
  }
  template <class T>
  std::shared_ptr<T> GetRequiredService() {
    auto service = GetService<T>();
    if (!service) ThrowNotRegistered(typeid(T), nullptr);
    return service;
  }
  // Every non-keyed registration of T, in registration order.
  template <class T>
  std::vector<std::shared_ptr<T>> GetServices() {
    std::vector<std::shared_ptr<T>> services;
    for (auto& service : ResolveAll(typeid(T))) services.push_back(std::static_pointer_cast<T>(service));
    return services;
  }
  template <class T>
  std::shared_ptr<T> GetKeyedService(const std::string& key) {
    return std::static_pointer_cast<T>(Resolve(typeid(T), &key));
  }
  template <class T>
  std::shared_ptr<T> GetRequiredKeyedService(const std::string& key) {
    auto service = GetKeyedService<T>(key);
    if (!service) ThrowNotRegistered(typeid(T), &key);
    return service;
  }

  // Releases the singletons and instances this provider holds; later lookups throw
  // ObjectDisposedException. Safe to call more than once.
  void Dispose();

 private:
  struct Slot {
    enum class State { Empty, Creating, Created };
    State state = State::Empty;
    bool readyInstance = false;
    std::thread::id owner;
    std::shared_ptr<void> value;
  };
  using LookupKey = std::tuple<std::type_index, bool, std::string>;

  const std::vector<std::size_t>* Find(const std::type_info& type, const std::string* key) const;
  std::shared_ptr<void> Resolve(const std::type_info& type, const std::string* key);
  std::vector<std::shared_ptr<void>> ResolveAll(const std::type_info& type);
  std::shared_ptr<void> ResolveAt(std::size_t index);
  std::shared_ptr<void> CreateSingleton(std::size_t index, std::unique_lock<std::mutex>& lock);
  bool WaitWouldDeadlock(std::size_t index) const;
  [[noreturn]] void ThrowCircular(std::size_t index) const;
  [[noreturn]] static void ThrowNotRegistered(const std::type_info& type, const std::string* key);

  std::vector<ServiceDescriptor> descriptors_;
  std::map<LookupKey, std::vector<std::size_t>> index_;

  std::mutex mutex_;
  std::condition_variable slotChanged_;
  std::vector<Slot> slots_;
  // Which singleton each thread is blocked on, to refuse a wait that would close a cycle across threads.
  std::unordered_map<std::thread::id, std::size_t> waitingFor_;
  std::vector<std::size_t> creationOrder_;
  bool disposed_ = false;
};

}  // namespace base
