#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/RunLookups.h"
#include "modules/chat/screens/ChatActivityTask.h"

namespace modules::chat {

enum class ChatRunOutcome : std::int32_t { Running = 0, Done = 1, Stopped = 2, Failed = 3 };

// One run as the runs page and the home page's away list draw it.
struct ChatRunRow {
  std::string Id;
  std::string AgentName;
  std::string Verb;
  ChatRunOutcome Outcome = ChatRunOutcome::Done;
  std::string Origin;
  bool OriginIsSession = false;
  std::string Runner;
  std::vector<ChatActivityTask> Tasks;
  std::int32_t ToolUses = 0;
  std::int64_t Tokens = 0;
  std::chrono::milliseconds Elapsed{0};
  std::string LiveLine;
  std::vector<std::string> LivePaths;
  std::string Finished;
  bool Retryable = false;
  // What the run gave back (a workflow's output), empty when nothing.
  std::string Output;

  bool operator==(const ChatRunRow&) const = default;
  std::string ToString() const;
  // The row's heading: what ran (the workflow or agent) and how it went, the name once.
  std::string Title() const;
};

// A stored run as a display row; lookups compare ids ordinally and take the first match.
class RunRows {
 public:
  static ChatRunRow Map(const AgentRunData& run, const RunLookups& lookups, base::DateTime now);
};

}  // namespace modules::chat
