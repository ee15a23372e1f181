#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/composition/ModuleComposition.h"

namespace base {
class ServiceProvider;
}
namespace base::http {
class HttpClient;
class HttpMessageHandler;
}  // namespace base::http

namespace editions {

// The "administration" module's registrations into the host's collection: the module for the
// customer edition, the profile's environment memory, and the platform named by the install
// connection or by the host setting "administration.platformUrl", with the sign-in that goes with it.
class AdministrationComposition {
 public:
  static host::ModuleComposition::RegisterFunction Register();

 private:
  // Builds each platform client's pipeline: the bearer step, if any, in front of the network.
  using Pipeline = std::function<std::shared_ptr<base::http::HttpMessageHandler>(base::ServiceProvider&)>;
  static std::function<std::shared_ptr<base::http::HttpClient>(base::ServiceProvider&)> PlatformClients(
      std::string address, Pipeline pipeline);
};

}  // namespace editions
