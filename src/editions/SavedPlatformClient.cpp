/*
 * Keeps an address and the client made for it as a pair under one mutex: Follow replaces both,
 * Current and Address each read one.
 */
#include "editions/SavedPlatformClient.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/http/HttpClient.h"

namespace editions {

SavedPlatformClient::SavedPlatformClient(ClientFor clientFor)
    : clientFor_((base::ThrowIfNull(clientFor, "clientFor"), std::move(clientFor))) {}

void SavedPlatformClient::Follow(const std::optional<std::string>& address) {
  std::lock_guard lock(mutex_);
  if (address == address_) return;
  // Made before address_ changes: if clientFor_ throws, the old pair stays and the same address is
  // tried again at the next Follow.
  client_ = address ? clientFor_(*address) : nullptr;
  address_ = address;
}

std::shared_ptr<base::http::HttpClient> SavedPlatformClient::Current() const {
  std::lock_guard lock(mutex_);
  return client_;
}

std::optional<std::string> SavedPlatformClient::Address() const {
  std::lock_guard lock(mutex_);
  return address_;
}

}  // namespace editions
