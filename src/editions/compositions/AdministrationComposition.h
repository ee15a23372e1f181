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
// connection or by the host setting "administration.platformUrl" (followed while the window runs),
// with the sign-in that goes with it. An isolated profile without remote access contacts neither.
class AdministrationComposition {
 public:
  static host::ModuleComposition::RegisterFunction Register();

 private:
  // Builds each platform client's pipeline: the bearer step, if any, in front of the network.
  using Pipeline = std::function<std::shared_ptr<base::http::HttpMessageHandler>(base::ServiceProvider&)>;
  static std::function<std::shared_ptr<base::http::HttpClient>(base::ServiceProvider&)> PlatformClients(
      std::string address, Pipeline pipeline);
  static std::shared_ptr<base::http::HttpClient> PlatformClient(
      const std::string& address, std::shared_ptr<base::http::HttpMessageHandler> handler);
};

}  // namespace editions
