#pragma once

#include <functional>
#include <memory>

#include "base/ServiceCollection.h"
#include "base/http/HttpClient.h"

namespace modules::administration {

class PlatformAdminStore;

struct AdministrationClientRegistration {
  // Yields the HTTP client for the platform: its base address and bearer step are the host's.
  using PlatformFactory = std::function<std::shared_ptr<base::http::HttpClient>(base::ServiceProvider&)>;
  // Yields the store itself, for a composition that decides its client per request.
  using StoreFactory = std::function<std::shared_ptr<PlatformAdminStore>(base::ServiceProvider&)>;

  // BindPlatform, then AddAdministrationServices, whose try-adds leave the binding alone.
  static base::ServiceCollection& AddAdministrationClient(base::ServiceCollection& services,
                                                          PlatformFactory platform);
  // Replaces every earlier registration of the store and of the seven platform interfaces by one
  // store, made on first use over the client `platform` yields. A missing factory is an argument-null
  // error naming "platform".
  static base::ServiceCollection& BindPlatform(base::ServiceCollection& services, PlatformFactory platform);
  // As AddAdministrationClient, over the store `store` makes; a missing factory names "store".
  static base::ServiceCollection& AddAdministrationStore(base::ServiceCollection& services,
                                                         StoreFactory store);

 private:
  static void BindStore(base::ServiceCollection& services, StoreFactory store);
};

}  // namespace modules::administration
