/*
 * Recognises, checks and evaluates the "=" expressions of a workflow, leaving the language itself
 * to WorkflowFormula. Checking works on declared names and types, which RecordFor gathers from a
 * scope; evaluation works on the values of a run. Both strip the marker through Body first.
 */
#include "modules/chat/workflows/WorkflowExpression.h"

#include "base/Text.h"
#include "base/Utf16.h"
#include "modules/chat/workflows/WorkflowScope.h"

namespace modules::chat {
namespace {

// Returns a byte offset. Decoding whole code points also skips white space outside ASCII, and text
// that is all white space gives its full size.
std::size_t LeadingWhiteSpace(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t next = at;
    if (!base::IsWhiteSpace(base::DecodeUtf8(text, next))) break;
    at = next;
  }
  return at;
}

}  // namespace

bool WorkflowExpression::IsExpression(std::optional<std::string_view> text) {
  if (!text) return false;
  const std::size_t start = LeadingWhiteSpace(*text);
  return start < text->size() && (*text)[start] == '=';
}

std::string_view WorkflowExpression::Body(std::string_view text) {
  // Only one "=" goes: " ==1" leaves "=1", which the parser then rejects.
  text.remove_prefix(LeadingWhiteSpace(text));
  if (text.starts_with('=')) text.remove_prefix(1);
  return text;
}

WorkflowExpressionResult WorkflowExpression::Check(std::optional<std::string_view> text,
                                                   const WorkflowScope& scope) {
  return Check(text, RecordFor(scope));
}

WorkflowExpressionResult WorkflowExpression::Check(std::optional<std::string_view> text,
                                                   const WorkflowRecordType& record) {
  // Blank text passes here, just as EvaluateBool lets it pass at run time.
  if (!text || base::IsBlank(*text)) return {};
  if (!IsExpression(*text))
    return {false, "An expression must start with '=' (for example =Local.count > 0)."};
  const std::string_view body = Body(*text);
  if (base::IsBlank(body)) return {false, "'=' on its own is not an expression."};
  try {
    if (auto error = WorkflowFormula::Check(body, record)) return {false, std::move(*error)};
    return {};
  } catch (const std::exception& failure) {
    return {false, std::string(failure.what())};
  }
}

bool WorkflowExpression::EvaluateBool(std::optional<std::string_view> text, const WorkflowValues& values,
                                      const std::set<std::string, std::less<>>& inputNames) {
  if (!text || base::IsBlank(*text)) return true;
  try {
    // Every value is visible under Local; those named as inputs are copied so that they can be
    // read under Workflow.Inputs too.
    WorkflowValues inputs;
    for (const auto& [name, value] : values)
      if (inputNames.contains(name)) inputs.emplace(name, value);
    // Body leaves text without a leading "=" as it is, so the marker is required by Check but not
    // here.
    return WorkflowFormula::EvaluateBool(Body(*text), values, inputs);
  } catch (const std::exception&) {
    return false;
  }
}

WorkflowRecordType WorkflowExpression::RecordFor(const WorkflowScope& scope) {
  WorkflowRecordType record;
  // Symbols are added in scope order, which decides the type of a repeated name. A path with
  // neither prefix is left out and so counts as undefined in Check.
  for (const WorkflowSymbol& symbol : scope.Symbols()) {
    const std::string_view path = symbol.Path;
    if (path.starts_with(WorkflowScope::InputsPrefix))
      record.Add(true, path.substr(WorkflowScope::InputsPrefix.size()), symbol.Type);
    else if (path.starts_with(WorkflowScope::LocalPrefix))
      record.Add(false, path.substr(WorkflowScope::LocalPrefix.size()), symbol.Type);
  }
  return record;
}

}  // namespace modules::chat
