#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/TimeSpan.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/RunnerData.h"
#include "modules/chat/contracts/RunnerHealth.h"

namespace modules::chat {

// Which folders a runner can see, and which runs its silence has abandoned.
class RunnerReach {
 public:
  // Trimmed, absolute against the current directory, "." and ".." resolved, "/" between parts and no
  // trailing "/" except on the root itself; nothing for a blank path.
  static std::optional<std::string> Normalize(std::string_view path);
  // The path is the root or lies below it; a sibling sharing its leading characters does not.
  static bool Contains(std::string_view root, std::string_view path);
  static bool CanSee(const RunnerHealth& health, std::string_view path);
  // Why the runner cannot run an agent whose projects need these folders; nothing when nothing is
  // known against it.
  static std::optional<std::string> Refusal(const RunnerData& runner, const RunnerHealth& health,
                                            std::span<const FolderNeed> needs);
  // The running runs of a runner that has not updated them for longer than `maxSilence`.
  static std::vector<AgentRunData> Abandoned(std::span<const AgentRunData> runs, base::DateTime now,
                                             base::TimeSpan maxSilence);
};

}  // namespace modules::chat
