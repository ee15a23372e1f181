#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "application/agents/AgentToolArguments.h"
#include "application/agents/AgentToolParameter.h"
#include "application/agents/AgentToolResult.h"
#include "base/CancellationToken.h"
#include "base/JsonValue.h"
#include "base/Task.h"

namespace application {

// A function a model may call: its name, description, declared parameters and the work. C++ cannot
// read parameter names off a callable, so the parameters are declared beside it; the agent runtime
// builds the model's argument schema from them. A function that comes with a JSON schema of its own
// (a tool another program serves) is offered with that schema and answers text and image parts. Held
// by shared pointer and compared by identity, like
// the delegates it stands for. Immutable; called from any thread, several calls at a time.
class AgentToolFunction {
 public:
  using Callable = std::function<base::Task<std::string>(const AgentToolArguments&, base::CancellationToken)>;
  using ResultCallable =
      std::function<base::Task<AgentToolResult>(const AgentToolArguments&, base::CancellationToken)>;

  AgentToolFunction(std::string name, std::string description, std::vector<AgentToolParameter> parameters,
                    Callable callable);
  // `parametersSchema` is a JSON schema of an object; its "required" names are checked before a call.
  AgentToolFunction(std::string name, std::string description, base::JsonValue parametersSchema,
                    ResultCallable callable);

  static std::shared_ptr<const AgentToolFunction> Create(std::string name, std::string description,
                                                         std::vector<AgentToolParameter> parameters,
                                                         Callable callable);
  static std::shared_ptr<const AgentToolFunction> Create(std::string name, std::string description,
                                                         base::JsonValue parametersSchema,
                                                         ResultCallable callable);

  const std::string& Name() const { return name_; }
  const std::string& Description() const { return description_; }
  const std::vector<AgentToolParameter>& Parameters() const { return parameters_; }
  // The JSON schema of the arguments object offered to the model.
  base::JsonValue ParametersSchema() const;

  // Checks the arguments against the declared parameters, then runs the work. A required parameter
  // left out fails with ArgumentException whose message names "required parameter '<name>'" (the
  // agent chat asks the model to retry on that sentence); a value of the wrong kind fails naming it.
  base::Task<std::string> InvokeAsync(const AgentToolArguments& arguments,
                                      base::CancellationToken cancellation = {}) const;
  // As InvokeAsync, with the answer's parts as the function gave them.
  base::Task<AgentToolResult> InvokeResultAsync(const AgentToolArguments& arguments,
                                                base::CancellationToken cancellation = {}) const;

  // "list_faults(app?, minLevel?)": optional parameters end in "?".
  std::string ToString() const;

 private:
  void Check(const AgentToolArguments& arguments) const;

  std::string name_;
  std::string description_;
  std::vector<AgentToolParameter> parameters_;
  Callable callable_;
  ResultCallable resultCallable_;
  std::optional<base::JsonValue> schema_;
};

}  // namespace application
