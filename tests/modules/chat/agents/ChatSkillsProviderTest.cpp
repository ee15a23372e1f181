/*
 * Checks which skills a ChatSkillsProvider offers, how it describes them to a model and what its
 * tools answer. The fixture writes skill folders under a project root and a global root, and
 * providers are built over both with a set of ticked names. Two tests question the provider
 * directly; the last one runs a whole chat against a scripted model server and reads back the
 * requests that the chat sent.
 */
#include "modules/chat/agents/skills/ChatSkillsProvider.h"

#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "base/JsonReader.h"
#include "modules/chat/ChatStreamFixture.h"
#include "modules/chat/agents/AgentChat.h"
#include "modules/chat/agents/FakeModelServer.h"

namespace modules::chat {
namespace {

using application::AgentToolArguments;
using application::AgentToolFunction;

// The description goes in unescaped between the two marker lines; the body follows after a blank
// line and is the only part that loading a skill returns.
std::string ServedSkillText(const std::string& name, const std::string& description,
                            const std::string& body = "Steps.\n") {
  return "---\nname: " + name + "\ndescription: " + description + "\n---\n\n" + body;
}

std::vector<std::string> ServedSkillNames(const std::vector<AgentSkill>& skills) {
  std::vector<std::string> names;
  for (const auto& skill : skills) names.push_back(skill.Name());
  return names;
}

class SkillsProvider : public ::testing::Test {
 protected:
  void SetUp() override {
    project_.Write("skills/pdf-tools/SKILL.md",
                   ServedSkillText("pdf-tools", "Reads <PDF> & more", "Use pdftotext.\n"));
    project_.Write("skills/pdf-tools/references/flags.md", "-layout keeps columns");
    project_.Write("skills/pdf-tools/run.py", "print(1)");
    project_.Write("skills/broken/SKILL.md", ServedSkillText("other-name", "d"));
    // The same name as in the project root but with another description, so a test can tell which
    // copy was picked.
    global_.Write("pdf-tools/SKILL.md", ServedSkillText("pdf-tools", "the global copy"));
    global_.Write("notes/SKILL.md", ServedSkillText("notes", "Takes notes"));
    // This file lies three folders below its root, while the skills that are found lie one below;
    // ticking "b" therefore yields nothing.
    global_.Write("ticked-but-deep/a/b/SKILL.md", ServedSkillText("b", "too deep"));
  }
  std::shared_ptr<ChatSkillsProvider> Make(std::set<std::string> enabled,
                                           std::vector<std::string> tools = {}) const {
    // The project's skills sit in a subfolder, the global ones directly in their root. The null
    // last argument means that no wrapper is applied to the tools.
    return ChatSkillsProvider::Create({project_ / "skills"}, global_.Path().string(), enabled, tools,
                                      nullptr);
  }
  test::ScratchFolder project_;
  test::ScratchFolder global_;
};

TEST_F(SkillsProvider, OffersTheBuiltInWithTheDesignToolsAndOnlyTickedFileSkills) {
  // Of the three ticked names only pdf-tools is found. The built-in skill is not ticked at all; it
  // comes with the list_controls tool.
  auto withDesign = Make({"pdf-tools", "missing-on-disk", "b"}, {"list_controls"});
  EXPECT_EQ(ServedSkillNames(withDesign->Skills()),
            (std::vector<std::string>{"tirsane-controls", "pdf-tools"}));
  EXPECT_EQ(withDesign->Skills()[1].Frontmatter.Description, "Reads <PDF> & more");  // the project root wins

  // The text lists pdf-tools before the built-in, the reverse of Skills(), and escapes the
  // description for markup. Entries use carriage returns while the frame around them does not, and
  // the comparison is exact about both.
  const std::string instructions = withDesign->Instructions();
  EXPECT_TRUE(instructions.starts_with(
      "You have skills: packaged instructions for specific jobs.\n\n<available_skills>\n"
      "  <skill>\r\n    <name>pdf-tools</name>\r\n    <description>Reads &lt;PDF&gt; "
      "&amp; more</description>\r\n  </skill>\r\n  <skill>\r\n    "
      "<name>tirsane-controls</name>"))
      << instructions;
  EXPECT_NE(instructions.find("</skill>\n</available_skills>\n\nWhen a task matches"), std::string::npos);

  // With nothing ticked and no design tools, the files on disk are ignored, yet the instructions
  // keep their frame around an empty line.
  auto plain = Make({});
  EXPECT_TRUE(plain->Skills().empty());
  EXPECT_NE(plain->Instructions().find("<available_skills>\n\n</available_skills>"), std::string::npos);
  auto nothing = ChatSkillsProvider::Create({}, std::nullopt, {}, {}, nullptr);
  EXPECT_TRUE(nothing->Skills().empty());
}

TEST_F(SkillsProvider, TheToolsLoadSkillsAndResourcesAndNeverRunScripts) {
  auto provider = Make({"pdf-tools", "notes"}, {"list_controls"});
  auto context = provider->ProvideAIContextAsync({}).Result();
  std::vector<std::string> names;
  for (const auto& tool : context.Tools) names.push_back(tool->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"load_skill", "read_skill_resource"}));

