#pragma once

#include "base/BeneathDir.h"

namespace base {

// Takes the walk rather than openat2 while it lives, so that a test can try both roads.
class BeneathDirTestApi {
 public:
  explicit BeneathDirTestApi(bool walk) : before_(BeneathDir::walkOnly_.exchange(walk)) {}
  ~BeneathDirTestApi() { BeneathDir::walkOnly_ = before_; }
  BeneathDirTestApi(const BeneathDirTestApi&) = delete;
  BeneathDirTestApi& operator=(const BeneathDirTestApi&) = delete;

 private:
  bool before_;
};

}  // namespace base
