/*
 * Builds the skill list by walking folders on disk and judging each one that holds a SKILL.md.
 * Scan seeds the result with the built-in entries, then passes each folder from SkillFolders to
 * JudgeSkillFolder, which adds either an entry or an issue. The set `taken` lives through the
 * whole scan and makes earlier sources win, so built-ins must go in before the roots, and the
 * roots in order of precedence.
 */
#include "modules/chat/agents/skills/SkillCatalog.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "base/Text.h"
#include "modules/chat/agents/skills/SkillFiles.h"
#include "modules/chat/agents/skills/SkillFrontmatter.h"

namespace modules::chat {
namespace {

namespace fs = std::filesystem;

// Ignores letter case, so a set ordered by it holds "PDF" and "pdf" as one name.
struct SkillNameLess {
  bool operator()(const std::string& a, const std::string& b) const {
    return base::CompareOrdinalIgnoreCase(a, b) < 0;
  }
};

// The file's extension keeps its leading dot, so the wanted ones need it too; "guide.MD" matches
// ".md".
bool HasSkillExtension(const fs::path& file, const std::vector<std::string>& extensions) {
  const std::string extension = file.extension().string();
  return std::any_of(extensions.begin(), extensions.end(), [&](const std::string& wanted) {
    return base::EqualsOrdinalIgnoreCase(extension, wanted);
  });
}

// The files directly inside `folder`, or nothing when it cannot be listed.
std::vector<fs::path> SkillFilesOf(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  // The error-code overloads keep a bad folder from throwing. The increment sets `error` afresh,
  // so an entry whose type cannot be read is merely skipped, while a failed step ends the loop
  // with the files found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file(error)) files.push_back(it->path());
  return files;
}

// Works on the path text alone: "skills/pdf/references/guide.md" under "skills/pdf" gives
// "references/guide.md", with forward slashes on every platform.
std::string SkillRelativePath(const fs::path& file, const fs::path& folder) {
  std::string relative = file.lexically_relative(folder).generic_string();
  std::replace(relative.begin(), relative.end(), '\\', '/');
  return relative;
}

// One skill folder's verdict: the entry, or the issue that refuses it.
void JudgeSkillFolder(const std::string& folder, std::set<std::string, SkillNameLess>& taken,
                      SkillScanResult& result) {
  // Starts as Invalid and is pushed at the end unless the accepting branch returns first.
  // Exceptions end up in it as well, so one unreadable SKILL.md does not stop the scan.
  SkillIssue issue{folder, SkillIssueKind::Invalid, {}};
  try {
    auto frontmatter = SkillFrontmatter::Parse(SkillFiles::ReadText(fs::path(folder) / "SKILL.md"));
    if (!frontmatter) {
      issue.Message = "SKILL.md has no YAML frontmatter block.";
    } else if (auto reason = frontmatter->Validate()) {
      issue.Message = reason->empty() ? "invalid frontmatter" : *reason;
    } else if (!SkillFrontmatter::MatchesDirectory(*frontmatter, folder)) {
      issue.Message =
          "name '" + frontmatter->Name + "' does not match its directory — MAF requires they agree.";
    } else if (taken.contains(frontmatter->Name)) {
      issue.Kind = SkillIssueKind::Shadowed;
      issue.Message = "'" + frontmatter->Name + "' is already provided by a higher-precedence source.";
    } else {
      // The name is claimed only after every check has passed: a refused folder leaves its name
      // free for a valid skill in a later root.
      taken.insert(frontmatter->Name);
      result.Skills.push_back({frontmatter->Name, frontmatter->Description, SkillSource::Folder, folder,
                               SkillCatalog::Discover(folder, SkillCatalog::ResourceExtensions(), true),
                               SkillCatalog::Discover(folder, SkillCatalog::ScriptExtensions(), false),
                               false});
      return;
    }
  } catch (const std::exception& e) {
    issue.Message = e.what();
  }
  result.Issues.push_back(std::move(issue));
}

}  // namespace

const std::vector<std::string>& SkillCatalog::ResourceExtensions() {
  static const std::vector<std::string> extensions{".md", ".json", ".yaml", ".yml", ".csv", ".xml", ".txt"};
  return extensions;
}

const std::vector<std::string>& SkillCatalog::ScriptExtensions() {
  static const std::vector<std::string> extensions{".py", ".js", ".sh", ".ps1", ".cs", ".csx"};
  return extensions;
}

SkillScanResult SkillCatalog::Scan(std::span<const std::optional<std::string>> roots,
                                   const std::vector<SkillEntry>* builtIns) {
  SkillScanResult result;
  std::set<std::string, SkillNameLess> taken;
  // A repeated name among the built-ins is dropped without an issue; the first stays.
  if (builtIns)
    for (const SkillEntry& entry : *builtIns)
      if (taken.insert(entry.Name).second) result.Skills.push_back(entry);
  for (const auto& root : roots) {
    std::error_code error;
    if (!root || base::IsBlank(*root) || !fs::is_directory(*root, error)) continue;
    for (const std::string& folder : SkillFolders(*root)) JudgeSkillFolder(folder, taken, result);
  }
  return result;
}

// With a root "skills", both "skills/pdf" and "skills/team/pdf" are found, but not
// "skills/a/b/pdf", nor the root itself.
std::vector<std::string> SkillCatalog::SkillFolders(const std::string& root) {
  std::vector<std::string> folders;
  for (std::string& folder : Descend(root, 2)) {
    std::error_code error;
    if (fs::is_regular_file(fs::path(folder) / "SKILL.md", error)) folders.push_back(std::move(folder));
  }
  return folders;
}

std::vector<std::string> SkillCatalog::Descend(const std::string& folder, int depth) {
  std::vector<std::string> folders;
  if (depth <= 0) return folders;
  std::error_code error;
  std::vector<std::string> children;
  // Children are gathered before recursing, so this folder's iterator is closed by then. The depth
  // limit also ends the walk when directory links form a loop.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->is_directory(error)) children.push_back(it->path().string());
  for (const std::string& child : children) {
    folders.push_back(child);
    for (std::string& below : Descend(child, depth - 1)) folders.push_back(std::move(below));
  }
  return folders;
}

std::vector<std::string> SkillCatalog::Discover(const std::string& folder,
                                                const std::vector<std::string>& extensions,
                                                bool skipOwnSkillFile) {
  std::vector<std::string> found;
  const fs::path top(folder);
  for (const fs::path& file : SkillFilesOf(top)) {
    // Applies to the top folder only; a SKILL.md in a subfolder is listed like other files.
    if (skipOwnSkillFile && base::EqualsOrdinalIgnoreCase(file.filename().string(), "SKILL.md")) continue;
    if (HasSkillExtension(file, extensions)) found.push_back(SkillRelativePath(file, top));
  }
  std::error_code error;
  for (fs::directory_iterator it(top, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_directory(error)) continue;
    for (const fs::path& file : SkillFilesOf(it->path()))
      if (HasSkillExtension(file, extensions)) found.push_back(SkillRelativePath(file, top));
  }
  // Directory iteration has no defined order; sorting gives the same list on each scan.
  std::sort(found.begin(), found.end(),
            [](const std::string& a, const std::string& b) { return base::CompareOrdinal(a, b) < 0; });
  return found;
}

SkillEntry SkillCatalog::FromBuiltIn(const AgentSkill& skill, std::vector<std::string> resourceNames) {
  return {skill.Frontmatter.Name,
          skill.Frontmatter.Description,
          SkillSource::BuiltIn,
          std::nullopt,
          std::move(resourceNames),
          {},
          true};
}

}  // namespace modules::chat