  EXPECT_EQ(provider->LoadSkill("pdf-tools"), "Use pdftotext.\n");
  // Bad input comes back as an error text instead of an exception.
  EXPECT_EQ(provider->LoadSkill(" "), "Error: Skill name cannot be empty.");
  EXPECT_EQ(provider->LoadSkill("ghost"), "Error: Skill 'ghost' not found.");
  EXPECT_EQ(provider->ReadSkillResource("pdf-tools", "references/flags.md"), "-layout keeps columns");
  EXPECT_EQ(provider->ReadSkillResource("pdf-tools", ""), "Error: Resource name cannot be empty.");
  // The script does exist in the skill's folder, but it is reported as not found, so it cannot be
  // read as a resource either.
  EXPECT_EQ(provider->ReadSkillResource("pdf-tools", "run.py"),
            "Error: Resource 'run.py' not found in skill 'pdf-tools'.");
  EXPECT_TRUE(provider->ReadSkillResource("tirsane-controls", "layout-traps").starts_with("# Layout traps"));
  AgentToolArguments arguments;
  arguments.Set("skillName", "notes");
  // Goes through the tool itself, so the argument name skillName is checked too; index 0 is
  // load_skill by the order compared above.
  EXPECT_EQ(context.Tools[0]->InvokeAsync(arguments).Result(), "Steps.\n");

  // Whatever a framework hands over, the script tool is taken away and the rest are wrapped.
  auto counted = std::make_shared<int>(0);
  auto wrapping =
      ChatSkillsProvider::Create({}, std::nullopt, {}, {}, [counted](ChatSkillsProvider::Function f) {
        ++*counted;
        return f;
      });
  auto sanitized = wrapping->Sanitize(wrapping->FrameworkTools());
  EXPECT_EQ(sanitized.size(), 2u);
  for (const auto& tool : sanitized) EXPECT_NE(tool->Name(), "run_skill_script");
  EXPECT_EQ(*counted, 4);  // two when made, two now
}

TEST_F(SkillsProvider, AnAgentWithASkillMountIsToldOfItsSkillsAndLoadsThemNarrated) {
  test::FakeModelServer server;
  // The server hands these out in order: the first reply asks for the skill, the second ends the
  // chat once the tool's result has been sent back.
  server.Script(
      {test::Sse::ToolCall("load_skill", R"({"skillName":"pdf-tools"})"), test::Sse::Reply({"done"})});
  AgentChat::Settings settings{"Be brief."};
  settings.Skills = SkillMount{{project_ / "skills"}, global_.Path().string(), {"pdf-tools"}};
  auto chat =
      AgentChat::Create(ModelEndpoint{server.BaseUrl(), std::nullopt, std::nullopt}, "m", {}, settings);
  ASSERT_TRUE(chat->SkillsProvider());
  auto stream = chat->StreamAsync(test::Request({test::Message(ChatRole::User, "read the pdf")}), {});
  // Draining the stream drives both rounds, so it has to finish before the server's recorded
  // requests are read.
  const auto deltas = test::Collect(std::move(stream)).Result();
  std::vector<std::string> events;
  for (const auto& delta : deltas)
    if (delta.Tool)
      events.push_back(delta.Tool->Name + ":" + std::to_string(static_cast<int>(delta.Tool->Phase)));
  EXPECT_EQ(events.size(), 2u);
  // Only the name is compared: "load_skill" is ten characters long, and the phase number after the
  // colon is left out.
  EXPECT_EQ(events.front().substr(0, 10), "load_skill");

  const auto bodies = server.ChatBodies();
  ASSERT_EQ(bodies.size(), 2u);
  const base::JsonValue first = base::JsonReader::Parse(bodies[0]);
  const auto messages = first.Find("messages")->Items();
  // The agent's own instructions come first, and the skills text follows as a separate message.
  EXPECT_EQ(messages[0].Find("content")->GetString(), "Be brief.");
  EXPECT_TRUE(messages[1].Find("content")->GetString().starts_with("You have skills"));
  std::vector<std::string> offered;
  for (const auto& tool : first.Find("tools")->Items())
    offered.emplace_back(tool.Find("function")->Find("name")->GetString());
  EXPECT_EQ(offered, (std::vector<std::string>{"load_skill", "read_skill_resource"}));
  // The second request carries the tool's result in a message with the role "tool". Without such a
  // message the answer stays empty and the comparison fails.
  const base::JsonValue second = base::JsonReader::Parse(bodies[1]);
  std::string answer;
  for (const auto& message : second.Find("messages")->Items())
    if (message.Find("role")->GetString() == "tool")
      answer = std::string(message.Find("content")->GetString());
  EXPECT_EQ(answer, "Use pdftotext.\n");
}

}  // namespace
}  // namespace modules::chat
