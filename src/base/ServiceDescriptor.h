#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "base/Exceptions.h"

namespace base {

class ServiceProvider;

enum class ServiceLifetime { Singleton, Transient };

// One registration. Instances and factory results are held as pointers to the service type itself
// (erased to void), so the provider's cast back to that type is always exact.
struct ServiceDescriptor {
  using Factory = std::function<std::shared_ptr<void>(ServiceProvider&)>;

  std::type_index ServiceType;
  std::string ServiceTypeName;
  std::optional<std::string> Key;
  ServiceLifetime Lifetime = ServiceLifetime::Singleton;
  // A ready instance handed in by the composition root; null for factory registrations.
  std::shared_ptr<void> Instance;
  Factory ImplementationFactory;
  // The concrete type the registration yields, when the registration says; TryAddEnumerable keys on it.
  std::optional<std::type_index> ImplementationType;

  bool IsReadyInstance() const { return Instance != nullptr; }

  template <class TService>
  static ServiceDescriptor Singleton(std::shared_ptr<TService> instance,
                                     std::optional<std::string> key = {}) {
    ThrowIfNull(instance, "instance");
    return Make<TService>(ServiceLifetime::Singleton, std::move(key), std::move(instance), nullptr);
  }

  template <class TService>
  static ServiceDescriptor Singleton(std::function<std::shared_ptr<TService>(ServiceProvider&)> factory,
                                     std::optional<std::string> key = {}) {
    return Make<TService>(ServiceLifetime::Singleton, std::move(key), nullptr, Erase(std::move(factory)));
  }

  // A singleton built by `factory` whose implementation type is TImpl.
  template <class TService, class TImpl>
  static ServiceDescriptor Singleton(std::function<std::shared_ptr<TService>(ServiceProvider&)> factory,
                                     std::optional<std::string> key = {}) {
    ServiceDescriptor descriptor = Singleton<TService>(std::move(factory), std::move(key));
    descriptor.ImplementationType = typeid(TImpl);
    return descriptor;
  }

  template <class TService>
  static ServiceDescriptor Transient(std::function<std::shared_ptr<TService>(ServiceProvider&)> factory,
                                     std::optional<std::string> key = {}) {
    return Make<TService>(ServiceLifetime::Transient, std::move(key), nullptr, Erase(std::move(factory)));
  }

 private:
  template <class TService>
  static Factory Erase(std::function<std::shared_ptr<TService>(ServiceProvider&)> factory) {
    if (!factory) throw ArgumentNullException("factory");
    return [typed = std::move(factory)](ServiceProvider& provider) -> std::shared_ptr<void> {
      return typed(provider);
    };
  }

  template <class TService>
  static ServiceDescriptor Make(ServiceLifetime lifetime, std::optional<std::string> key,
                                std::shared_ptr<void> instance, Factory factory);
};

// The demangled name of `type` ("app::IClock"), for messages.
std::string ReadableTypeName(const std::type_info& type);

template <class TService>
ServiceDescriptor ServiceDescriptor::Make(ServiceLifetime lifetime, std::optional<std::string> key,
                                          std::shared_ptr<void> instance, Factory factory) {
  return ServiceDescriptor{typeid(TService),    ReadableTypeName(typeid(TService)),
                           std::move(key),      lifetime,
                           std::move(instance), std::move(factory)};
}

}  // namespace base
