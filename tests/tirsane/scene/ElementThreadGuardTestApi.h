#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "tirsane/scene/ElementThreadGuard.h"

namespace tirsane {

// Collects the guard's sentences for as long as it lives, in place of stopping the process, so a test
// can say which changes came from another thread than the drawing one.
class ElementThreadGuardTestApi {
 public:
  ElementThreadGuardTestApi() {
    ElementThreadGuard::Installed() = [this](const std::string& sentence) {
      std::lock_guard lock(mutex_);
      sentences_.push_back(sentence);
    };
  }
  ~ElementThreadGuardTestApi() { ElementThreadGuard::Installed() = nullptr; }
  ElementThreadGuardTestApi(const ElementThreadGuardTestApi&) = delete;
  ElementThreadGuardTestApi& operator=(const ElementThreadGuardTestApi&) = delete;

  std::vector<std::string> Sentences() {
    std::lock_guard lock(mutex_);
    return sentences_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> sentences_;
};

}  // namespace tirsane
