/*
 * Judges by path text whether a runner reaches a folder, and by elapsed time which runs count as
 * abandoned. Refusal asks CanSee about each needed folder, CanSee tries the reported roots with
 * Contains, and Contains puts both paths through Normalize before comparing them. Nothing is kept
 * between calls.
 */
#include "modules/chat/contracts/RunnerReach.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/Text.h"
#include "modules/chat/contracts/StoredRecords.h"

namespace modules::chat {

std::optional<std::string> RunnerReach::Normalize(std::string_view path) {
  const std::string trimmed = base::Trim(path);
  if (trimmed.empty()) return std::nullopt;
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(trimmed, error);
  if (error) return std::nullopt;
  // This works on the text alone, so symbolic links stay unresolved and the folder need not exist:
  // "/srv/a/../b/" becomes "/srv/b/" and then loses its last slash.
  std::string normal = full.lexically_normal().generic_string();
  if (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

bool RunnerReach::Contains(std::string_view root, std::string_view path) {
  const auto normalRoot = Normalize(root);
  const auto normalPath = Normalize(path);
  if (!normalRoot || !normalPath) return false;
  if (*normalRoot == *normalPath) return true;
  // The root "/" already ends in the separator and contains every absolute path.
  const std::string prefix = normalRoot->back() == '/' ? *normalRoot : *normalRoot + "/";
  // The added separator keeps siblings apart: root "/srv/app" is compared as "/srv/app/", which
  // "/srv/app/x" starts with and "/srv/apple" does not.
  return normalPath->starts_with(prefix);
}

bool RunnerReach::CanSee(const RunnerHealth& health, std::string_view path) {
  if (!health.ReachableRoots) return false;
  return std::any_of(health.ReachableRoots->begin(), health.ReachableRoots->end(),
                     [path](const std::string& root) { return Contains(root, path); });
}

std::optional<std::string> RunnerReach::Refusal(const RunnerData& runner, const RunnerHealth& health,
                                                std::span<const FolderNeed> needs) {
  // Without reported roots there is nothing to judge by. A runner that is Down but has known roots
  // is still checked against them.
  if (health.Status == RunnerStatus::Unknown || !health.ReachableRoots || health.ReachableRoots->empty())
    return std::nullopt;
  for (const auto& need : needs) {
    if (CanSee(health, need.Path)) continue;
    return runner.ShownName() + " cannot run this agent: it has no path to " + need.Path + ", which " +
           need.ProjectName + " is linked to.";
  }
  return std::nullopt;
}

std::vector<AgentRunData> RunnerReach::Abandoned(std::span<const AgentRunData> runs, base::DateTime now,
                                                 base::TimeSpan maxSilence) {
  std::vector<AgentRunData> abandoned;
  // The comparison is strict, so a run silent for exactly `maxSilence` is kept out, as is one
  // whose update time lies ahead of `now`.
  for (const auto& run : runs)
    if (run.Status == AgentRunStatus::Running && run.RunnerId && Since(run.UpdatedUtc, now) > maxSilence)
      abandoned.push_back(run);
  return abandoned;
}

}  // namespace modules::chat
