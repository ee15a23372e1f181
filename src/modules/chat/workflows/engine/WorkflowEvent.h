#pragma once

#include <any>
#include <exception>
#include <optional>
#include <string>

namespace modules::chat {

// A request a port raised for someone outside the workflow to answer.
struct WorkflowExternalRequest {
  std::string RequestId;
  std::string PortId;
  std::any Data;
};

// What a running workflow reports, in the order it happens.
struct WorkflowEvent {
  enum class Kind {
    // An executor took a message (ExecutorId).
    ExecutorInvoked,
    // It finished handling it.
    ExecutorCompleted,
    // Its handling failed (Error); it sent nothing for that message.
    ExecutorFailed,
    // A port raised Request; the run waits for its response before it ends.
    RequestInfo,
    // An output executor returned Data.
    Output,
    // Every message of super step Step has been handled.
    SuperStepCompleted,
  };

  Kind Type = Kind::ExecutorInvoked;
  std::string ExecutorId;
  std::any Data;
  std::exception_ptr Error;
  std::optional<WorkflowExternalRequest> Request;
  int Step = 0;
};

}  // namespace modules::chat
