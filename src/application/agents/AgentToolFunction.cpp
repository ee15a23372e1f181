#include "application/agents/AgentToolFunction.h"

#include "base/Exceptions.h"

namespace application {

AgentToolFunction::AgentToolFunction(std::string name, std::string description,
                                     std::vector<AgentToolParameter> parameters, Callable callable)
    : name_(std::move(name)),
      description_(std::move(description)),
      parameters_(std::move(parameters)),
      callable_(std::move(callable)) {
  if (!callable_) throw base::ArgumentNullException("callable");
}

std::shared_ptr<const AgentToolFunction> AgentToolFunction::Create(std::string name, std::string description,
                                                                   std::vector<AgentToolParameter> parameters,
                                                                   Callable callable) {
  return std::make_shared<const AgentToolFunction>(std::move(name), std::move(description),
                                                   std::move(parameters), std::move(callable));
}

void AgentToolFunction::Check(const AgentToolArguments& arguments) const {
  for (const AgentToolParameter& parameter : parameters_) {
    if (!arguments.Has(parameter.Name)) {
      if (parameter.Required)
        throw base::ArgumentException(
            "The arguments dictionary is missing a value for the required parameter '" + parameter.Name +
                "'.",
            "arguments");
      continue;
    }
    switch (parameter.Kind) {
      case AgentToolParameterKind::Text:
        arguments.Text(parameter.Name);
        break;
      case AgentToolParameterKind::Integer:
        arguments.Integer(parameter.Name);
        break;
      case AgentToolParameterKind::Boolean:
        arguments.Boolean(parameter.Name);
        break;
    }
  }
}

base::Task<std::string> AgentToolFunction::InvokeAsync(const AgentToolArguments& arguments,
                                                       base::CancellationToken cancellation) const {
  // A callable that is not a coroutine may throw before it hands back a task; either way the caller
  // gets a faulted task, never an exception from the call itself.
  try {
    Check(arguments);
    return callable_(arguments, std::move(cancellation));
  } catch (...) {
    return base::FromException<std::string>(std::current_exception());
  }
}

std::string AgentToolFunction::ToString() const {
  std::string text = name_ + "(";
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (i > 0) text += ", ";
    text += parameters_[i].Name;
    if (!parameters_[i].Required) text += '?';
  }
  return text + ")";
}

}  // namespace application
