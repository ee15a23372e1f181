#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "modules/chat/agents/skills/SkillCreation.h"
#include "modules/chat/agents/skills/SkillDraft.h"
#include "modules/chat/agents/skills/SkillEntry.h"
#include "modules/chat/agents/skills/SkillIssue.h"

namespace modules::chat {

// The skills library as the settings screens use it, over the user's skills folder: list, open,
// save, create and remove. The folder is scanned once and the result kept; the service's own writes (and
// Invalidate, for a change made elsewhere) mark it stale, and the next Library scans again. A scan reads
// every skill's SKILL.md: callers on the frame take Cached and scan on the pool. Any thread.
class SkillService {
 public:
  using Scan = std::shared_ptr<const SkillScanResult>;

  explicit SkillService(std::string root) : root_(std::move(root)) {}

  static const std::vector<std::string>& BuiltInResourceNames();

  const std::string& Root() const { return root_; }
  // The kept scan while it is current, else a scan of the folder now (kept for the next call).
  Scan Library() const;
  // The last scan kept, current or not; null before the first. Never reads the disk.
  Scan Cached() const;
  // True while the kept scan shows the folder as the service last changed it.
  bool Current() const;
  // Counts the changes that made a kept scan stale.
  std::uint64_t Generation() const;
  void Invalidate() const;
  SkillDraft Open(const SkillEntry& entry) const;
  // False for a skill without a folder (a built-in one).
  bool Save(const SkillEntry& entry, const SkillDraft& draft) const;
  static std::string RemovalMessage(const SkillEntry& entry);
  bool Remove(const SkillEntry& entry) const;
  // A refused or taken name is reported in Error; file-system failures are raised.
  SkillCreation Create(const std::string& name, const std::string& description) const;

 private:
  std::string root_;
  mutable std::mutex mutex_;
  mutable Scan cached_;
  // The generation the kept scan was taken at.
  mutable std::uint64_t cachedAt_ = 0;
  mutable std::uint64_t generation_ = 0;
};

}  // namespace modules::chat
