#pragma once

#include <functional>
#include <memory>

#include "base/Task.h"

namespace application {
class PendingWork;
}
namespace tirsane {
class Button;
class UiElement;
}  // namespace tirsane

namespace modules::datafactory {

// One submission of a dialog at a time: while one runs, the primary button is disabled and further
// presses (or Enter) start nothing; it is enabled again when the submission ends, however it ended.
class DialogSubmission {
 public:
  explicit DialogSubmission(std::shared_ptr<tirsane::Button> primary);

  bool Busy() const { return *busy_; }
  // Starts `submit` and hands it to `pending`, keeping `dialog` alive until it ends; nothing while a
  // submission runs.
  void Start(application::PendingWork& pending, std::shared_ptr<tirsane::UiElement> dialog,
             const std::function<base::Task<>()>& submit);

 private:
  static base::Task<> Guarded(std::shared_ptr<tirsane::UiElement> dialog, std::shared_ptr<bool> busy,
                              std::shared_ptr<tirsane::Button> primary, base::Task<> submission);

  std::shared_ptr<tirsane::Button> primary_;
  std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
};

}  // namespace modules::datafactory
