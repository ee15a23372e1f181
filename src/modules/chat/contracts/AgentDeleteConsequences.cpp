/*
 * Composes the text shown before an agent is deleted: a fixed lead and a list of lines. The lines
 * keep one order: recorded use in chats, then the projects that lose their default agent, if there
 * are some, then the warning about what is lost. Nothing is loaded or deleted here; the counts
 * rest on the sessions and projects the caller passes.
 */
#include "modules/chat/contracts/AgentDeleteConsequences.h"

#include <algorithm>

namespace modules::chat {

AgentDeleteFacts AgentDeleteConsequences::For(const ChatAgentData& agent,
                                              std::span<const ChatSessionHeader> sessions,
                                              std::span<const ChatProjectData> projects) {
  // A session counts once however often it lists the agent, and one with a null agent list does
  // not count.
  const auto usedIn = std::count_if(sessions.begin(), sessions.end(), [&agent](const ChatSessionHeader& s) {
    return agent.Id && s.AgentIds &&
           std::find(s.AgentIds->begin(), s.AgentIds->end(), agent.Id) != s.AgentIds->end();
  });

  std::vector<std::string> lines;
  if (usedIn == 0) {
    lines.push_back(
        "No chats are recorded as having used it \u2014 chats from before agents were recorded do not count "
        "here, so this may be incomplete.");
  } else {
    lines.push_back("At least " + std::to_string(usedIn) + (usedIn == 1 ? " chat" : " chats") +
                    " used it. Their transcripts are untouched \u2014 the agent is marked deleted and they "
                    "fall back to the plain model on the next turn.");
  }

  std::vector<std::string> defaults;
  // Without the test of the agent's id, a null id would match a project that has no default agent,
  // since two nulls compare equal.
  for (const auto& project : projects)
    if (agent.Id && project.DefaultAgentId == agent.Id) defaults.push_back(TextOf(project.Name));
  if (!defaults.empty()) {
    lines.push_back("It is the default agent in " + Join(defaults) + ". " +
                    (defaults.size() == 1 ? "That project's" : "Those projects'") +
                    " new chats start with no agent until you set another.");
  }

  lines.push_back("Its instructions and grants are not recoverable.");
  return AgentDeleteFacts{
      "The agent record is deleted on this machine and a tombstone syncs, so it goes on the Ludrin too.",
      base::wire::MakeList(std::move(lines))};
}

std::string AgentDeleteConsequences::Join(std::span<const std::string> names) {
  if (names.empty()) return std::string();
  std::string joined = names.front();
  // i + 1 == size marks the last name: for A, B, C the loop adds ", B" and then " and C".
  for (std::size_t i = 1; i < names.size(); ++i)
    joined += (i + 1 == names.size() ? " and " : ", ") + names[i];
  return joined;
}

}  // namespace modules::chat
