#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace base::http {
class HttpClient;
}

namespace editions {

// The platform client for the address saved in Settings: made again when the followed address
// changes, so an address saved while the window runs is where the next request goes, without a
// restart. None while no platform address is saved. Any thread.
class SavedPlatformClient {
 public:
  using ClientFor = std::function<std::shared_ptr<base::http::HttpClient>(const std::string& address)>;

  explicit SavedPlatformClient(ClientFor clientFor);

  // Later requests go to `address` (a normalised platform address), or nowhere; a request in flight
  // keeps the client it took.
  void Follow(const std::optional<std::string>& address);
  std::shared_ptr<base::http::HttpClient> Current() const;
  // The address followed now.
  std::optional<std::string> Address() const;

 private:
  ClientFor clientFor_;
  mutable std::mutex mutex_;
  std::optional<std::string> address_;
  std::shared_ptr<base::http::HttpClient> client_;
};

}  // namespace editions
