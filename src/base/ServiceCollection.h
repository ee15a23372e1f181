#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "base/ServiceDescriptor.h"

namespace base {

class ServiceProvider;

// The composition root's list of registrations. Add* appends and the last registration of a type wins
// for a single lookup; TryAdd* keeps an earlier one; Replace drops all earlier ones.
class ServiceCollection {
 public:
  template <class TService>
  using Factory = std::function<std::shared_ptr<TService>(ServiceProvider&)>;

  ServiceCollection& Add(ServiceDescriptor descriptor);
  // Adds only when nothing is registered yet for the same type and key; true when added.
  bool TryAdd(ServiceDescriptor descriptor);
  // For services resolved as a list (GetServices): adds unless a registration of the same type and key
  // already yields the same implementation type; true when added. The descriptor must name its
  // implementation type.
  bool TryAddEnumerable(ServiceDescriptor descriptor);
  // Removes every registration with the same type and key, then adds this one.
  ServiceCollection& Replace(ServiceDescriptor descriptor);

  template <class TService>
  ServiceCollection& AddSingleton(std::shared_ptr<TService> instance) {
    return Add(ServiceDescriptor::Singleton<TService>(std::move(instance)));
  }
  template <class TService>
  ServiceCollection& AddSingleton(Factory<TService> factory) {
    return Add(ServiceDescriptor::Singleton<TService>(std::move(factory)));
  }
  // TImpl is built with the provider when it has a ServiceProvider& constructor, else default-built.
  template <class TService, class TImpl>
  ServiceCollection& AddSingleton() {
    return Add(ServiceDescriptor::Singleton<TService>(ImplementationFactory<TService, TImpl>()));
  }
  template <class TService>
  ServiceCollection& AddTransient(Factory<TService> factory) {
    return Add(ServiceDescriptor::Transient<TService>(std::move(factory)));
  }

  template <class TService>
  bool TryAddSingleton(std::shared_ptr<TService> instance) {
    return TryAdd(ServiceDescriptor::Singleton<TService>(std::move(instance)));
  }
  template <class TService>
  bool TryAddSingleton(Factory<TService> factory) {
    return TryAdd(ServiceDescriptor::Singleton<TService>(std::move(factory)));
  }
  template <class TService, class TImpl>
  bool TryAddSingleton() {
    return TryAdd(ServiceDescriptor::Singleton<TService>(ImplementationFactory<TService, TImpl>()));
  }
  template <class TService>
  bool TryAddTransient(Factory<TService> factory) {
    return TryAdd(ServiceDescriptor::Transient<TService>(std::move(factory)));
  }

  template <class TService, class TImpl>
  bool TryAddEnumerable(Factory<TService> factory) {
    static_assert(std::is_convertible_v<TImpl*, TService*>, "TImpl must derive from TService");
    return TryAddEnumerable(ServiceDescriptor::Singleton<TService, TImpl>(std::move(factory)));
  }
  template <class TService, class TImpl>
  bool TryAddEnumerable() {
    return TryAddEnumerable<TService, TImpl>(ImplementationFactory<TService, TImpl>());
  }

  template <class TService>
  ServiceCollection& AddKeyedSingleton(std::string key, std::shared_ptr<TService> instance) {
    return Add(ServiceDescriptor::Singleton<TService>(std::move(instance), std::move(key)));
  }
  template <class TService>
  ServiceCollection& AddKeyedSingleton(std::string key, Factory<TService> factory) {
    return Add(ServiceDescriptor::Singleton<TService>(std::move(factory), std::move(key)));
  }

  // Replaces the non-keyed registrations of TService; keyed ones are separate services and stay.
  template <class TService>
  ServiceCollection& Replace(std::shared_ptr<TService> instance) {
    return Replace(ServiceDescriptor::Singleton<TService>(std::move(instance)));
  }
  template <class TService>
  ServiceCollection& Replace(Factory<TService> factory,
                             ServiceLifetime lifetime = ServiceLifetime::Singleton) {
    return Replace(lifetime == ServiceLifetime::Singleton
                       ? ServiceDescriptor::Singleton<TService>(std::move(factory))
                       : ServiceDescriptor::Transient<TService>(std::move(factory)));
  }

  // True when the last non-keyed registration of TService is an instance handed in, not a factory.
  template <class TService>
  bool IsReadyInstance() const {
    return IsReadyInstance(typeid(TService));
  }
  bool IsReadyInstance(std::type_index serviceType) const;

  const std::vector<ServiceDescriptor>& Descriptors() const { return descriptors_; }

  // The provider takes a copy: later changes to this collection do not reach it.
  std::shared_ptr<ServiceProvider> BuildServiceProvider() const;

 private:
  template <class TService, class TImpl>
  static Factory<TService> ImplementationFactory() {
    static_assert(std::is_convertible_v<TImpl*, TService*>, "TImpl must derive from TService");
    if constexpr (std::is_constructible_v<TImpl, ServiceProvider&>) {
      return [](ServiceProvider& provider) { return std::make_shared<TImpl>(provider); };
    } else {
      static_assert(std::is_default_constructible_v<TImpl>,
                    "TImpl needs a ServiceProvider& constructor or a default constructor");
      return [](ServiceProvider&) { return std::make_shared<TImpl>(); };
    }
  }

  std::vector<ServiceDescriptor> descriptors_;
};

}  // namespace base
