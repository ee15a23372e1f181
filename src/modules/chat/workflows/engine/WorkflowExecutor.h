#pragma once

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "base/CancellationToken.h"
#include "base/Exceptions.h"
#include "base/Task.h"

namespace modules::chat {

// What a handler may do besides returning its result: send further messages along its own outgoing
// edges, and keep per-run state under a key within a named scope. Handlers of one super step may run
// in parallel; every operation is safe from any of them.
class IWorkflowContext {
 public:
  virtual ~IWorkflowContext() = default;
  virtual base::Task<> SendMessageAsync(std::any message, base::CancellationToken cancellation) = 0;
  // ArgumentException for an empty key. Every later read of the run sees the update, the same
  // handler's next message included.
  virtual base::Task<> QueueStateUpdateAsync(std::string key, std::any value, std::string scope,
                                             base::CancellationToken cancellation) = 0;
  // An empty value when nothing is stored under the key.
  virtual base::Task<std::any> ReadStateAsync(std::string key, std::string scope,
                                              base::CancellationToken cancellation) = 0;
};

// One node of a workflow graph. Keeps nothing between messages besides its fixed settings, so one
// executor may serve several messages of a super step.
class WorkflowExecutor {
 public:
  explicit WorkflowExecutor(std::string id) : id_(std::move(id)) {}
  virtual ~WorkflowExecutor() = default;
  WorkflowExecutor(const WorkflowExecutor&) = delete;
  WorkflowExecutor& operator=(const WorkflowExecutor&) = delete;

  const std::string& Id() const { return id_; }
  // Handles one message. What it returns travels the executor's outgoing edges; an empty value sends
  // nothing.
  virtual base::Task<std::any> ExecuteAsync(std::any message, IWorkflowContext& context,
                                            base::CancellationToken cancellation) = 0;

 private:
  std::string id_;
};

// An executor that takes messages of one type and answers one type (or nothing, for void). A message
// of another type fails the handling with InvalidOperationException.
template <class TIn, class TOut = void>
class TypedWorkflowExecutor : public WorkflowExecutor {
 public:
  using WorkflowExecutor::WorkflowExecutor;

  virtual base::Task<TOut> HandleAsync(TIn message, IWorkflowContext& context,
                                       base::CancellationToken cancellation) = 0;

  base::Task<std::any> ExecuteAsync(std::any message, IWorkflowContext& context,
                                    base::CancellationToken cancellation) final {
    TIn* typed = std::any_cast<TIn>(&message);
    if (!typed)
      throw base::InvalidOperationException("The step '" + Id() + "' cannot take a message of this type.");
    base::Task<TOut> handled = HandleAsync(std::move(*typed), context, cancellation);
    if constexpr (std::is_void_v<TOut>) {
      co_await handled;
      co_return std::any();
    } else {
      TOut result = co_await handled.Take();
      co_return std::any(std::move(result));
    }
  }
};

// What the run delivers to a request port when the response to its request arrives.
struct WorkflowPortResponse {
  std::any Data;
};

// Hands a request out of the workflow and its answer back in. A message of the request type that
// reaches the port is raised as an external request; the response sent for it arrives in a later
// super step and travels the port's outgoing edges. The run drives it; it has no handler of its own.
class WorkflowRequestPort final : public WorkflowExecutor {
 public:
  WorkflowRequestPort(std::string id, const std::type_info& requestType, const std::type_info& responseType)
      : WorkflowExecutor(std::move(id)), requestType_(requestType), responseType_(responseType) {}

  template <class TRequest, class TResponse>
  static std::shared_ptr<WorkflowRequestPort> Create(std::string id) {
    return std::make_shared<WorkflowRequestPort>(std::move(id), typeid(TRequest), typeid(TResponse));
  }

  bool IsRequest(const std::any& message) const { return message.type() == requestType_; }
  bool IsResponse(const std::any& response) const { return response.type() == responseType_; }

  // A response passes on; a request is the run's to raise, so nothing is sent for it here.
  base::Task<std::any> ExecuteAsync(std::any message, IWorkflowContext& context,
                                    base::CancellationToken cancellation) override;

 private:
  const std::type_info& requestType_;
  const std::type_info& responseType_;
};

}  // namespace modules::chat
