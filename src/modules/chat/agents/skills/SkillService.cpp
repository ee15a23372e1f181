/*
 * Serves the skills library from one kept scan and carries out changes to the skill folders. A
 * generation counter ties the two together: each Invalidate raises it, and Library reuses the kept
 * scan only while the generation noted with it still matches. Save, Remove and Create raise the
 * counter on both sides of their file work. The mutex guards the kept scan and the two counters,
 * not the disk work.
 */
#include "modules/chat/agents/skills/SkillService.h"

#include <filesystem>
#include <optional>

#include "modules/chat/agents/skills/BuiltInSkills.h"
#include "modules/chat/agents/skills/SkillCatalog.h"
#include "modules/chat/agents/skills/SkillFiles.h"
#include "modules/chat/agents/skills/SkillFrontmatter.h"

namespace modules::chat {

const std::vector<std::string>& SkillService::BuiltInResourceNames() {
  static const std::vector<std::string> names{"layout-traps", "fluent-conventions"};
  return names;
}

SkillService::Scan SkillService::Library() const {
  std::uint64_t at = 0;
  {
    std::lock_guard lock(mutex_);
    if (cached_ && cachedAt_ == generation_) return cached_;
    // Read before the scan starts, so a change during it shows: a scan begun at 4 is kept as 4, an
    // Invalidate meanwhile makes the generation 5, and the next Library scans again.
    at = generation_;
  }
  // No lock is held from here to the end of the scan, so Cached and Current need not wait for the
  // disk; two callers may scan at once.
  std::vector<SkillEntry> builtIns;
  for (const AgentSkill& skill : BuiltInSkills::All())
    builtIns.push_back(SkillCatalog::FromBuiltIn(skill, BuiltInResourceNames()));
  const std::optional<std::string> roots[] = {root_};
  auto scan = std::make_shared<const SkillScanResult>(SkillCatalog::Scan(roots, &builtIns));
  std::lock_guard lock(mutex_);
  // A change made while this scan ran leaves it stale; a newer scan kept meanwhile stays.
  if (!cached_ || cachedAt_ <= at) {
    cached_ = scan;
    cachedAt_ = at;
  }
  return scan;
}

SkillService::Scan SkillService::Cached() const {
  std::lock_guard lock(mutex_);
  return cached_;
}

bool SkillService::Current() const {
  std::lock_guard lock(mutex_);
  return cached_ && cachedAt_ == generation_;
}

std::uint64_t SkillService::Generation() const {
  std::lock_guard lock(mutex_);
  return generation_;
}

void SkillService::Invalidate() const {
  std::lock_guard lock(mutex_);
  ++generation_;
}

SkillDraft SkillService::Open(const SkillEntry& entry) const {
  if (entry.FolderPath) return SkillFiles::Load(*entry.FolderPath);
  // A built-in skill has no folder to load: its text is looked up by name, and stays empty when no
  // built-in has that name.
  std::string body;
  for (const AgentSkill& skill : BuiltInSkills::All())
    if (skill.Name() == entry.Name) {
      body = skill.Instructions;
      break;
    }
  return {entry.Name, entry.Description, std::nullopt, std::nullopt, body};
}

bool SkillService::Save(const SkillEntry& entry, const SkillDraft& draft) const {
  if (!entry.FolderPath) return false;
  // The first call marks the kept scan stale even if the write throws; the second outdates a scan
  // that read the folder while it was being written.
  Invalidate();
  SkillFiles::Save(*entry.FolderPath, draft);
  Invalidate();
  return true;
}

std::string SkillService::RemovalMessage(const SkillEntry& entry) {
  std::string message = "The folder moves aside to .trash and can be restored.";
  if (entry.HasScripts())
    message += " It carries " + std::to_string(entry.Scripts.size()) + " script(s), which never ran.";
  return message + " Agents that enable it stop seeing it on their next run.";
}

bool SkillService::Remove(const SkillEntry& entry) const {
  if (!entry.FolderPath) return false;
  Invalidate();
  SkillFiles::Retire(*entry.FolderPath);
  Invalidate();
  return true;
}

SkillCreation SkillService::Create(const std::string& name, const std::string& description) const {
  if (auto reason = SkillFrontmatter::ValidateName(name))
    return {std::nullopt, reason->empty() ? "That name is not a valid skill name." : *reason};
  if (std::filesystem::exists(std::filesystem::path(root_) / name))
    return {std::nullopt, "A skill named '" + name + "' already exists in " + root_ + "."};
  Invalidate();
  SkillCreation created{SkillFiles::Scaffold(root_, name, description), std::nullopt};
  Invalidate();
  return created;
}

}  // namespace modules::chat
