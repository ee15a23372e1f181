#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tirsane/scene/ElementThreadGuard.h"

namespace tirsane {

// Collects the guard's sentences for as long as it lives, in place of what the guard does otherwise
// (in the tests: fail the running test), so a test can say which changes came from another thread than
// the drawing one. The handler it replaced comes back when it ends.
class ElementThreadGuardTestApi {
 public:
  ElementThreadGuardTestApi() {
    previous_ = ElementThreadGuard::Exchange([this](const std::string& sentence) {
      std::lock_guard lock(mutex_);
      sentences_.push_back(sentence);
    });
  }
  ~ElementThreadGuardTestApi() { ElementThreadGuard::Exchange(std::move(previous_)); }
  ElementThreadGuardTestApi(const ElementThreadGuardTestApi&) = delete;
  ElementThreadGuardTestApi& operator=(const ElementThreadGuardTestApi&) = delete;

  std::vector<std::string> Sentences() {
    std::lock_guard lock(mutex_);
    return sentences_;
  }

  // Puts `handler` (none: the guard's own way) in place of the one installed, which it returns. Every
  // test executable's main installs one that fails the running test on each sentence.
  static ElementThreadGuard::Handler Exchange(ElementThreadGuard::Handler handler) {
    return ElementThreadGuard::Exchange(std::move(handler));
  }
  static std::string MemberName(std::string_view function) {
    return ElementThreadGuard::MemberName(function);
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> sentences_;
  ElementThreadGuard::Handler previous_;
};

}  // namespace tirsane
