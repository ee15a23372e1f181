/*
 * Awaits the dialog's answer and calls back only for a non-empty path, so an empty one counts as a
 * cancel.
 */
#include "tirsane/scene/IFileDialogService.h"

#include <utility>

namespace tirsane {

base::Task<> IFileDialogService::WhenChosen(Answer answer, std::function<void(const std::string&)> chosen) {
  const std::optional<std::string> path = co_await std::move(answer);
  if (path && !path->empty()) chosen(*path);
}

}  // namespace tirsane
