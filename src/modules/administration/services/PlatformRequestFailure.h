#pragma once

#include <exception>
#include <optional>
#include <string>

#include "base/Task.h"
#include "modules/administration/contracts/PlatformAnswer.h"

namespace modules::administration {

// What a failed platform request means for the pages: how far it got and the sentence that says so.
struct PlatformRequestFailure {
  PlatformReach Reach;
  std::string Detail;

  // No answer, a refusal or failing status, the client's time-out, or an answer that is not JSON of
  // the expected shape; nothing for anything else (the caller's cancellation included).
  static std::optional<PlatformRequestFailure> Of(const std::exception_ptr& error);

  // Awaits a request and turns its failure into an answer; any other fault is rethrown.
  template <class T>
  static base::Task<PlatformAnswer<T>> Read(base::Task<PlatformAnswer<T>> request) {
    std::exception_ptr error;
    try {
      co_return co_await std::move(request);
    } catch (...) {
      error = std::current_exception();
    }
    const std::optional<PlatformRequestFailure> failure = Of(error);
    if (!failure) std::rethrow_exception(error);
    co_return PlatformAnswer<T>::Unanswered(failure->Reach, failure->Detail);
  }
};

}  // namespace modules::administration
