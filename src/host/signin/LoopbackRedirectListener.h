#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace host {

// Receives the browser's redirect at the end of a sign-in, on 127.0.0.1 only.
class LoopbackRedirectListener {
 public:
  using Parameters = std::map<std::string, std::string>;

  // Binds 127.0.0.1 at `port` (0: a free port chosen by the system) for requests to `path`.
  explicit LoopbackRedirectListener(std::string path = "/", int port = 0);
  ~LoopbackRedirectListener();
  LoopbackRedirectListener(const LoopbackRedirectListener&) = delete;
  LoopbackRedirectListener& operator=(const LoopbackRedirectListener&) = delete;

  int Port() const { return port_; }

  // The query parameters of the first request to the path whose "state" equals `state`. Requests
  // with another state (a page trying to plant its own code) or to other paths are answered and
  // ignored. Call once.
  base::Task<Parameters> WaitAsync(std::string state, base::CancellationToken cancellation);

  // Decodes "a=1&b=x%20y" into its parameters.
  static Parameters ParseQuery(std::string_view query);

 private:
  void Serve(std::string state, std::shared_ptr<base::TaskCompletionSource<Parameters>> completion);
  bool Answer(int client, const std::string& state, Parameters& parameters);

  std::string path_;
  int socket_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace host
