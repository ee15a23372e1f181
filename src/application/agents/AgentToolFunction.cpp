/*
 * Describes a callable tool to the model and runs it once its arguments pass Check. An instance
 * holds one of two callables, chosen by the constructor: one answers plain text and has declared
 * parameters, the other answers an AgentToolResult and brings its own JSON schema. Both invoke
 * methods accept either form, and TextOf and ResultOf convert the answer when the caller wants the
 * other type. Failures in the check or in starting the callable come back as a faulted task.
 */
#include "application/agents/AgentToolFunction.h"

#include "base/Exceptions.h"

namespace application {
namespace {

// Text leaves the switch and shares the final return, so the function has a result for every
// value.
const char* SchemaType(AgentToolParameterKind kind) {
  switch (kind) {
    case AgentToolParameterKind::Integer:
      return "integer";
    case AgentToolParameterKind::Boolean:
      return "boolean";
    case AgentToolParameterKind::Number:
      return "number";
    case AgentToolParameterKind::Text:
      break;
  }
  return "string";
}

// Lets a function that answers in parts serve a caller who wants a string. Data parts are lost
// here, because JoinedText skips them. The task is taken by value so that the coroutine owns it
// while it waits.
base::Task<std::string> TextOf(base::Task<AgentToolResult> result) {
  AgentToolResult answer = co_await result.Take();
  co_return answer.JoinedText();
}

// The reverse of TextOf: the string becomes a result with Text set and no Contents.
base::Task<AgentToolResult> ResultOf(base::Task<std::string> text) {
  std::string answer = co_await text.Take();
  co_return AgentToolResult::FromText(std::move(answer));
}

}  // namespace
}  // namespace application

namespace application {

AgentToolFunction::AgentToolFunction(std::string name, std::string description,
                                     std::vector<AgentToolParameter> parameters, Callable callable)
    : name_(std::move(name)),
      description_(std::move(description)),
      parameters_(std::move(parameters)),
      callable_(std::move(callable)) {
  if (!callable_) throw base::ArgumentNullException("callable");
}

// Required entries that are not strings are skipped: ["app", 5] declares only app. The Text kind
// is a placeholder, since Check does not look at kinds when schema_ is set. Optional properties
// are not declared at all, so Parameters and ToString show only the required names.
AgentToolFunction::AgentToolFunction(std::string name, std::string description,
                                     base::JsonValue parametersSchema, ResultCallable callable)
    : name_(std::move(name)),
      description_(std::move(description)),
      resultCallable_(std::move(callable)),
      schema_(std::move(parametersSchema)) {
  if (!resultCallable_) throw base::ArgumentNullException("callable");
  // This must come before the Find below, which looks up a member of an object.
  if (schema_->Kind() != base::JsonValueKind::Object)
    throw base::ArgumentException("The parameters schema is a JSON object.", "parametersSchema");
  // The required names become declared parameters, so the check before a call is the same for both.
  if (const base::JsonValue* required = schema_->Find("required");
      required && required->Kind() == base::JsonValueKind::Array)
    for (const base::JsonValue& name : required->Items())
      if (name.Kind() == base::JsonValueKind::String)
        parameters_.push_back({std::string(name.GetString()), AgentToolParameterKind::Text, true});
}

std::shared_ptr<const AgentToolFunction> AgentToolFunction::Create(std::string name, std::string description,
                                                                   std::vector<AgentToolParameter> parameters,
                                                                   Callable callable) {
  return std::make_shared<const AgentToolFunction>(std::move(name), std::move(description),
                                                   std::move(parameters), std::move(callable));
}

std::shared_ptr<const AgentToolFunction> AgentToolFunction::Create(std::string name, std::string description,
                                                                   base::JsonValue parametersSchema,
                                                                   ResultCallable callable) {
  return std::make_shared<const AgentToolFunction>(std::move(name), std::move(description),
                                                   std::move(parametersSchema), std::move(callable));
}

// A schema given at construction is returned as it came. Otherwise one is built from the
// declarations: a required Text app and an optional Integer minLevel give the properties app of
// type string and minLevel of type integer, with required holding just app. The required array is
// present even when it is empty.
base::JsonValue AgentToolFunction::ParametersSchema() const {
  if (schema_) return *schema_;
  std::vector<base::JsonMember> properties;
  std::vector<base::JsonValue> required;
  for (const AgentToolParameter& parameter : parameters_) {
    properties.push_back(
        {parameter.Name,
         base::JsonValue::Object({{"type", base::JsonValue::String(SchemaType(parameter.Kind))}})});
    if (parameter.Required) required.push_back(base::JsonValue::String(parameter.Name));
  }
  return base::JsonValue::Object({{"type", base::JsonValue::String("object")},
                                  {"properties", base::JsonValue::Object(std::move(properties))},
                                  {"required", base::JsonValue::Array(std::move(required))}});
}

// Stops at the first failing parameter in declaration order. Arguments that were not declared are
// not looked at, so they reach the callable unchecked.
void AgentToolFunction::Check(const AgentToolArguments& arguments) const {
  for (const AgentToolParameter& parameter : parameters_) {
    // Has is false for a JSON null too, so a null does not satisfy a required parameter.
    if (!arguments.Has(parameter.Name)) {
      if (parameter.Required)
        throw base::ArgumentException(
            "The arguments dictionary is missing a value for the required parameter '" + parameter.Name +
                "'.",
            "arguments");
      continue;
    }
    // A schema of its own is checked by the program that serves the tool.
    if (schema_) continue;
    // The reads are made only for the exception they throw on a wrong kind; their results are
    // dropped, and the callable reads the arguments again itself.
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
      case AgentToolParameterKind::Number:
        arguments.Decimal(parameter.Name);
        break;
    }
  }
}

// This is not a coroutine, so Check and the start of the callable run before it returns. The
// callable receives the arguments by reference, so the caller must keep them alive until the task
// has finished if the work reads them after suspending.
base::Task<std::string> AgentToolFunction::InvokeAsync(const AgentToolArguments& arguments,
                                                       base::CancellationToken cancellation) const {
  // A callable that is not a coroutine may throw before it hands back a task; either way the caller
  // gets a faulted task, never an exception from the call itself.
  try {
    Check(arguments);
    // The constructor sets just one callable, so this test decides which to run; calling the empty
    // one would throw std::bad_function_call.
    if (resultCallable_) return TextOf(resultCallable_(arguments, std::move(cancellation)));
    return callable_(arguments, std::move(cancellation));
  } catch (...) {
    return base::FromException<std::string>(std::current_exception());
  }
}

base::Task<AgentToolResult> AgentToolFunction::InvokeResultAsync(const AgentToolArguments& arguments,
                                                                 base::CancellationToken cancellation) const {
  try {
    Check(arguments);
    if (resultCallable_) return resultCallable_(arguments, std::move(cancellation));
    // The plain string is wrapped once its task completes; the branch above passes its task
    // through with all parts intact.
    return ResultOf(callable_(arguments, std::move(cancellation)));
  } catch (...) {
    return base::FromException<AgentToolResult>(std::current_exception());
  }
}

// A function built from a schema never shows a "?", because its declared parameters are all
// required.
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
