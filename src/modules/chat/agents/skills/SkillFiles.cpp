/*
 * Reads, rewrites, creates and retires skill folders, holding no state between calls. Text comes
 * in through a size-limited read and SkillFrontmatter::Parse, and goes out through
 * SkillFrontmatterWriter::Render and an atomic write, so Load and Save share one format.
 */
#include "modules/chat/agents/skills/SkillFiles.h"

#include <filesystem>

#include "base/DateTimeFormat.h"
#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/TimeProvider.h"
#include "modules/chat/agents/skills/SkillFrontmatter.h"

namespace modules::chat {
namespace {

namespace fs = std::filesystem;

fs::path SkillFileOf(const std::string& folder) {
  return fs::path(folder) / "SKILL.md";
}

}  // namespace

std::string SkillFiles::ReadText(const fs::path& file) {
  std::optional<std::string> text = base::Files::ReadSmallFile(file, MaxBytes);
  // An empty optional becomes an exception here, so callers such as the catalog scan get a reason
  // they can show.
  if (!text) throw base::IOException("Could not read '" + file.string() + "': there is no such file.");
  return std::move(*text);
}

std::optional<std::string> SkillFiles::TryReadText(const fs::path& file) {
  try {
    return base::Files::ReadSmallFile(file, MaxBytes);
  } catch (const base::IOException&) {
    return std::nullopt;
  }
}

SkillDraft SkillFiles::Load(const std::string& folder) {
  const std::string text = ReadText(SkillFileOf(folder));
  if (auto frontmatter = SkillFrontmatter::Parse(text))
    return {frontmatter->Name, frontmatter->Description, frontmatter->License, frontmatter->Compatibility,
            frontmatter->Body};
  // For "skills/pdf/" this gives the name "pdf", an empty description and the whole text as body.
  // The separators go first because the file name of a path ending in one is empty.
  return {fs::path(WithoutTrailingSeparators(folder)).filename().string(), "", std::nullopt, std::nullopt,
          text};
}

void SkillFiles::Save(const std::string& folder, const SkillDraft& draft) {
  const fs::path file = SkillFileOf(folder);
  SkillFrontmatter frontmatter;
  // The old file is parsed for its unknown lines; the draft overwrites all the other fields below.
  // If reading it throws, nothing has been written yet and the file stays as it was.
  if (fs::exists(file))
    if (auto existing = SkillFrontmatter::Parse(ReadText(file))) frontmatter = *existing;
  frontmatter.Name = draft.Name;
  frontmatter.Description = draft.Description;
  frontmatter.License = draft.License;
  frontmatter.Compatibility = draft.Compatibility;
  frontmatter.Body = draft.Body;
  base::Files::WriteAllTextAtomic(file, SkillFrontmatterWriter::Render(frontmatter));
}

std::string SkillFiles::Scaffold(const std::string& root, const std::string& name,
                                 const std::string& description) {
  // Checked before anything touches the disk. An accepted name has no dots or separators, so the
  // new folder lies directly under `root`.
  if (auto reason = SkillFrontmatter::ValidateName(name)) throw base::ArgumentException(*reason, "name");
  const fs::path folder = fs::path(root) / name;
  if (fs::exists(folder)) throw base::IOException("'" + name + "' already exists in " + root + ".");
  base::Files::CreateFolder(folder, "skill folder");
  SkillFrontmatter frontmatter;
  frontmatter.Name = name;
  frontmatter.Description = description;
  frontmatter.Body = "# " + name + "\n\nWhen to use this skill, and the steps to follow.\n";
  base::Files::WriteAllTextAtomic(folder / "SKILL.md", SkillFrontmatterWriter::Render(frontmatter));
  return folder.string();
}

std::string SkillFiles::WithoutTrailingSeparators(std::string path) {
  while (!path.empty() && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  return path;
}

std::string SkillFiles::Retire(const std::string& folder) {
  return Retire(folder, base::TimeProvider::System()->UtcNow());
}

std::string SkillFiles::Retire(const std::string& folder, const base::DateTime& utcNow) {
  // With a trailing separator, the parent of "skills/pdf/" would be "skills/pdf", and the trash
  // folder would land inside the very folder being moved.
  const fs::path skill(WithoutTrailingSeparators(folder));
  const fs::path trash = skill.parent_path() / ".trash";
  base::Files::CreateFolder(trash, "skills' trash folder");
  const fs::path target =
      trash / (skill.filename().string() + "-" + base::FormatDateTime(utcNow, "yyyyMMddHHmmss"));
  // Never onto an earlier retirement of the same second: rename would merge into an empty folder.
  if (fs::exists(target)) throw base::IOException("'" + target.string() + "' already exists.");
  fs::rename(skill, target);
  return target.string();
}

}  // namespace modules::chat
