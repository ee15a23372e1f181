#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "support/FakeInstall.h"

namespace test_support {

// A scripted answer the install holds back until the test releases it: the call arrives, the server
// keeps it waiting, and only Release lets the reply go. A hold never released goes when the install
// stops, so a failing test cannot hang the server.
class HeldReply : public std::enable_shared_from_this<HeldReply> {
 public:
  explicit HeldReply(Reply reply) : reply_(std::move(reply)) {}

  // What FakeInstall::OnCall takes; the handler keeps this hold alive.
  FakeInstall::CallHandler Handler();
  void Release();
  // True once a call is waiting on the hold (or has been answered), within `timeout`.
  bool WaitUntilAsked(std::chrono::milliseconds timeout);
  int Asked() const;

 private:
  Reply reply_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  int asked_ = 0;
  bool released_ = false;
};

}  // namespace test_support
