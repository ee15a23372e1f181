/*
 * Start sets the busy flag and disables the button before it calls `submit`, so a press during
 * that call already returns early; Guarded undoes both.
 */
#include "modules/datafactory/screens/DialogSubmission.h"

#include "application/PendingWork.h"
#include "tirsane/controls/Button.h"

namespace modules::datafactory {

DialogSubmission::DialogSubmission(std::shared_ptr<tirsane::Button> primary) : primary_(std::move(primary)) {}

void DialogSubmission::Start(application::PendingWork& pending, std::shared_ptr<tirsane::UiElement> dialog,
                             const std::function<base::Task<>()>& submit) {
  if (*busy_) return;
  *busy_ = true;
  primary_->SetIsEnabled(false);
  pending.Track(Guarded(std::move(dialog), busy_, primary_, submit()));
}

// Static and given shared pointers by value: the coroutine owns what it needs and never reads
// `this` after a suspension.
base::Task<> DialogSubmission::Guarded(std::shared_ptr<tirsane::UiElement>, std::shared_ptr<bool> busy,
                                       std::shared_ptr<tirsane::Button> primary, base::Task<> submission) {
  std::exception_ptr fault;
  try {
    co_await submission;
  } catch (...) {
    fault = std::current_exception();
  }
  *busy = false;
  primary->SetIsEnabled(true);
  // Rethrown only after the reset, so a failed submission can be tried again.
  if (fault) std::rethrow_exception(fault);
}

}  // namespace modules::datafactory
