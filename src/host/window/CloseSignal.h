#pragma once

#include <functional>
#include <thread>

namespace host {

// Turns SIGTERM and SIGINT (a session ending, a `kill`, Ctrl+C in the terminal) into a request to close
// the window, as its close button is, so that the close path keeps what is being written rather than
// the process ending half-way. The handler only writes a byte to a pipe; `raised` runs on a thread of
// the signal's own. Installed for the lifetime of the object; the previous handlers come back after.
class CloseSignal {
 public:
  explicit CloseSignal(std::function<void()> raised);
  ~CloseSignal();
  CloseSignal(const CloseSignal&) = delete;
  CloseSignal& operator=(const CloseSignal&) = delete;

 private:
  void Watch();

  std::function<void()> raised_;
  int pipe_[2] = {-1, -1};
  bool installed_ = false;
  std::thread watcher_;
};

}  // namespace host
