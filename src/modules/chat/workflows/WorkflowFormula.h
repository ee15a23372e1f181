#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "modules/chat/workflows/WorkflowRecordType.h"

namespace modules::chat {

// Variable values of a run by name; every value is text.
using WorkflowValues = std::map<std::string, std::string, std::less<>>;

// The expression language of workflow conditions and computed values: references to Local.<name> and
// Workflow.Inputs.<name> (a name may be quoted: Local.'due date'), numbers, "text" (with "" for a
// quotation mark), true and false, the comparisons = <> < <= > >=, And, Or and Not (also && || !) and
// parentheses. Text stands in for a number where one is compared with a number or ordered, and "true"
// or "false" for a Boolean. Nothing is kept between calls, so any thread may check and evaluate at once.
class WorkflowFormula {
 public:
  // The sentence saying what is wrong with `body` read against `record`, or none when it may be used.
  static std::optional<std::string> Check(std::string_view body, const WorkflowRecordType& record);
  // True only when `body` evaluates to the Boolean true over text values; a name `locals` or `inputs`
  // lacks, a text that does not read as the number or Boolean needed, or any other error gives false.
  static bool EvaluateBool(std::string_view body, const WorkflowValues& locals, const WorkflowValues& inputs);
};

}  // namespace modules::chat
