#include "editions/SavedPlatformClient.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/http/HttpClient.h"

namespace editions {

SavedPlatformClient::SavedPlatformClient(Saved saved, ClientFor clientFor)
    : saved_((base::ThrowIfNull(saved, "saved"), std::move(saved))),
      clientFor_((base::ThrowIfNull(clientFor, "clientFor"), std::move(clientFor))) {}

std::shared_ptr<base::http::HttpClient> SavedPlatformClient::Current() {
  std::optional<std::string> address = saved_();
  std::lock_guard lock(mutex_);
  if (address != address_) {
    // A request in flight keeps the client it took; only later ones go to the new address.
    client_ = address ? clientFor_(*address) : nullptr;
    address_ = std::move(address);
  }
  return client_;
}

}  // namespace editions
