/*
 * Begin raises a shared flag, calls start and wraps its task in Ending, whose release lowers the
 * flag on success and failure alike.
 */
#include "modules/haulvane/screens/commercial/Submission.h"

#include <utility>

namespace modules::haulvane {

namespace {

struct SubmissionRelease {
  // Shared with the Submission, so the flag still exists if the Submission is destroyed before its
  // task ends.
  std::shared_ptr<bool> busy;
  ~SubmissionRelease() { *busy = false; }
};

}  // namespace

std::optional<base::Task<>> Submission::Begin(const std::function<base::Task<>()>& start) {
  if (*busy_) return std::nullopt;
  *busy_ = true;
  base::Task<> task = [&] {
    try {
      return start();
    } catch (...) {
      *busy_ = false;
      throw;
    }
  }();
  return Ending(std::move(task), busy_);
}

base::Task<> Submission::Ending(base::Task<> task, std::shared_ptr<bool> busy) {
  const SubmissionRelease release{std::move(busy)};
  co_await std::move(task);
}

}  // namespace modules::haulvane
