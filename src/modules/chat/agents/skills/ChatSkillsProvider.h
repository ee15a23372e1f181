#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "application/agents/AgentToolFunction.h"
#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/agents/skills/AgentSkill.h"

namespace modules::chat {

// Puts skills in front of a running agent: before each model call, a short text that lists the skills
// the agent may use (name and description only), and two tools with which the model loads a skill's
// instructions ("load_skill") and reads its resources ("read_skill_resource") when it needs them.
// Skills' scripts are never run: no script tool ever reaches the model.
class ChatSkillsProvider {
 public:
  using Function = std::shared_ptr<const application::AgentToolFunction>;
  // Turns each tool the provider offers into the function the model is given (the agent chat narrates).
  using ToolWrapper = std::function<Function(Function)>;

  struct Context {
    std::string Instructions;
    std::vector<Function> Tools;
  };

  static constexpr const char* InstructionsTemplate =
      "You have skills: packaged instructions for specific jobs.\n"
      "\n"
      "<available_skills>\n"
      "{skills}\n"
      "</available_skills>\n"
      "\n"
      "When a task matches a skill's description:\n"
      "- Call `load_skill` to read its instructions, then follow them.\n"
      "- Call `read_skill_resource` for any resource the instructions name, using the name\n"
      "  exactly as listed.\n"
      "Load only what the task needs, when it needs it. Skills you have not loaded are only\n"
      "names and descriptions — do not guess at their contents.";

  // The built-in skills that apply to the agent, then the valid file skills of the project roots and
  // of the global root, the first of each name winning, kept when built-in or ticked by the agent.
  static std::shared_ptr<ChatSkillsProvider> Create(const std::vector<std::string>& projectRoots,
                                                    const std::optional<std::string>& globalRoot,
                                                    const std::set<std::string>& enabledFileSkills,
                                                    const std::vector<std::string>& toolNames,
                                                    ToolWrapper wrapper);

  // The context for one model call: the instructions and the sanitized tools, made once.
  base::Task<Context> ProvideAIContextAsync(base::CancellationToken token) const;
  // Every function passed through the wrapper, with "run_skill_script" left out.
  std::vector<Function> Sanitize(const std::vector<Function>& tools) const;

  const std::vector<AgentSkill>& Skills() const { return skills_; }
  std::string Instructions() const;

  // The valid skills of one root, the way skills are served: the root itself when it holds SKILL.md,
  // else the first folder holding one on each path, at most two levels down.
  static std::vector<AgentSkill> ReadFolderSkills(const std::string& root);

  // The framework's own two tools, and the script tool it would offer; for Sanitize to meet.
  std::vector<Function> FrameworkTools() const;
  std::string LoadSkill(const std::string& name) const;
  std::string ReadSkillResource(const std::string& name, const std::string& resource) const;

 private:
  std::vector<AgentSkill> skills_;
  ToolWrapper wrapper_;
  std::vector<Function> tools_;
};

}  // namespace modules::chat
