#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/AsyncGenerator.h"
#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatStreamer.h"

namespace modules::chat {

// "/workflow <name> <input>" in the conversation: runs the saved workflow whose name the rest of the
// message begins with, handing it what follows the name. Every other request passes through.
class WorkflowRouting {
 public:
  // A saved workflow as the command sees it.
  struct WorkflowChoice {
    std::string Id;
    std::string Name;

    bool operator==(const WorkflowChoice&) const = default;
    std::string ToString() const;
  };

  using ListFunction = std::function<base::Task<std::vector<WorkflowChoice>>(base::CancellationToken)>;
  using RunFunction = std::function<base::AsyncGenerator<ChatDelta>(std::string workflowId, std::string input,
                                                                    base::CancellationToken)>;

  static Streamer Wrap(ListFunction list, RunFunction run, Streamer inner);
  // `rest` is the command's text after "/workflow ", trimmed.
  static base::AsyncGenerator<ChatDelta> Route(std::string rest, ListFunction list, RunFunction run,
                                               base::CancellationToken cancellation);
  // The text starts with the name (letter case aside), followed by white space or nothing.
  static bool Matches(std::string_view text, std::string_view name);

 private:
  static base::AsyncGenerator<ChatDelta> Stream(ListFunction list, RunFunction run, Streamer inner,
                                                ChatRequest request, base::CancellationToken cancellation);
};

}  // namespace modules::chat
