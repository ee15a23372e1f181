#include "base/http/curl/EasyHandles.h"

#include <mutex>

namespace base::http::curl {

EasyHandles::~EasyHandles() {
  for (CURL* easy : idle_) curl_easy_cleanup(easy);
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
  return {curl_easy_init(), true};
}

void EasyHandles::Return(CURL* easy) {
  // Nothing may point into the transfer that is going away.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, nullptr);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, nullptr);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, nullptr);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, nullptr);
  {
    std::lock_guard lock(mutex_);
    if (idle_.size() < kKept) {
      idle_.push_back(easy);
      return;
    }
  }
  curl_easy_cleanup(easy);
}

}  // namespace base::http::curl
