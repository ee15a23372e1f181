#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/Task.h"

namespace modules::haulvane {

// One submission at a time: a second press of a delete, book or generate button while the first one's
// call is still out starts nothing, so one intent never reaches the install twice.
class Submission {
 public:
  bool Busy() const { return *busy_; }
  // Starts `start` unless a submission runs; the task it gave, which ends the submission when it ends
  // (failed or not, so a person may try again after a failure). None while busy.
  std::optional<base::Task<>> Begin(const std::function<base::Task<>()>& start);

 private:
  static base::Task<> Ending(base::Task<> task, std::shared_ptr<bool> busy);

  std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
};

}  // namespace modules::haulvane
