/*
 * Hands out idle curl handles, last returned first, making one when none is left, and strips
 * returned ones of their per-transfer pointers.
 */
#include "base/http/curl/EasyHandles.h"

#include <mutex>

#include "base/http/curl/CurlLibrary.h"

namespace base::http::curl {

EasyHandles::~EasyHandles() {
  for (CURL* easy : idle_) Curl().EasyCleanup(easy);
}

std::pair<CURL*, bool> EasyHandles::Take() {
  {
    std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
      CURL* easy = idle_.back();
      idle_.pop_back();
      return {easy, false};
    }
  }
  // Made outside the lock; if curl fails, the caller gets null paired with true.
  return {Curl().EasyInit(), true};
}

void EasyHandles::Return(CURL* easy) {
  // Nothing may point into the transfer that is going away.
  Curl().EasySetopt(easy, CURLOPT_ERRORBUFFER, nullptr);
  Curl().EasySetopt(easy, CURLOPT_WRITEDATA, nullptr);
  Curl().EasySetopt(easy, CURLOPT_HEADERDATA, nullptr);
  Curl().EasySetopt(easy, CURLOPT_PRIVATE, nullptr);
  Curl().EasySetopt(easy, CURLOPT_HTTPHEADER, nullptr);
  Curl().EasySetopt(easy, CURLOPT_POSTFIELDS, nullptr);
  {
    // Only now, with the pointers cleared: once listed, another thread may take the handle.
    std::lock_guard lock(mutex_);
    // With 16 idle, a seventeenth is freed below instead.
    if (idle_.size() < kKept) {
      idle_.push_back(easy);
      return;
    }
  }
  Curl().EasyCleanup(easy);
}

}  // namespace base::http::curl
