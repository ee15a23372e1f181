/*
 * Checks how tools offered by modules are merged into one catalog and then filtered for an agent.
 * Fake sources holding inert tools go into an AgentToolAssembly, whose constructor is expected to
 * throw when a tool name is already taken. A built assembly is then asked for its grants and
 * modules, and for the tools left after an agent, an app-wide set and a list of built-ins are
 * applied. Results are compared in order, so the order of the sources matters too.
 */
#include "modules/chat/agents/AgentToolAssembly.h"

#include <gtest/gtest.h>

namespace modules::chat {
namespace {

using application::AgentTool;
using application::AgentToolDescriptor;
using application::AgentToolFunction;

std::shared_ptr<const AgentToolFunction> Nothing(const std::string& name) {
  return AgentToolFunction::Create(name, "", {},
                                   [](const application::AgentToolArguments&, base::CancellationToken) {
                                     return base::FromResult<std::string>("");
                                   });
}

class Source final : public application::IAgentToolSource {
 public:
  Source(std::string id, std::vector<std::string> names, bool available = true)
      : id_(std::move(id)), scope_(id_ + " things"), available_(available) {
    for (auto& name : names)
      tools_.push_back({name, "does " + name, "read-only", Nothing(name), std::nullopt, true});
  }
  const std::string& ModuleId() const override { return id_; }
  const std::string& Scope() const override { return scope_; }
  bool Available() const override { return available_; }
  const std::vector<AgentToolDescriptor>& Tools() const override { return tools_; }

 private:
  // Members are initialized in the order declared, and scope_ is computed from id_, so id_ must
  // come first.
  std::string id_, scope_;
  bool available_;
  std::vector<AgentToolDescriptor> tools_;
};

std::vector<std::string> ToolNamesOf(const std::vector<AgentTool>& tools) {
  std::vector<std::string> names;
  for (const auto& tool : tools) names.push_back(tool.Name);
  return names;
}

TEST(AgentToolAssembly, OneNameOneToolOneGrantRow) {
  // In the first row a single source clashes, because read_file is already a built-in name. In the
  // second the later source, communications, is the one named, though monitor offers the same
  // tool.
  const std::pair<std::vector<std::shared_ptr<application::IAgentToolSource>>, std::string> clashes[] = {
      {{std::make_shared<Source>("monitor", std::vector<std::string>{"read_file"})},
       "Tool name 'read_file' (module 'monitor') is already taken — by another source or by the built-in "
       "catalog. "
       "One name, one tool, one grant row."},
      {{std::make_shared<Source>("monitor", std::vector<std::string>{"list_faults"}),
        std::make_shared<Source>("communications", std::vector<std::string>{"list_faults"})},
       "Tool name 'list_faults' (module 'communications') is already taken — by another source or by the "
       "built-in "
       "catalog. One name, one tool, one grant row."},
  };
  for (const auto& [sources, message] : clashes) {
    try {
      AgentToolAssembly assembly(sources);
      // Reached only if the constructor accepts the clash; it records a failure and the loop still
      // tries the next row.
      ADD_FAILURE() << message;
    } catch (const base::InvalidOperationException& e) {
      EXPECT_EQ(e.Message(), message);
    }
  }
}

TEST(AgentToolAssembly, AssemblesPerAgentAndGrant) {
  AgentToolAssembly assembly(
      {std::make_shared<Source>("monitor", std::vector<std::string>{"list_faults"}),
       std::make_shared<Source>("communications", std::vector<std::string>{"send_message"}),
       std::make_shared<Source>("hidden", std::vector<std::string>{"secret"}, false)});
  // Three sources give two rows, since the unavailable one adds none. A wrong size ends the test
  // here, because the next check indexes the second row.
  ASSERT_EQ(assembly.Grants().size(), 2u);
  EXPECT_EQ(assembly.Grants()[1],
            (ChatToolGrant{"send_message", "read-only", true, false, "communications", std::nullopt}));
  EXPECT_EQ(assembly.Modules(), (std::vector<ChatToolModule>{{"monitor", "monitor things"},
                                                             {"communications", "communications things"}}));

  const std::vector<AgentTool> builtIns{{"search_toolkit_docs", "", Nothing("d"), std::nullopt, nullptr},
                                        {"read_file", "", Nothing("r"), std::nullopt, nullptr},
                                        {"run_shell", "", Nothing("s"), std::nullopt, nullptr}};
  // No agent: every available module, filtered by the app-wide set; a tool without a grant row stays.
  EXPECT_EQ(ToolNamesOf(assembly.Assemble(nullptr, std::nullopt, builtIns)),
            (std::vector<std::string>{"search_toolkit_docs", "read_file", "list_faults", "send_message"}));
  // A given set narrows both kinds of tool: read_file and list_faults drop out because the set
  // lacks them, while search_toolkit_docs stays.
  EXPECT_EQ(ToolNamesOf(assembly.Assemble(nullptr, std::vector<std::string>{"send_message"}, builtIns)),
            (std::vector<std::string>{"search_toolkit_docs", "send_message"}));

  ChatAgentData agent = ChatAgentData::Create("a1", "Watcher", base::DateTime());
  agent.ModuleTools = base::wire::MakeList(std::vector<NullableText>{"monitor"});
  EXPECT_EQ(ToolNamesOf(assembly.Assemble(&agent, std::nullopt, builtIns)),
            (std::vector<std::string>{"search_toolkit_docs", "read_file", "list_faults"}));
  // An agent with no module list gets no module tools, unlike the null agent above, which gets
  // those of every available module.
  agent.ModuleTools = nullptr;
  EXPECT_EQ(ToolNamesOf(assembly.Assemble(&agent, std::nullopt, {})), std::vector<std::string>{});
}

}  // namespace
}  // namespace modules::chat
