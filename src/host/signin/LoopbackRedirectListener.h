#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace host {

// Receives the browser's redirect at the end of a sign-in, on this machine's loopback addresses only:
// 127.0.0.1 and ::1 on one port, since a browser may resolve "localhost" to either.
class LoopbackRedirectListener {
 public:
  using Parameters = std::map<std::string, std::string>;

  // Binds 127.0.0.1, and ::1 where this machine has it, at `port` (0: a free port chosen by the
  // system) for requests to `path`.
  explicit LoopbackRedirectListener(std::string path = "/", int port = 0);
  ~LoopbackRedirectListener();
  LoopbackRedirectListener(const LoopbackRedirectListener&) = delete;
  LoopbackRedirectListener& operator=(const LoopbackRedirectListener&) = delete;

  int Port() const { return port_; }
  // Whether ::1 is listened on as well.
  bool ListensOnIpv6() const { return ipv6_; }

  // The query parameters of the first request to the path whose "state" equals `state`; listening
  // stops as soon as it has come. Requests with another state (a page trying to plant its own code)
  // or to other paths are answered and ignored. Connections are served side by side, each for a few
  // seconds at most, and when too many are open a new one replaces the oldest, so local programs that
  // connect and stay silent, however many, cannot hold the sign-in up or shut the browser out.
  // Call once.
  base::Task<Parameters> WaitAsync(std::string state, base::CancellationToken cancellation);

  // Decodes "a=1&b=x%20y" into its parameters.
  static Parameters ParseQuery(std::string_view query);

 private:
  struct Answer;
  void Serve(std::string state, std::shared_ptr<base::TaskCompletionSource<Parameters>> completion);
  Answer Handle(std::string_view request, const std::string& state) const;

  std::string path_;
  std::vector<int> sockets_;
  int port_ = 0;
  bool ipv6_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace host
