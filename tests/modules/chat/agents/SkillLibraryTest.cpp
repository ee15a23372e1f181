/*
 * Checks how skills are found across several root folders, which source wins when names clash, and
 * what is reported for folders that cannot be used. The same scratch folders then drive the
 * service, which creates, opens, saves and removes skills and keeps its last scan until a change
 * makes it stale. The remaining tests cover oversized files, which are left out both of the scan
 * and of what agents are served, and the rule that decides when the built-in skill is offered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "base/Exceptions.h"
#include "modules/chat/agents/skills/BuiltInSkills.h"
#include "modules/chat/agents/skills/ChatSkillsProvider.h"
#include "modules/chat/agents/skills/SkillCatalog.h"
#include "modules/chat/agents/skills/SkillFiles.h"
#include "modules/chat/agents/skills/SkillService.h"

namespace modules::chat {
namespace {

// Both values go into the text unquoted and unescaped, so a caller can pass two quote characters
// as the description to get an empty one.
std::string SkillText(const std::string& name, const std::string& description = "Does things") {
  return "---\nname: " + name + "\ndescription: " + description + "\n---\n\nBody\n";
}

class SkillLibrary : public ::testing::Test {
 protected:
  std::vector<SkillEntry> BuiltIns() const {
    return {SkillCatalog::FromBuiltIn(BuiltInSkills::Controls(), SkillService::BuiltInResourceNames())};
  }
  // The built-in entries are passed by pointer, so the local list has to live until the scan
  // returns. They take precedence over the roots, and the roots over one another in the order
  // given.
  SkillScanResult Scan(std::vector<std::optional<std::string>> roots) const {
    const auto builtIns = BuiltIns();
    return SkillCatalog::Scan(roots, &builtIns);
  }
  test::ScratchFolder first_;
  test::ScratchFolder second_;
};

TEST_F(SkillLibrary, PrecedenceValidationAndDepth) {
  first_.Write("pdf-tools/SKILL.md", SkillText("pdf-tools"));
  first_.Write("tirsane-controls/SKILL.md", SkillText("tirsane-controls"));
  // Folder and name differ only in case, which is enough to be refused.
  first_.Write("Mixed-Case/SKILL.md", SkillText("mixed-case"));
  first_.Write("no-front/SKILL.md", "# nothing\n");
  // The description parses to an empty string, so this folder fails on validation and not on
  // parsing.
  first_.Write("bad-desc/SKILL.md", SkillText("bad-desc", "\"\""));
  first_.Write("group/nested/SKILL.md", SkillText("nested"));
  first_.Write("group/nested/inner/SKILL.md", SkillText("inner"));  // three levels down: not found
  first_.Write("outer/SKILL.md", SkillText("outer"));
  first_.Write("outer/deeper/SKILL.md", SkillText("deeper"));  // a skill inside a skill
  second_.Write("pdf-tools/SKILL.md", SkillText("pdf-tools"));

  // The missing, blank and nonexistent roots add neither skills nor issues; the exact issue count
  // below would reveal it if they did.
  const auto result =
      Scan({first_.Path().string(), std::nullopt, "  ", "/no/such/root", second_.Path().string()});
  std::vector<std::string> names;
  for (const auto& skill : result.Skills) names.push_back(skill.Name);
  // The first element is left out of the sort because the built-in skill must come first; sorted
  // with the others, "tirsane-controls" would land last. The order of the folder skills is not
  // checked here.
  std::sort(names.begin() + 1, names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"tirsane-controls", "deeper", "nested", "outer", "pdf-tools"}));
  EXPECT_EQ(result.Skills.front().SourceLabel(), "Built-in");
  EXPECT_TRUE(result.Skills.front().ReadOnly);

  // Returns a pointer into result.Issues, or null when the folder has no issue, so result must
  // outlive its use.
  auto issueFor = [&](const std::string& folder) -> const SkillIssue* {
    for (const auto& issue : result.Issues)
      if (issue.FolderPath == folder) return &issue;
    return nullptr;
  };
  const struct {
    std::string folder;
    SkillIssueKind kind;
    std::string message;
  } expected[] = {
      {first_ / "tirsane-controls", SkillIssueKind::Shadowed,
       "'tirsane-controls' is already provided by a higher-precedence source."},
      {first_ / "Mixed-Case", SkillIssueKind::Invalid,
       "name 'mixed-case' does not match its directory — MAF requires they agree."},
      {first_ / "no-front", SkillIssueKind::Invalid, "SKILL.md has no YAML frontmatter block."},
      {first_ / "bad-desc", SkillIssueKind::Invalid, "Skill description is required."},
      {second_ / "pdf-tools", SkillIssueKind::Shadowed,
       "'pdf-tools' is already provided by a higher-precedence source."},
  };
  // With equal counts and each expected folder found below, no unexpected issue can slip through.
  // The folder three levels down is therefore passed over silently.
  EXPECT_EQ(result.Issues.size(), std::size(expected));
  for (const auto& e : expected) {
    const SkillIssue* issue = issueFor(e.folder);
    ASSERT_NE(issue, nullptr) << e.folder;
    EXPECT_EQ(issue->Kind, e.kind) << e.folder;
    EXPECT_EQ(issue->Message, e.message);
  }
  // Both roots hold a "pdf-tools"; the one listed must come from the first root, while the second
  // shows up as shadowed.
  for (const auto& skill : result.Skills)
    if (skill.Name == "pdf-tools") {
      EXPECT_EQ(skill.FolderPath, first_ / "pdf-tools");
    }
}

TEST_F(SkillLibrary, DiscoveryListsResourcesAndScriptsTwoLevelsDeep) {
  first_.Write("pdf-tools/SKILL.md", SkillText("pdf-tools"));
  first_.Write("pdf-tools/notes.MD", "n");
  first_.Write("pdf-tools/references/guide.md", "g");
  first_.Write("pdf-tools/references/SKILL.md", "s");
  first_.Write("pdf-tools/references/deep/too-deep.md", "d");
  first_.Write("pdf-tools/scripts/run.py", "p");
  first_.Write("pdf-tools/scripts/build.SH", "s");
  first_.Write("pdf-tools/tool.exe", "x");
  const auto result = Scan({first_.Path().string()});
  ASSERT_EQ(result.Skills.size(), 2u);
  const SkillEntry& skill = result.Skills[1];
  // Extensions match in either case, so notes.MD is listed. The skill's own SKILL.md is not a
  // resource, but one inside references is. The file under references/deep lies too far down, and
  // tool.exe is neither resource nor script. The order is by byte value, which puts "SKILL.md"
  // before "guide.md" because capitals sort first.
  EXPECT_EQ(skill.Resources,
            (std::vector<std::string>{"notes.MD", "references/SKILL.md", "references/guide.md"}));
  EXPECT_EQ(skill.Scripts, (std::vector<std::string>{"scripts/build.SH", "scripts/run.py"}));
  // A folder skill is labelled with the last component of the root it was found under.
  EXPECT_EQ(skill.SourceLabel(), first_.Path().filename().string());
  // The sentence about scripts appears only when there are some: this skill has two, the built-in
  // one below has none.
  EXPECT_EQ(
      SkillService::RemovalMessage(skill),
      "The folder moves aside to .trash and can be restored. It carries 2 script(s), which never ran. Agents "
      "that enable it stop seeing it on their next run.");
  EXPECT_EQ(
      SkillService::RemovalMessage(result.Skills[0]),
      "The folder moves aside to .trash and can be restored. Agents that enable it stop seeing it on their "
      "next run.");
}

TEST_F(SkillLibrary, TheServiceCreatesOpensSavesAndRemoves) {
  SkillService service(first_.Path().string());
  const SkillCreation created = service.Create("pdf-tools", "Reads PDFs");
  ASSERT_TRUE(created.Created());
  // A taken or malformed name comes back as an error text in the result, whereas
  // SkillFiles::Scaffold throws for the same input.
  EXPECT_EQ(service.Create("pdf-tools", "again").Error,
            "A skill named 'pdf-tools' already exists in " + first_.Path().string() + ".");
  EXPECT_TRUE(service.Create("Pdf Tools", "x").Error->starts_with("Skill name must use only lowercase"));

  // Copied out of the service's scan, so the entries stay usable while the later calls change the
  // library.
  const SkillScanResult library = *service.Library();
  ASSERT_EQ(library.Skills.size(), 2u);
  const SkillEntry builtIn = library.Skills[0];
  const SkillEntry folder = library.Skills[1];
  EXPECT_EQ(service.Open(builtIn).Body, BuiltInSkills::Controls().Instructions);
  // Built-in entries are read-only: Save and Remove answer false and do not throw.
  EXPECT_FALSE(service.Save(builtIn, service.Open(builtIn)));
  EXPECT_FALSE(service.Remove(builtIn));

  SkillDraft draft = service.Open(folder);
  draft.Body = "Changed\n";
  EXPECT_TRUE(service.Save(folder, draft));
  EXPECT_EQ(service.Open(folder).Body, "Changed\n");
  EXPECT_TRUE(service.Remove(folder));
  // Only the built-in skill is left. The removed folder still exists under .trash but does not
  // count as a skill there.
  EXPECT_EQ(service.Library()->Skills.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(first_ / ".trash"));
}

// The folder is scanned once: a later call hands back the kept scan until the service's own change (or
// Invalidate, for one made elsewhere) makes it stale.
TEST_F(SkillLibrary, TheServiceKeepsItsScanUntilSomethingChanged) {
  SkillService service(first_.Path().string());
  // Nothing is scanned on construction; the first Library call does that.
  EXPECT_FALSE(service.Cached());
  const SkillService::Scan first = service.Library();
  EXPECT_TRUE(service.Current());
  EXPECT_EQ(service.Library(), first);
  EXPECT_EQ(service.Cached(), first);

  ASSERT_TRUE(service.Create("pdf-tools", "Reads PDFs").Created());
  // A change only marks the scan as stale. Cached still hands out the old one, so a caller has
  // something to show until Library scans again.
  EXPECT_FALSE(service.Current());
  EXPECT_EQ(service.Cached(), first);
  const SkillService::Scan second = service.Library();
  EXPECT_EQ(second->Skills.size(), first->Skills.size() + 1);

  // Written straight to disk past the service, which therefore cannot know of it and keeps its
  // scan until Invalidate is called.
  SkillFiles::Scaffold(first_.Path().string(), "made-elsewhere", "Outside the program");
  EXPECT_EQ(service.Library(), second);
  service.Invalidate();
  EXPECT_EQ(service.Library()->Skills.size(), second->Skills.size() + 1);
}

// A skill file just past the limit (sparse, so it costs no disk) is not read: the scan reports its
// folder like a damaged one, the agents are not served it, and the file stays as it was.
TEST_F(SkillLibrary, AFileOverTheLimitIsLeftOutAndKeptOnDisk) {
  // Growing the file keeps the text already at its start, so the front matter remains valid and
  // size is the only ground for refusing it.
  auto plantLarge = [](const std::string& file) {
    std::filesystem::resize_file(file, SkillFiles::MaxBytes + 1);
    return file;
  };
  const std::string large = plantLarge(first_.Write("huge/SKILL.md", SkillText("huge")));
  first_.Write("plain/SKILL.md", SkillText("plain"));
  first_.Write("plain/notes.md", "small");
  // An oversized resource is dropped on its own: the skill around it is still listed and served,
  // and no issue is raised for it.
  plantLarge(first_.Write("plain/large.md", "# large"));

  const auto result = Scan({first_.Path().string()});
  ASSERT_EQ(result.Skills.size(), 2u);
  EXPECT_EQ(result.Skills[1].Name, "plain");
  ASSERT_EQ(result.Issues.size(), 1u);
  EXPECT_EQ(result.Issues[0].FolderPath, first_ / "huge");
  EXPECT_EQ(result.Issues[0].Kind, SkillIssueKind::Invalid);
  EXPECT_EQ(result.Issues[0].Message, "Could not read '" + large + "': it is larger than 64 MB.");
  EXPECT_EQ(std::filesystem::file_size(large), SkillFiles::MaxBytes + 1);

  // This reads the folder alone, without built-in entries, hence one skill here against two in the
  // scan above.
  const std::vector<AgentSkill> served = ChatSkillsProvider::ReadFolderSkills(first_.Path().string());
  ASSERT_EQ(served.size(), 1u);
  EXPECT_EQ(served[0].Name(), "plain");
  EXPECT_EQ(served[0].Resources, (std::vector<std::pair<std::string, std::string>>{{"notes.md", "small"}}));
  EXPECT_THROW(SkillFiles::Load(first_ / "huge"), base::IOException);
}

TEST(BuiltInSkillsTest, TheControlsSkillIsOfferedOnlyWithTheDesignTools) {
  const AgentSkill& controls = BuiltInSkills::Controls();
  EXPECT_EQ(controls.Name(), "tirsane-controls");
  // Validate returns the problem it found, so an empty result means the front matter is valid.
  EXPECT_FALSE(controls.Frontmatter.Validate().has_value());
  const std::vector<std::string> design{"render_form", "list_controls"};
  const std::vector<std::string> plain{"read_file"};
  // Whether the skill applies depends on the names of the tools an agent has, not on the agent
  // itself.
  EXPECT_TRUE(BuiltInSkills::AppliesTo(controls, design));
  EXPECT_FALSE(BuiltInSkills::AppliesTo(controls, plain));
  ASSERT_EQ(controls.Resources.size(), 2u);
  EXPECT_TRUE(controls.Resources[0].second.starts_with("# Layout traps — the causes that actually recur"));
  EXPECT_TRUE(controls.Resources[1].second.starts_with("# Tirsane Fluent conventions"));
}

}  // namespace
}  // namespace modules::chat
