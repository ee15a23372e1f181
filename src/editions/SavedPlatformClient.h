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

// The platform client for the address saved in Settings now: made again when the saved address
// changes, so an address saved while the window runs is where the next request goes, without a
// restart. None while no platform address is saved.
class SavedPlatformClient {
 public:
  // The saved platform address (normalised), or none.
  using Saved = std::function<std::optional<std::string>()>;
  using ClientFor = std::function<std::shared_ptr<base::http::HttpClient>(const std::string& address)>;

  SavedPlatformClient(Saved saved, ClientFor clientFor);

  // Asks the saved address on the calling thread (the settings store's: the UI thread).
  std::shared_ptr<base::http::HttpClient> Current();

 private:
  Saved saved_;
  ClientFor clientFor_;
  std::mutex mutex_;
  std::optional<std::string> address_;
  std::shared_ptr<base::http::HttpClient> client_;
};

}  // namespace editions
