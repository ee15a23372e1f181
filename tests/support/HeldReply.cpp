/*
 * Each handler call counts itself, wakes WaitUntilAsked and sleeps on the same condition variable
 * until Release, which is lasting: later calls return at once.
 */
#include "support/HeldReply.h"

namespace test_support {

FakeInstall::CallHandler HeldReply::Handler() {
  // shared_from_this throws unless a shared_ptr already owns the hold.
  return [self = shared_from_this()](const base::JsonValue&) {
    std::unique_lock lock(self->mutex_);
    ++self->asked_;
    self->changed_.notify_all();
    self->changed_.wait(lock, [&] { return self->released_; });
    return self->reply_;
  };
}

void HeldReply::Release() {
  std::lock_guard lock(mutex_);
  released_ = true;
  changed_.notify_all();
}

bool HeldReply::WaitUntilAsked(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return asked_ > 0; });
}

int HeldReply::Asked() const {
  std::lock_guard lock(mutex_);
  return asked_;
}

}  // namespace test_support
