#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "base/http/curl/AdaptiveMutex.h"

namespace base::http::curl {

// Easy handles kept between transfers: a fresh one costs an allocation of several kilobytes and its
// initialisation on every request. The options every request shares are set once, when the handle is
// made; every option a request may change is set again for each request (Configure), so nothing of
// one request carries into the next.
class EasyHandles {
 public:
  EasyHandles() = default;
  EasyHandles(const EasyHandles&) = delete;
  EasyHandles& operator=(const EasyHandles&) = delete;
  ~EasyHandles();

  // A handle, and whether it is new (its shared options still to be set).
  std::pair<CURL*, bool> Take();
  void Return(CURL* easy);

 private:
  static constexpr std::size_t kKept = 16;
  AdaptiveMutex mutex_;
  std::vector<CURL*> idle_;
};

}  // namespace base::http::curl
