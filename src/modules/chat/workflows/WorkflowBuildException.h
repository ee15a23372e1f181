#pragma once

#include "base/Exceptions.h"

namespace modules::chat {

// Every refusal of the workflow engine: its message is a sentence shown to the person who started the
// run, unchanged.
class WorkflowBuildException : public base::Exception {
 public:
  using base::Exception::Exception;
  QX_EXCEPTION_NAMES(WorkflowBuildException, "Tirsane.Chat.Workflows.WorkflowBuildException")
};

}  // namespace modules::chat
