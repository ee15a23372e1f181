#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "modules/chat/workflows/WorkflowFormula.h"
#include "modules/chat/workflows/WorkflowRecordType.h"

namespace modules::chat {

class WorkflowScope;

// Whether an expression may be used, and when not, the sentence that says why.
struct WorkflowExpressionResult {
  bool Ok = true;
  std::optional<std::string> Error;
  bool operator==(const WorkflowExpressionResult&) const = default;
};

// Workflow conditions and computed values: text whose first character after leading white space is
// "=" ("=Local.count > 0"), in the language WorkflowFormula reads.
class WorkflowExpression {
 public:
  static bool IsExpression(std::optional<std::string_view> text);
  // Leading white space and the one "=" removed; nothing else is trimmed.
  static std::string_view Body(std::string_view text);
  // Blank text is Ok (nothing to check). Never throws.
  static WorkflowExpressionResult Check(std::optional<std::string_view> text, const WorkflowScope& scope);
  // The same against the records of a scope, for a caller that checks many expressions of one scope.
  static WorkflowExpressionResult Check(std::optional<std::string_view> text,
                                        const WorkflowRecordType& record);
  // Blank text is true: an unconditional connection always passes. Every value is text, whatever the
  // variable's declared type. Workflow.Inputs holds the values named in `inputNames`; none without
  // them. Never throws: whatever cannot be evaluated is false.
  static bool EvaluateBool(std::optional<std::string_view> text, const WorkflowValues& values,
                           const std::set<std::string, std::less<>>& inputNames = {});
  // The two records an expression sees over a scope: the last symbol of a name decides its type.
  static WorkflowRecordType RecordFor(const WorkflowScope& scope);
};

}  // namespace modules::chat
