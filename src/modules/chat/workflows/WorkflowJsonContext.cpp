/*
 * Builds the one wire context that workflow documents are read and written with, and hands out
 * that same instance on each later call.
 */
#include "modules/chat/workflows/WorkflowJsonContext.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/Environment.h"
#include "base/wire/Kinds.h"
#include "modules/chat/contracts/WorkflowDocument.h"

namespace modules::chat {

const base::wire::Context& WorkflowJsonContext::Default() {
  // The initialiser of a function-local static runs once, even when several threads arrive
  // together. Declaring the types inside it means that no caller gets the reference before the
  // options and the declarations are both in place.
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    static base::wire::Context built("WorkflowJsonContext",
                                     {.Naming = base::wire::NamingPolicy::CamelCase,
                                      .CaseInsensitive = true,
                                      .NumbersFromStrings = false,
                                      .WriteNulls = false,
                                      .WriteIndented = true,
                                      .CrLfLineEnds = base::Environment::NewLine == "\r\n",
                                      .Escaping = base::JsonEscaping::Default,
                                      .MaxDepth = 64});
    built.Declare<WorkflowDocument, WorkflowInput, WorkflowNode, WorkflowEdge>();
    built.Declare<std::vector<WorkflowInput>, std::vector<WorkflowNode>, std::vector<WorkflowEdge>,
                  std::vector<NullableText>>();
    built.Declare<NullableText, std::int32_t, bool>();
    return built;
  }();
  return context;
}

}  // namespace modules::chat
