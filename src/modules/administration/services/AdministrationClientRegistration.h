#pragma once

#include <functional>
#include <memory>

#include "base/ServiceCollection.h"
#include "base/http/HttpClient.h"

namespace modules::administration {

struct AdministrationClientRegistration {
  // Yields the HTTP client for the platform: its base address and bearer step are the host's.
  using PlatformFactory = std::function<std::shared_ptr<base::http::HttpClient>(base::ServiceProvider&)>;

  // BindPlatform, then AddAdministrationServices, whose try-adds leave the binding alone.
  static base::ServiceCollection& AddAdministrationClient(base::ServiceCollection& services,
                                                          PlatformFactory platform);
  // Replaces every earlier registration of the store and of the seven platform interfaces by one
  // store, made on first use over the client `platform` yields. A missing factory is an argument-null
  // error naming "platform".
  static base::ServiceCollection& BindPlatform(base::ServiceCollection& services, PlatformFactory platform);
};

}  // namespace modules::administration
