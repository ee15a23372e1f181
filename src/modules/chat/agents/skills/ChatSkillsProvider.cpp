/*
 * Collects the skills an agent may use and serves them as an instruction text plus tools that load
 * them on demand. Create gathers candidates from the built-in list, the project roots and the
 * global root, keeps the first of each name, filters them, and then builds the tools. That order
 * matters because the tools work on a copy of the provider taken when they are built.
 * ProvideAIContextAsync hands out the result: the instructions list names and descriptions, and
 * the model fetches full texts through the tools.
 */
#include "modules/chat/agents/skills/ChatSkillsProvider.h"

#include <algorithm>
#include <filesystem>

#include "base/Text.h"
#include "modules/chat/agents/skills/BuiltInSkills.h"
#include "modules/chat/agents/skills/SkillCatalog.h"
#include "modules/chat/agents/skills/SkillFiles.h"

namespace modules::chat {
namespace {

namespace fs = std::filesystem;
using application::AgentToolArguments;
using application::AgentToolFunction;
using application::AgentToolParameter;

bool HoldsSkillFileHere(const fs::path& folder) {
  std::error_code error;
  return fs::is_regular_file(folder / "SKILL.md", error);
}

// Searches `depth` levels below the folder and does not look inside a folder that is itself a
// skill. With depth 2, root/a and root/a/b can be found but root/a/b/c cannot. The limit also
// stops the search when linked folders form a loop.
void FindServedSkillFolders(const fs::path& folder, int depth, std::vector<fs::path>& found) {
  if (depth <= 0) return;
  std::error_code error;
  std::vector<fs::path> children;
  // A folder that is missing or cannot be read sets the error and ends the loop, so it adds
  // nothing and does not throw.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->is_directory(error)) children.push_back(it->path());
  // The file system lists entries in no fixed order. Sorting makes the result repeatable, and with
  // it which of two skills of the same name Create keeps.
  std::sort(children.begin(), children.end());
  for (const fs::path& child : children) {
    if (HoldsSkillFileHere(child))
      found.push_back(child);
    else
      FindServedSkillFolders(child, depth - 1, found);
  }
}

std::optional<AgentSkill> ReadServedSkill(const fs::path& folder) {
  auto text = SkillFiles::TryReadText(folder / "SKILL.md");
  if (!text) return std::nullopt;
  auto frontmatter = SkillFrontmatter::Parse(*text);
  // Validate returns a value when something is wrong, so a set result rejects the skill. The whole
  // folder is passed over silently in that case, as it is when the front matter does not fit the
  // folder's name.
  if (!frontmatter || frontmatter->Validate() ||
      !SkillFrontmatter::MatchesDirectory(*frontmatter, folder.string()))
    return std::nullopt;
  AgentSkill skill;
  skill.Frontmatter = *frontmatter;
  skill.Instructions = frontmatter->Body;
  for (const std::string& relative :
       SkillCatalog::Discover(folder.string(), SkillCatalog::ResourceExtensions(), true))
    if (auto resource = SkillFiles::TryReadText(folder / relative))
      skill.Resources.emplace_back(relative, *resource);
  return skill;
}

// Works in one pass over the input, so the ampersands it inserts are not escaped again. Bytes of
// non-ASCII UTF-8 characters never equal these five and pass through unchanged.
std::string EscapeSkillXml(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace

std::vector<AgentSkill> ChatSkillsProvider::ReadFolderSkills(const std::string& root) {
  std::vector<fs::path> folders;
  // A root may be a skill folder itself; then it is the single candidate and its subfolders are
  // not searched.
  if (HoldsSkillFileHere(root))
    folders.push_back(root);
  else
    FindServedSkillFolders(root, 2, folders);
  std::vector<AgentSkill> skills;
  for (const fs::path& folder : folders)
    if (auto skill = ReadServedSkill(folder)) skills.push_back(std::move(*skill));
  return skills;
}

std::shared_ptr<ChatSkillsProvider> ChatSkillsProvider::Create(const std::vector<std::string>& projectRoots,
                                                               const std::optional<std::string>& globalRoot,
                                                               const std::set<std::string>& enabledFileSkills,
                                                               const std::vector<std::string>& toolNames,
                                                               ToolWrapper wrapper) {
  std::vector<AgentSkill> candidates;
  // Holds just the built-in skills that apply to this agent. When the controls skill does not
  // apply, a folder skill of that name is treated like any other and has to be enabled.
  std::vector<std::string> builtInNames;
  for (const AgentSkill& skill : BuiltInSkills::All())
    if (BuiltInSkills::AppliesTo(skill, toolNames)) {
      candidates.push_back(skill);
      builtInNames.push_back(skill.Name());
    }
  for (const std::string& root : projectRoots)
    for (AgentSkill& skill : ReadFolderSkills(root)) candidates.push_back(std::move(skill));
  // A blank root must be skipped: an empty path joined with "SKILL.md" would point into the
  // current directory.
  if (globalRoot && !base::IsBlank(*globalRoot))
    for (AgentSkill& skill : ReadFolderSkills(*globalRoot)) candidates.push_back(std::move(skill));

  auto provider = std::make_shared<ChatSkillsProvider>();
  provider->wrapper_ = std::move(wrapper);
  std::vector<std::string> seen;
  for (AgentSkill& skill : candidates) {
    // The first candidate of a name wins, so a built-in skill beats a project's, an earlier
    // project root beats a later one, and the global root comes last.
    if (std::find(seen.begin(), seen.end(), skill.Name()) != seen.end()) continue;
    // The name is stored before the skill may be moved away at the end of the loop body.
    seen.push_back(skill.Name());
    const bool builtIn = std::any_of(builtInNames.begin(), builtInNames.end(), [&](const std::string& name) {
      return base::EqualsOrdinalIgnoreCase(name, skill.Name());
    });
    if (builtIn || enabledFileSkills.contains(skill.Name())) provider->skills_.push_back(std::move(skill));
  }
  // Runs last because FrameworkTools copies the skills and Sanitize uses the wrapper; a skill
  // added later would not reach the tools.
  provider->tools_ = provider->Sanitize(provider->FrameworkTools());
  return provider;
}

// Sorts pointers by ordinal name, leaving skills_ in its order of precedence. The text therefore
// depends on which skills are served and not on where they were found.
std::string ChatSkillsProvider::Instructions() const {
  std::vector<const AgentSkill*> sorted;
  for (const AgentSkill& skill : skills_) sorted.push_back(&skill);
  std::sort(sorted.begin(), sorted.end(), [](const AgentSkill* a, const AgentSkill* b) {
    return base::CompareOrdinal(a->Name(), b->Name()) < 0;
  });
  std::string list;
  for (const AgentSkill* skill : sorted)
    list += "  <skill>\r\n    <name>" + EscapeSkillXml(skill->Name()) + "</name>\r\n    <description>" +
            EscapeSkillXml(skill->Frontmatter.Description) + "</description>\r\n  </skill>\r\n";
  std::string text = InstructionsTemplate;
  // The template must contain the marker "{skills}", whose length is the 8 given here; without it
  // find returns npos and replace throws. With no skills the marker is replaced by nothing.
  text.replace(text.find("{skills}"), 8, base::TrimEnd(list));
  return text;
}

// Problems come back as text beginning with "Error:" and are not thrown, so the model can read
// them and try again. Names must match exactly, including letter case.
std::string ChatSkillsProvider::LoadSkill(const std::string& name) const {
  if (base::IsBlank(name)) return "Error: Skill name cannot be empty.";
  for (const AgentSkill& skill : skills_)
    if (skill.Name() == name) return skill.Instructions;
  return "Error: Skill '" + name + "' not found.";
}

std::string ChatSkillsProvider::ReadSkillResource(const std::string& name,
                                                  const std::string& resource) const {
  if (base::IsBlank(name)) return "Error: Skill name cannot be empty.";
  if (base::IsBlank(resource)) return "Error: Resource name cannot be empty.";
  for (const AgentSkill& skill : skills_) {
    if (skill.Name() != name) continue;
    for (const auto& [resourceName, text] : skill.Resources)
      if (resourceName == resource) return text;
    // The search ends at the first skill of that name, which is enough because Create lets each
    // name in once.
    return "Error: Resource '" + resource + "' not found in skill '" + name + "'.";
  }
  return "Error: Skill '" + name + "' not found.";
}

// The copy is taken while tools_ is still empty, so the tools own the skills without owning
// themselves. Capturing a shared pointer to the provider would form a cycle through tools_ that is
// never freed.
std::vector<ChatSkillsProvider::Function> ChatSkillsProvider::FrameworkTools() const {
  // The tools keep the provider's skills alive, not the provider.
  auto skills = std::make_shared<const ChatSkillsProvider>(*this);
  auto load = [skills](const AgentToolArguments& arguments,
                       base::CancellationToken) -> base::Task<std::string> {
    co_return skills->LoadSkill(arguments.Text("skillName").value_or(""));
  };
  auto read = [skills](const AgentToolArguments& arguments,
                       base::CancellationToken) -> base::Task<std::string> {
    co_return skills->ReadSkillResource(arguments.Text("skillName").value_or(""),
                                        arguments.Text("resourceName").value_or(""));
  };
  auto script = [](const AgentToolArguments&, base::CancellationToken) -> base::Task<std::string> {
    co_return "Error: skill scripts are not run here.";
  };
  return {AgentToolFunction::Create("load_skill", "Loads the full content of a specific skill",
                                    {{"skillName"}}, load),
          AgentToolFunction::Create(
              "read_skill_resource",
              "Reads a resource associated with a skill, such as references, assets, or dynamic "
              "data.",
              {{"skillName"}, {"resourceName"}}, read),
          AgentToolFunction::Create("run_skill_script", "Runs a script of a skill.",
                                    {{"skillName"}, {"scriptName"}}, script)};
}

std::vector<ChatSkillsProvider::Function> ChatSkillsProvider::Sanitize(
    const std::vector<Function>& tools) const {
  std::vector<Function> offered;
  for (const Function& tool : tools) {
    // The null check has to come first because the name is read through the pointer.
    // "run_skill_script" is dropped by its own name before the wrapper could change it, so an
    // agent is never offered it.
    if (!tool || tool->Name() == "run_skill_script") continue;
    offered.push_back(wrapper_ ? wrapper_(tool) : tool);
  }
  return offered;
}

base::Task<ChatSkillsProvider::Context> ChatSkillsProvider::ProvideAIContextAsync(
    base::CancellationToken token) const {
  // Cancellation is checked once, before the text is built. The instructions are made anew on each
  // call, while the tools are the ones built in Create.
  token.ThrowIfCancellationRequested();
  co_return Context{Instructions(), tools_};
}

}  // namespace modules::chat
